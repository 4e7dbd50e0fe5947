#pragma once
// A capsule that the owner moves by its transform; CollideWithWorld then pushes it out of what it
// overlaps, probes the ground under it, keeps it off slopes that are too steep and clamps it onto
// the ground. IsGrounded says whether it stands on walkable ground.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class CapsuleCollider;
class Collider;
struct RaycastHit;
}  // namespace engine

namespace gorsan {

class CustomController : public engine::Behaviour {
  GORSAN_CLONEABLE(CustomController)
 public:
  static constexpr const char* _temporaryLayer = "TempCast";
  static constexpr float _tinyTolerance = 0.01f;
  static constexpr float _tolerance = 0.05f;
  static constexpr float _groundingUpperBoundAngle = 60.0f;
  static constexpr float _groundingMaxPercentFromCenter = 0.95f;
  static constexpr float _groundingMinPercentFromcenter = 0.5f;

  struct CollisionSphere {
    float offset = 0.0f;
    bool isFeet = false;
    bool isHead = false;
  };

  struct GroundHit {
    engine::Vector3 point{0};
    engine::Vector3 normal{0};
    float distance = 0.0f;
    bool isValid = false;
    engine::Collider* collider = nullptr;  // what was hit (for platforms that carry the player)
    void SetGround(engine::Vector3 aPoint, engine::Vector3 aNormal, float aDistance, bool aIsValid) {
      point = aPoint;
      normal = aNormal;
      distance = aDistance;
      isValid = aIsValid;
    }
  };

  bool debugSpheres = true;
  engine::CapsuleCollider* myCollider = nullptr;
  int numberOfSpheres = 2;
  int recursivePushBack = 2;
  CollisionSphere feet;
  std::vector<CollisionSphere> collisionSpheres;
  int _temporaryLayerIndex = 31;
  float radius = 0.5f;
  float castDistance = 15.0f;
  float slopeLimit = 60.0f;
  engine::Vector3 initialPosition{0};
  GroundHit _currentGround, _farGround, _nearGround, _flushGround;
  bool _isClamping = true;
  bool slopeLimiting = false;
  std::vector<engine::Collider*> overlappingColliders;
  CollisionSphere sphere;

  void Awake() override;

  void CollideWithWorld();
  bool IsGrounded(float distance) const;
  void EnableClamping() { _isClamping = true; }
  void DisableClamping() { _isClamping = false; }
  void EnableSlopeLimit() { slopeLimiting = true; }
  void DisableSlopeLimit() { slopeLimiting = false; }

  void ProbeGround();
  bool PushBack();
  bool SlopeLimit();
  void ClampToGround();
  void ResetGround();
  engine::Vector3 SpherePosition(const CollisionSphere& s) const;
  // A contact found with a smaller sphere, as the contact of a full-size one on the same plane.
  // A ground hit whose normal lies flat (a wall) has no such contact: it comes back invalid.
  GroundHit SimulateSphereCast(const engine::RaycastHit& hit, float smallerRadius, engine::Vector3 origin,
                               float aRadius) const;
  bool OnSteadyGround(engine::Vector3 normal, engine::Vector3 point) const;
  void SetCollisionParameters();

  engine::Vector3 up() const;

  // Standing on something that moves (a platform) takes the character along: call before the
  // owner moves the character this frame.
  void RideGround();

 private:
  void RememberGround();
  engine::Ref<engine::Transform> carrier_;
  engine::Vector3 onCarrier_{0};
};

}  // namespace gorsan
