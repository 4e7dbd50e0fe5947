#pragma once
// A world with a physics module, clean physics settings and helpers to build scenes.
#include "engine/core/Layers.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

namespace gorsan_test {

class PhysicsFixture : public WorldFixture {
 protected:
  PhysicsFixture() { Physics(); }
  // A new empty world with its physics in place of the old one.
  void FreshWorld() {
    world.reset();
    world = std::make_unique<engine::World>();
    Physics();
  }
  engine::GameObject* Box(engine::Vector3 pos, engine::Vector3 size, int layer = 0,
                          engine::Vector3 euler = engine::Vector3(0)) {
    auto* go = world->CreateObject("Box");
    go->layer = layer;
    go->transform()->set_position(pos);
    go->transform()->set_eulerAngles(euler);
    go->AddComponent<engine::BoxCollider>()->set_size(size);
    return go;
  }
  engine::Rigidbody* Body(engine::GameObject* go, float mass = 1.0f) {
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->set_mass(mass);
    return rb;
  }
  void Fixed(int steps) {
    for (int i = 0; i < steps; ++i) world->RunFixedStep();
  }

 private:
  void Physics() {
    engine::WorldSetup setup;
    setup.physics = true;
    AddModules(setup);
  }
};

}  // namespace gorsan_test
