#pragma once
// The shake of the active game camera, reached here until the camera manager offers it.
#include "engine/math/Math.h"

namespace engine {
class Transform;
}

namespace gorsan {

class CombatCamera {
 public:
  // The camera that sees the game, or null.
  static engine::Transform* ActiveCameraTransform();
  // Position of the camera that sees the game; false when there is none.
  static bool ActiveCameraPosition(engine::Vector3& aPosition);
  // Sets the active camera's shakeIntensity.
  static void SetShakeIntensity(float aIntensity);
  // The last intensity set (read by tests and by the camera until it has a record of its own).
  static inline float lastShakeIntensity = 0.0f;
};

}  // namespace gorsan
