#pragma once
// A screen canvas: the root of an interface tree, scaled from a reference resolution so the
// layout looks the same at every window size (blending width and height by matchWidthOrHeight).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace engine {

class Canvas final : public Behaviour {
  GORSAN_CLONEABLE(Canvas)
 public:
  Vector2 referenceResolution{1280.0f, 720.0f};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // Canvas units of the whole screen.
  Vector2 size() const;

  // The window (or offscreen target) size in pixels; set by the app and the render layer.
  static void SetScreenSize(int width, int height);
  static Vector2 screenSize();

  // Enabled canvases in drawing order (lowest sortingOrder first, then by when enabled).
  static const std::vector<Canvas*>& active();

  void OnEnable() override;
  void OnDisable() override;
  void Awake() override;  // adds a stretched RectTransform when the object has none
};

}  // namespace engine
