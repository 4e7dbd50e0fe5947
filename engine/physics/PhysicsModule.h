#pragma once
// The physics engine module: a Bullet world stepped in the fixed step. Before each step the
// transforms that moved are pushed to Bullet; after it the dynamic bodies' poses are pulled
// back and the collision and trigger callbacks are sent.
#include <memory>

#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;
class Rigidbody;
class CharacterController;
namespace physics_detail {
class BulletScene;
}

class PhysicsModule final : public EngineModule {
 public:
  PhysicsModule();
  // Remove the module from its world first, or destroy it after the world.
  ~PhysicsModule() override;
  PhysicsModule(const PhysicsModule&) = delete;
  PhysicsModule& operator=(const PhysicsModule&) = delete;

  void BeforeFixedStep() override;
  void FixedStep(float dt) override;
  void ObjectDestroyed(GameObject* obj) override;

  // Steps Bullet by dt at once and sends callbacks (what FixedStep does).
  void Simulate(float dt);
  // Pushes moved transforms to Bullet now; queries otherwise see the poses of the last step
  // (or where a collider was when it was added).
  void SyncTransforms();

  int ColliderCount() const;
  int BodyCount() const;

  // Internal: components register while enabled.
  void AddCollider(Collider* c);
  void RemoveCollider(Collider* c);
  void AddBody(Rigidbody* b);
  void RemoveBody(Rigidbody* b);
  physics_detail::BulletScene& scene() { return *scene_; }

  // The module of a world (nullptr when it has none).
  static PhysicsModule* Of(World* world);

 private:
  std::unique_ptr<physics_detail::BulletScene> scene_;
};

}  // namespace engine
