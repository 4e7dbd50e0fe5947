#include "content/camera/CameraContent.h"

#include "content/camera/SkyTextures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"

namespace content {
using namespace engine;

namespace {

// The game camera draws everything but the sky dome (drawn by the sky camera) and the
// interface and map layers (drawn by their own cameras).
constexpr int kGameLayers =
    ~(Layers::Bit(8) | Layers::Bit(5) | Layers::Bit(17));  // Skybox, Interface, Map

void BuildGameCamera(GameObject* root, bool highQuality) {
  root->tag = "MainCamera";
  auto* cam = root->AddComponent<Camera>();
  cam->fieldOfView = 60.0f;
  cam->nearClipPlane = 0.3f;
  cam->farClipPlane = highQuality ? 1200.0f : 650.0f;
  // The game camera draws the sky itself from the dome's material, so its image effects,
  // which start from a fresh target, keep the sky.
  cam->clearFlags = CameraClearFlags::Skybox;
  cam->cullingMask = kGameLayers;
  cam->depth = 0.0f;
  ImageEffects& fx = cam->imageEffects;
  fx.enabled = false;  // switched by quality when the camera is added
  fx.globalFog = true;
  fx.bloom.enabled = highQuality;
  fx.bloom.threshold = 0.8f;
  fx.bloom.intensity = 0.55f;
  fx.colorGrading.enabled = true;
  fx.colorGrading.contrast = 1.1f;
  fx.colorGrading.saturation = 1.15f;
  fx.colorGrading.vignette = highQuality ? 0.28f : 0.0f;
}

}  // namespace

void RegisterCameraContent() {
  Resources::RegisterTemplate("Prefabs/Cameras/DefaultCameraHQ",
                              [](GameObject* root) { BuildGameCamera(root, true); });
  Resources::RegisterTemplate("Prefabs/Cameras/DefaultCameraLQ",
                              [](GameObject* root) { BuildGameCamera(root, false); });
  RegisterSkyTextures();
}

}  // namespace content
