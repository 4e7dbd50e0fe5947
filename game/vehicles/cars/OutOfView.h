#pragma once
// Far from the camera nobody sees a wheel settle or a car brake a little late: traffic there
// looks at the road less often.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/camera/CameraManager.h"

namespace gorsan {

inline constexpr float OutOfViewDistance = 90.0f;

inline bool OutOfView(engine::Vector3 aPosition) {
  const engine::GameObject* camera = CameraManager::activeCamera.get();
  if (!camera) return false;
  const engine::Vector3 d = camera->transform()->position() - aPosition;
  return engine::Vec3::Dot(d, d) > OutOfViewDistance * OutOfViewDistance;
}

}  // namespace gorsan
