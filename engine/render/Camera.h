#pragma once
// A view of the world: projection, what it clears to, which layers it draws and how far,
// where on screen, in which order, and the image effects applied to it.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ImageEffects.h"
#include "engine/math/Ray.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
  GORSAN_CLONEABLE(Camera)
 public:
  Camera();
  Camera(const Camera& o);
  ~Camera() override;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool IsEnabledSelf() const override { return enabled_; }

  float fieldOfView = 60.0f;      // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  int cullingMask = -1;           // bit per layer
  // Per layer; 0 uses the far clip plane. Spherical: distance from the camera, else depth.
  std::array<float, 32> layerCullDistances{};
  bool layerCullSpherical = false;
  Rect rect{0, 0, 1, 1};          // normalised viewport, origin bottom-left
  float depth = 0.0f;             // lower draws first
  ImageEffects imageEffects;      // off by default; the quality level may forbid them

  // Size in pixels of the screen (or target) area this camera draws to.
  Rect pixelRect() const;
  int pixelWidth() const { return int(pixelRect().width); }
  int pixelHeight() const { return int(pixelRect().height); }
  float aspect() const;

  // Conversions. Screen: pixels, origin bottom-left, z = distance in front of the camera.
  // Viewport: 0..1 over this camera's rect, same origin.
  Vector3 WorldToScreenPoint(Vector3 p) const;
  Vector3 WorldToViewportPoint(Vector3 p) const;
  Vector3 ScreenToWorldPoint(Vector3 p) const;
  Vector3 ViewportToWorldPoint(Vector3 p) const;
  Vector3 ScreenToViewportPoint(Vector3 p) const;
  Vector3 ViewportToScreenPoint(Vector3 p) const;
  Ray ScreenPointToRay(Vector3 p) const;
  Ray ViewportPointToRay(Vector3 p) const;

  // GL-style matrices (right-handed view, clip z -1..1); the world's Z is flipped here.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;
  Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  // The first enabled camera tagged "MainCamera", else the enabled camera with the lowest depth.
  static Camera* main();
  // Enabled cameras in draw order (by depth).
  static const std::vector<Camera*>& allCameras();
  static int allCamerasCount() { return int(allCameras().size()); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool enabled_ = true;
};

}  // namespace engine
