/*
 * Gives enemy AI a target and makes vehicles ready to fly or drive. The constructor installs a
 * process-wide target hook that reads hero on each call, so a test that clears or changes hero
 * changes what the AI sees.
 */
#pragma once
// The vehicle world with a stand-in hero the AI aims at, and aircraft made by name at a pose.
#include <string>

#include "engine/core/Transform.h"
#include "game/characters/EnemyLinks.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/vehicles/VehicleFixture.h"

namespace vehicles_test {

class AirFixture : public VehicleFixture {
 protected:
  AirFixture() {
    Floor();
    hero = world->CreateObject("Hero");
    gorsan::EnemyLinks::targetData = [this](engine::GameObject* asking) {
      gorsan::TargetData t;
      if (!hero || !asking) return t;
      t.target = true;
      t.gameObject = hero;
      t.position = hero->transform()->position();
      t.distance = engine::Vec3::Distance(t.position, asking->transform()->position());
      return t;
    };
  }
  // The hook captures this fixture, so it must be removed before the fixture is gone.
  ~AirFixture() override { gorsan::EnemyLinks::Reset(); }

  template <class T>
  T* Make(const std::string& type, gorsan::VEHICLE_CONTROLLER controller, engine::Vector3 at, float yaw = 0.0f) {
    gorsan::SpawnData spawn;
    spawn.position = at;
    spawn.rotation = engine::Quat::Euler(0.0f, yaw, 0.0f);
    gorsan::Vehicle* v = gorsan::VehicleManager::AddVehicle(type, controller, spawn);
    if (v) v->SetVehicleActive(true);
    // Null when no vehicle was made or when it is not a T; in the second case the vehicle exists
    // and is active all the same.
    return dynamic_cast<T*>(v);
  }

  engine::GameObject* hero = nullptr;
};

}  // namespace vehicles_test
