#pragma once
// Plain types shared by the physics API: force modes, query options, hits and contacts.
#include "engine/math/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Whether a query sees trigger colliders; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// What a character controller's Move touched.
enum CollisionFlags : int {
  CollisionFlagsNone = 0,
  CollisionFlagsSides = 1,
  CollisionFlagsAbove = 2,
  CollisionFlagsBelow = 4,
};

// Bits to freeze a body's motion along world axes.
enum RigidbodyConstraints : int {
  RigidbodyConstraintsNone = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

// How two materials' friction or bounciness combine; the higher-ranked mode of the pair wins
// (Average < Minimum < Multiply < Maximum).
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

struct PhysicMaterial {
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

struct RaycastHit {
  Vector3 point{0};
  Vector3 normal{0};
  float distance = 0.0f;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's attached body, if any
  int triangleIndex = -1;          // mesh colliders only
  GameObject* gameObject() const;  // the collider's object
  Transform* transform() const;
};

struct ContactPoint {
  Vector3 point{0};
  Vector3 normal{0};  // points from otherCollider towards thisCollider
  float separation = 0.0f;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// The hit report a character controller keeps for each surface its last Move touched.
struct ControllerColliderHit {
  Vector3 point{0};
  Vector3 normal{0};
  Vector3 moveDirection{0};
  float moveLength = 0.0f;
  Collider* collider = nullptr;
};

}  // namespace engine
