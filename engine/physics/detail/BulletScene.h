#pragma once
// The Bullet world behind the physics module: registration, transform sync, the step, contact
// bookkeeping and the raw queries.
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/detail/Bindings.h"

namespace engine {
class GameObject;
}

namespace engine::physics_detail {

// The collider a Bullet object and child index stand for.
Collider* ResolveCollider(const btCollisionObject* obj, int childIndex);
// Whether a query with this mask and trigger option sees the collider.
bool QueryAccepts(const Collider* c, int layerMask, bool hitTriggers);
bool HitTriggers(QueryTriggerInteraction q);

class BulletScene {
 public:
  BulletScene();
  ~BulletScene();

  void AddCollider(Collider* c, PhysicsModule* module);
  void RemoveCollider(Collider* c);
  void AddBody(Rigidbody* b, PhysicsModule* module);
  void RemoveBody(Rigidbody* b);
  // Drops every binding (the module is going away).
  void DetachAll();

  void PushTransforms();
  void Step(float dt);
  void PullTransforms();
  void SendCallbacks();
  // Mass, inertia, damping and flags from the component's values.
  void ApplyBodySettings(BodyBinding& b, float dt);
  void RefreshFilter(btCollisionObject* obj, int layer);
  // Puts a character's or collider's own object at its transform now.
  void PlaceOwnObject(ColliderBinding& cb);

  btDiscreteDynamicsWorld& world() { return *world_; }
  int ColliderCount() const { return int(colliders_.size()); }
  int BodyCount() const { return int(bodies_.size()); }

 private:
  // Ordered by the colliders' instance ids, not their addresses: callbacks go out in this order,
  // and a seeded run must not play differently with where the heap put things.
  struct PairKey {
    const Collider* a;
    const Collider* b;
    int idA, idB;
    bool operator<(const PairKey& o) const { return idA < o.idA || (idA == o.idA && idB < o.idB); }
    bool operator==(const PairKey& o) const { return idA == o.idA && idB == o.idB; }
  };
  struct Touch {
    PairKey key;
    Ref<Collider> a, b;
    bool trigger = false;
    int firstContact = 0;
    int contactCount = 0;
  };
  struct RawContact {
    PairKey key;
    Vector3 point;
    Vector3 normalOnB;  // from b towards a
    float separation;
    float impulse;
  };

  void AttachToBody(ColliderBinding& cb, Rigidbody* body);
  void DetachFromBody(ColliderBinding& cb);
  void RebuildMass(BodyBinding& b);
  Rigidbody* FindBodyFor(const Collider* c) const;
  void CollectTouches();
  void Deliver(const Touch& t, int phase);
  void DeliverCollision(const Collider* self, const Collider* other, const Touch& t, int phase,
                        bool selfIsA);
  void PlaceBody(BodyBinding& b);

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<btOverlapFilterCallback> filter_;

  std::vector<ColliderBinding*> colliders_;
  std::vector<BodyBinding*> bodies_;
  Vector3 appliedGravity_{0};
  unsigned appliedMatrixVersion_ = ~0u;

  std::vector<RawContact> raw_;
  std::vector<Touch> touches_, previous_;
  std::vector<ContactPoint> scratchContacts_;
  bool delivering_ = false;
};

}  // namespace engine::physics_detail
