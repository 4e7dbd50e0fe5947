// Image effects and per-layer culling distances of a camera by quality level.
#include <array>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/data/GameData.h"

namespace gorsan {

using namespace engine;

namespace {
// One quality level's limits; index 0 is layer 11 and index 5 is layer 16.
struct LayerDistances {
  const char* quality;
  std::array<float, 6> layers11to16;
};
// Enemies, projectiles, destructibles, buildings, vehicles, pick-ups; 0 is the far plane.
constexpr LayerDistances kCulling[] = {
    {"Fastest", {150.0f, 500.0f, 0.0f, 200.0f, 275.0f, 75.0f}},
    {"Simple", {300.0f, 750.0f, 0.0f, 500.0f, 700.0f, 150.0f}},
};

Camera* CameraOf(GameObject* aCamera) { return aCamera ? aCamera->GetComponent<Camera>() : nullptr; }
}  // namespace

void CameraManager::SetPostProcessingEffects(bool aState) {
  SetPostProcessingEffects(activeCamera.get(), aState);
}

void CameraManager::SetPostProcessingEffects(GameObject* aCamera, bool aState) {
  // Does nothing before Initialize or after Reset, nor while no camera has been added.
  if (!initialized || cameraList.empty()) return;
  Camera* camera = CameraOf(aCamera);
  if (!camera) return;
  camera->imageEffects.SetEnabled(aState);
  camera->imageEffects.ambientOcclusion = aState;
}

void CameraManager::SetCullingDistances(const std::string& aQualitySetting) {
  SetCullingDistances(activeCamera.get(), aQualitySetting);
}

void CameraManager::SetCullingDistances(GameObject* aCamera, const std::string& aQualitySetting) {
  if (!initialized || cameraList.empty()) return;
  Camera* camera = CameraOf(aCamera);
  if (!camera) return;
  bool lowEnd = Application::isWebPlatform || Application::isMobilePlatform || GameData::mobile;
  // On web and mobile the requested level is ignored and the shortest distances apply.
  std::string quality = lowEnd ? "Fastest" : aQualitySetting;
  camera->layerCullSpherical = true;
  Debug::Log("[CameraManager] SetCullingDistances. Quality = " + quality);
  // Starts at 0 for all 32 layers. A level without a row, such as "Fantastic", therefore writes
  // zeros and also clears limits left by an earlier level.
  std::array<float, 32> distances{};
  for (const LayerDistances& row : kCulling) {
    if (quality != row.quality) continue;
    // With "Fastest", i = 1 writes 500 to layer 12.
    for (int i = 0; i < 6; ++i) distances[size_t(11 + i)] = row.layers11to16[size_t(i)];
  }
  camera->layerCullDistances = distances;
}

}  // namespace gorsan
