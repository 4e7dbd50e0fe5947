#pragma once
// What the module keeps for each simulated collider and body.
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/math/Math.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
class Rigidbody;
class PhysicsModule;
}

namespace engine::physics_detail {

// userIndex of a Bullet object says which binding its user pointer is.
enum ObjectKind : int { KindCollider = 1, KindBody = 2 };

enum class ColliderRole { Static, Trigger, Character, BodyChild };

struct BodyBinding;

struct ColliderBinding {
  Collider* collider = nullptr;
  PhysicsModule* module = nullptr;
  Transform* transform = nullptr;  // the collider's, looked up once for the per-step sync
  GameObject* gameObject = nullptr;
  ColliderRole role = ColliderRole::Static;
  std::unique_ptr<btCollisionShape> shape;    // at the object's world scale, centred
  std::unique_ptr<btCollisionObject> object;  // own object unless a body child
  Rigidbody* body = nullptr;                  // attached body (also for triggers)
  int childIndex = -1;                        // slot in the body's compound
  int listIndex = -1;                         // slot in the module's collider list
  Vector3 syncedPosition{0};
  Quaternion syncedRotation{1, 0, 0, 0};
  Vector3 syncedScale{1};
  uint32_t syncedPose = 0;  // the transform's pose version last compared
  int syncedLayer = -1;
  bool HasOwnObject() const { return object != nullptr; }
};

struct BodyBinding {
  Rigidbody* body = nullptr;
  PhysicsModule* module = nullptr;
  Transform* transform = nullptr;
  GameObject* gameObject = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rigid;
  std::vector<Collider*> children;  // in compound order
  Vector3 com{0};                   // centre of mass in the object's frame (scaled)
  int listIndex = -1;
  float dampingDt = -1.0f;  // the step the damping factors were made for
  Vector3 syncedPosition{0};
  Quaternion syncedRotation{1, 0, 0, 0};
  uint32_t syncedPose = 0;
  int syncedLayer = -1;
  Vector3 preStepVelocity{0};
  Vector3 preStepAngular{0};
  bool massDirty = true;
};

}  // namespace engine::physics_detail
