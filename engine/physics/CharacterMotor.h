#pragma once
// The walking motor on a character controller: speeds per direction, ground and air
// acceleration, gravity, fall speed, jumping and sliding. Scripts set inputMoveDirection and
// inputJump; the motor moves the controller every frame (or every fixed step).
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace engine {

class CharacterController;

struct CharacterMotorMovement {
  float maxForwardSpeed = 10.0f;
  float maxSidewaysSpeed = 10.0f;
  float maxBackwardsSpeed = 10.0f;
  float maxGroundAcceleration = 30.0f;
  float maxAirAcceleration = 20.0f;
  float gravity = 10.0f;
  float maxFallSpeed = 20.0f;
  // Live state.
  int collisionFlags = 0;
  Vector3 velocity{0};
  Vector3 frameVelocity{0};
  Vector3 hitPoint{0};
  Vector3 lastHitPoint{1e9f, 0.0f, 0.0f};
};

struct CharacterMotorJumping {
  bool enabled = true;
  float baseHeight = 1.0f;   // height reached with a tap of the button
  float extraHeight = 4.1f;  // more height while the button is held
  float perpAmount = 0.0f;   // how much jumps lean along the ground normal
  float steepPerpAmount = 0.5f;
  // Live state.
  bool jumping = false;
  bool holdingJumpButton = false;
  float lastStartTime = 0.0f;
  float lastButtonDownTime = -100.0f;
  Vector3 jumpDir{0, 1, 0};
};

struct CharacterMotorSliding {
  bool enabled = true;  // slide down slopes steeper than the controller's slope limit
  float slidingSpeed = 15.0f;
  float sidewaysControl = 1.0f;
  float speedControl = 0.4f;
};

class CharacterMotor final : public Behaviour {
  GORSAN_CLONEABLE(CharacterMotor)
 public:
  CharacterMotor() = default;

  bool canControl = true;
  bool useFixedUpdate = true;  // move in the fixed step rather than the frame
  Vector3 inputMoveDirection{0};
  bool inputJump = false;
  CharacterMotorMovement movement;
  CharacterMotorJumping jumping;
  CharacterMotorSliding sliding;
  bool grounded = true;
  Vector3 groundNormal{0};

  bool IsJumping() const;
  bool IsGrounded() const { return grounded; }
  bool IsSliding() const;
  bool IsTouchingCeiling() const;
  bool TooSteep() const;
  Vector3 GetDirection() const { return inputMoveDirection; }
  void SetControllable(bool on);
  void SetVelocity(Vector3 v);
  float MaxSpeedInDirection(Vector3 localDirection) const;
  float CalculateJumpVerticalSpeed(float targetJumpHeight) const;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void Step(float dt);
  Vector3 ApplyInputVelocityChange(Vector3 velocity, float dt);
  float VerticalStep(Vector3& velocity, float dt);  // returns this step's vertical offset
  Vector3 DesiredHorizontalVelocity() const;
  void ReadGround();
  CharacterController* controller_ = nullptr;
  Vector3 lastGroundNormal_{0};
};

}  // namespace engine
