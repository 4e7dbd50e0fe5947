#pragma once
// The snowboarder's crouch: the body squashes while Jump is held on the ground or while it rides
// a jump platform, and stretches back in the air. The stick steers harder in the air.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace gorsan {

class SuperCharacterController;
class PlayerInputSource;
class ColDetector;

class SnowboardAnim final : public engine::Behaviour {
  GORSAN_CLONEABLE(SnowboardAnim)
 public:
  SuperCharacterController* player = nullptr;
  PlayerInputSource* inputs = nullptr;
  bool isGrounded = true;
  ColDetector* collDetec = nullptr;
  float maxScale = 1.2f;
  float minScale = 1.1f;
  float scaleSpeed = 0.1f;
  bool scaleDown = false;
  engine::Vector3 targetScale{1.2f};
  void Start() override;
  void Update() override;
};

}  // namespace gorsan
