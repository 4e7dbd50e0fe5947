/*
 * Connects the engine's step loop and the physics components to one BulletScene that the module
 * owns. FixedStep runs Simulate, while the register and remove calls pass straight through to the
 * scene. Components find their module through Of, which remembers the last world and module it
 * matched in two file-level pointers.
 */
#include "engine/physics/PhysicsModule.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletScene.h"

namespace engine {
namespace {
PhysicsModule* cachedModule = nullptr;
World* cachedWorld = nullptr;
}  // namespace

PhysicsModule::PhysicsModule() : scene_(std::make_unique<physics_detail::BulletScene>()) {}

PhysicsModule::~PhysicsModule() {
  scene_->DetachAll();
  if (cachedModule == this) cachedModule = nullptr, cachedWorld = nullptr;
}

PhysicsModule* PhysicsModule::Of(World* world) {
  if (!world) return nullptr;
  const auto& mods = world->modules();
  // The cached module counts only while the world still lists it, so one that was removed leads to
  // a fresh scan.
  if (world == cachedWorld && cachedModule &&
      std::find(mods.begin(), mods.end(), cachedModule) != mods.end())
    return cachedModule;
  for (EngineModule* m : mods)
    if (auto* p = dynamic_cast<PhysicsModule*>(m)) {
      cachedModule = p;
      cachedWorld = world;
      return p;
    }
  return nullptr;
}

void PhysicsModule::BeforeFixedStep() {}

void PhysicsModule::FixedStep(float dt) { Simulate(dt); }

// A zero or negative dt skips the whole cycle, callbacks included. Callbacks go last, so they see
// transforms already updated by this step.
void PhysicsModule::Simulate(float dt) {
  if (dt <= 0.0f) return;
  scene_->PushTransforms();
  scene_->Step(dt);
  scene_->PullTransforms();
  scene_->SendCallbacks();
}

void PhysicsModule::SyncTransforms() { scene_->PushTransforms(); }

void PhysicsModule::ObjectDestroyed(GameObject*) {}

int PhysicsModule::ColliderCount() const { return scene_->ColliderCount(); }
int PhysicsModule::BodyCount() const { return scene_->BodyCount(); }

void PhysicsModule::AddCollider(Collider* c) { scene_->AddCollider(c, this); }
void PhysicsModule::RemoveCollider(Collider* c) { scene_->RemoveCollider(c); }
void PhysicsModule::AddBody(Rigidbody* b) { scene_->AddBody(b, this); }
void PhysicsModule::RemoveBody(Rigidbody* b) { scene_->RemoveBody(b); }

}  // namespace engine
