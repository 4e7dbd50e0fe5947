#pragma once
// A kinematic capsule moved only by Move: it collides and slides, climbs steps up to
// stepOffset, walks slopes up to slopeLimit and keeps skinWidth off what it touches.
// Rigid bodies collide with it; queries hit it like any collider.
#include <array>

#include "engine/physics/Collider.h"

namespace engine {

class CharacterController final : public Collider {
  GORSAN_CLONEABLE(CharacterController)
 public:
  CharacterController() = default;

  Vector3 center() const { return center_; }
  float radius() const { return radius_; }
  float height() const { return height_; }
  void set_center(Vector3 c) { center_ = c; ShapeChanged(); }
  void set_radius(float r) { radius_ = r; ShapeChanged(); }
  void set_height(float h) { height_ = h; ShapeChanged(); }
  float slopeLimit = 45.0f;   // degrees
  float stepOffset = 0.3f;
  float skinWidth = 0.08f;
  float minMoveDistance = 0.001f;
  bool detectCollisions = true;  // whether bodies collide with the capsule

  // Moves by `motion` (world units), sliding along what it hits; returns CollisionFlags bits.
  int Move(Vector3 motion);
  // Move by speed × deltaTime with gravity handled by the caller; true when grounded.
  bool SimpleMove(Vector3 speed);

  bool isGrounded() const { return (collisionFlags_ & CollisionFlagsBelow) != 0; }
  int collisionFlags() const { return collisionFlags_; }
  // The actual movement of the last Move divided by the frame's time step.
  Vector3 velocity() const { return velocity_; }

  // Surfaces touched by the last Move.
  static constexpr int MaxHits = 8;
  int hitCount() const { return hitCount_; }
  const ControllerColliderHit& hit(int i) const { return hits_[size_t(i)]; }

  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  Vector3 shapeCenter() const override { return center_; }

 private:
  Vector3 center_{0};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int collisionFlags_ = 0;
  Vector3 velocity_{0};
  int hitCount_ = 0;
  std::array<ControllerColliderHit, MaxHits> hits_{};
};

}  // namespace engine
