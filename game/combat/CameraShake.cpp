/*
 * Finds the camera the game is seen through, for its position and for setting its shake.
 */
#include "game/combat/CameraShake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraData.h"
#include "game/camera/CameraManager.h"

namespace gorsan {

using namespace engine;

Transform* CombatCamera::ActiveCameraTransform() {
  // The manager's camera comes before the engine's main camera.
  if (GameObject* camera = CameraManager::activeCamera.get()) return camera->transform();
  if (Camera* camera = Camera::main()) return camera->transform();
  return nullptr;
}

bool CombatCamera::ActiveCameraPosition(Vector3& aPosition) {
  Transform* camera = ActiveCameraTransform();
  // On false aPosition keeps the caller's value.
  if (!camera) return false;
  aPosition = camera->position();
  return true;
}

void CombatCamera::SetShakeIntensity(float aIntensity) {
  // Recorded first, so the value is kept even without camera data.
  lastShakeIntensity = aIntensity;
  if (CameraData* data = CameraManager::activeCameraData()) data->shakeIntensity = aIntensity;
}

}  // namespace gorsan
