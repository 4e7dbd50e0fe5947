/*
 * Moves a character by turning input into a velocity, moving the controller by it and reading from
 * the result what was hit. Step holds the order: ApplyInputVelocityChange settles the horizontal
 * speed, VerticalStep adds gravity and jumps, the controller moves, and ReadGround picks the floor
 * from its hits. The outcome goes back into movement.velocity, grounded and groundNormal, from
 * which the next step starts. Steering and slope tests inside a step therefore use the ground
 * found one step earlier.
 */
#include "engine/physics/CharacterMotor.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"

namespace engine {

void CharacterMotor::Awake() { controller_ = gameObject()->GetComponent<CharacterController>(); }

void CharacterMotor::Update() {
  if (!useFixedUpdate) Step(Time::deltaTime);
}

void CharacterMotor::FixedUpdate() {
  if (useFixedUpdate) Step(Time::fixedDeltaTime);
}

bool CharacterMotor::TooSteep() const {
  // The normal's y is the cosine of the slope angle, so a smaller value means steeper ground. With
  // a limit of 45 degrees the cosine is about 0.707, and a normal with y 0.6 counts as too steep.
  float limit = controller_ ? controller_->slopeLimit : 90.0f;
  return groundNormal.y <= std::cos(limit * Mathf::Deg2Rad);
}

bool CharacterMotor::IsJumping() const { return jumping.jumping; }
bool CharacterMotor::IsSliding() const { return grounded && sliding.enabled && TooSteep(); }
bool CharacterMotor::IsTouchingCeiling() const {
  return (movement.collisionFlags & CollisionFlagsAbove) != 0;
}
void CharacterMotor::SetControllable(bool on) { canControl = on; }
void CharacterMotor::SetVelocity(Vector3 v) {
  // A grounded step would cut an upward speed to zero and press the character down, so a launch
  // has to leave the ground first.
  grounded = false;
  movement.velocity = v;
  movement.frameVelocity = Vec3::zero;
}

float CharacterMotor::CalculateJumpVerticalSpeed(float h) const {
  return std::sqrt(2.0f * std::max(0.0f, h) * movement.gravity);
}

float CharacterMotor::MaxSpeedInDirection(Vector3 d) const {
  if (d == Vec3::zero) return 0.0f;
  // An ellipse: forward or backward speed along z, sideways speed along x.
  float side = std::max(movement.maxSidewaysSpeed, 1e-6f);
  // Dividing z by this ratio turns the ellipse into a circle, where normalizing finds the edge;
  // scaling back gives the speed. With forward 10 and sideways 5, the diagonal (1, 0, 1) gives
  // about 6.32.
  float zMul = (d.z > 0 ? movement.maxForwardSpeed : movement.maxBackwardsSpeed) / side;
  if (zMul <= 0) zMul = 1e-6f;
  Vector3 tmp = Vec3::Normalized(Vector3(d.x, 0, d.z / zMul));
  return Vec3::Magnitude(Vector3(tmp.x, 0, tmp.z * zMul)) * side;
}

Vector3 CharacterMotor::DesiredHorizontalVelocity() const {
  Transform* t = transform();
  Vector3 local = t->InverseTransformDirection(inputMoveDirection);
  return t->TransformDirection(local * MaxSpeedInDirection(local));
}

Vector3 CharacterMotor::ApplyInputVelocityChange(Vector3 velocity, float dt) {
  if (!canControl) inputMoveDirection = Vec3::zero;
  Vector3 desired;
  if (grounded && sliding.enabled && TooSteep()) {
    desired = Vec3::Normalized(Vector3(groundNormal.x, 0, groundNormal.z));
    // Input splits into a part along the fall line and a part across it. With speedControl 0.4 and
    // slidingSpeed 15, full downhill input gives 21 and full uphill input 9.
    Vector3 along = Vec3::Project(inputMoveDirection, desired);
    desired = desired + along * sliding.speedControl +
              (inputMoveDirection - along) * sliding.sidewaysControl;
    desired *= sliding.slidingSpeed;
  } else {
    desired = DesiredHorizontalVelocity();
  }
  if (grounded) {
    // Along the ground, keeping the speed asked for.
    Vector3 sideways = Vec3::Cross(Vec3::up, desired);
    desired = Vec3::Normalized(Vec3::Cross(sideways, groundNormal)) * Vec3::Magnitude(desired);
  } else {
    // VerticalStep takes the airborne vertical speed from movement.velocity, so clearing it here
    // keeps falling out of the acceleration limit below.
    velocity.y = 0;
  }
  float maxChange = (grounded ? movement.maxGroundAcceleration : movement.maxAirAcceleration) * dt;
  Vector3 change = desired - velocity;
  if (Vec3::SqrMagnitude(change) > maxChange * maxChange)
    change = Vec3::Normalized(change) * maxChange;
  if (grounded || canControl) velocity += change;
  // Uphill the controller lifts us; lifting here would launch us off the ground.
  if (grounded) velocity.y = std::min(velocity.y, 0.0f);
  return velocity;
}

float CharacterMotor::VerticalStep(Vector3& velocity, float dt) {
  if (!inputJump || !canControl) {
    jumping.holdingJumpButton = false;
    jumping.lastButtonDownTime = -100;
  }
  // The press time is kept while the button is held, so a press less than 0.2 seconds before
  // landing still jumps, while a longer hold does not.
  if (inputJump && jumping.lastButtonDownTime < 0 && canControl)
    jumping.lastButtonDownTime = Time::time;
  // Vertical motion is integrated exactly for constant gravity (mean of start and end speed),
  // so a jump peaks at the asked height whatever the step.
  float startY;
  if (grounded) {
    startY = std::min(0.0f, velocity.y);
  } else {
    startY = movement.velocity.y;
  }
  float g = movement.gravity;
  if (grounded && jumping.enabled && canControl && Time::time - jumping.lastButtonDownTime < 0.2f) {
    grounded = false;
    jumping.jumping = true;
    jumping.lastStartTime = Time::time;
    jumping.lastButtonDownTime = -100;
    jumping.holdingJumpButton = true;
    float perp = TooSteep() ? jumping.steepPerpAmount : jumping.perpAmount;
    jumping.jumpDir = Vec3::Slerp(Vec3::up, groundNormal == Vec3::zero ? Vec3::up : groundNormal, perp);
    float speed = CalculateJumpVerticalSpeed(jumping.baseHeight);
    velocity.x += jumping.jumpDir.x * speed;
    velocity.z += jumping.jumpDir.z * speed;
    startY = jumping.jumpDir.y * speed;
    gameObject()->SendMessage("OnJump");
  } else if (grounded) {
    jumping.holdingJumpButton = false;
  } else if (jumping.jumping && jumping.holdingJumpButton) {
    // Holding the button cancels gravity for a while: the extra height.
    float speed = CalculateJumpVerticalSpeed(jumping.baseHeight);
    // Gravity stays off for the time the start speed needs to cover extraHeight. Base height 1 and
    // gravity 10 give a speed of about 4.47, so 4.1 extra takes about 0.92 seconds.
    if (speed > 0 && Time::time < jumping.lastStartTime + jumping.extraHeight / speed) g = 0;
  }
  float endY = startY - g * dt;
  if (!grounded) endY = std::max(endY, -movement.maxFallSpeed);
  velocity.y = endY;
  return (startY + endY) * 0.5f * dt;
}

void CharacterMotor::ReadGround() {
  // The best floor the move touched while going down.
  for (int i = 0; i < controller_->hitCount(); ++i) {
    const ControllerColliderHit& h = controller_->hit(i);
    if (h.normal.y > 0 && h.normal.y > groundNormal.y && h.moveDirection.y < 0) {
      // A contact within about 0.03 of the last one keeps the previous normal, which holds the
      // slope steady while the character stays put.
      if (Vec3::SqrMagnitude(h.point - movement.lastHitPoint) > 0.001f ||
          lastGroundNormal_ == Vec3::zero)
        groundNormal = h.normal;
      else
        groundNormal = lastGroundNormal_;
      movement.hitPoint = h.point;
      movement.frameVelocity = Vec3::zero;
    }
  }
}

void CharacterMotor::Step(float dt) {
  if (!controller_) controller_ = gameObject()->GetComponent<CharacterController>();
  if (!controller_ || dt <= 0) return;
  Transform* t = transform();
  Vector3 velocity = ApplyInputVelocityChange(movement.velocity, dt);
  float dy = VerticalStep(velocity, dt);
  Vector3 last = t->position();
  Vector3 offset(velocity.x * dt, dy, velocity.z * dt);
  // Press down while grounded so steps down and slope changes keep us on the ground.
  float pushDown = std::max(controller_->stepOffset, Vec3::Magnitude(Vector3(offset.x, 0, offset.z)));
  if (grounded) offset.y -= pushDown;
  // Cleared before the move because ReadGround accepts a floor only when its normal points further
  // up than the one held.
  groundNormal = Vec3::zero;
  movement.collisionFlags = controller_->Move(offset);
  ReadGround();
  movement.lastHitPoint = movement.hitPoint;
  lastGroundNormal_ = groundNormal;

  // The velocity we really got, without the sideways pushes of collisions.
  Vector3 oldH(velocity.x, 0, velocity.z);
  Vector3 moved = (t->position() - last) / dt;
  Vector3 newH(moved.x, 0, moved.z);
  if (oldH == Vec3::zero) {
    movement.velocity = Vec3::zero;
  } else {
    // Share of the asked speed that was achieved. Asking for (4, 0, 0) and getting (2, 0, 2) along
    // a wall gives 0.5, so (2, 0, 0) is kept; the clamp stops a shove from reversing or boosting
    // it.
    float along = Vec3::Dot(newH, oldH) / Vec3::SqrMagnitude(oldH);
    movement.velocity = oldH * Mathf::Clamp01(along);
  }
  float expectedY = offset.y / dt;
  if (std::fabs(moved.y - expectedY) < 1e-3f) {
    movement.velocity.y = velocity.y;  // unhindered: carry the end-of-step speed
  } else if (moved.y < expectedY) {
    movement.velocity.y = moved.y < 0 ? velocity.y : moved.y;  // pushed down: ignore
    if (moved.y >= 0) jumping.holdingJumpButton = false;      // head hit the ceiling
  } else {
    movement.velocity.y = moved.y;
  }
  bool groundedNow = groundNormal.y > 0.01f;
  // A jump has already cleared grounded before the move, so it does not pass through here and
  // sends no OnFall.
  if (grounded && !groundedNow) {
    grounded = false;
    gameObject()->SendMessage("OnFall");
    // Undo the press-down: there was no ground to keep.
    t->set_position(t->position() + Vec3::up * pushDown);
  } else if (!grounded && groundedNow) {
    grounded = true;
    jumping.jumping = false;
    gameObject()->SendMessage("OnLand");
  }
}

}  // namespace engine
