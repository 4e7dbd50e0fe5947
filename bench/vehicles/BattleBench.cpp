// A battle in the city under the AI: tanks, gun and missile emplacements, helicopters and the
// jet, all after one stand-in hero in the middle, next to the same city without them, in frames
// of 1/60 s. Types whose classes are not in the build are left out (counted in "units").
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/city/CityWorld.h"
#include "content/GameContent.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/characters/EnemyLinks.h"
#include "game/combat/ProjectileManager.h"
#include "game/data/Scripts.h"
#include "game/missions/MissionManager.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleManager.h"

using namespace gorsan;
using namespace engine;

namespace {

double Seconds(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

struct Unit {
  const char* type;
  Vector3 at;
  float yaw;  // degrees; 0 faces north (+z)
};

// The hero stands at the crossing north of the start; the units come from the streets round it.
const Vector3 kHero{0.0f, 0.1f, -60.0f};
const std::vector<Unit>& BattleUnits() {
  static const std::vector<Unit> units = {
      {"Tank", {0.0f, 0.1f, -125.0f}, 0.0f},        {"Tank", {2.5f, 0.1f, 5.0f}, 180.0f},
      {"Tank", {-65.0f, 0.1f, -58.0f}, 90.0f},      {"Tank", {65.0f, 0.1f, -62.0f}, 270.0f},
      {"Turret", {-9.0f, 0.1f, -75.0f}, 0.0f},      {"Turret", {9.0f, 0.1f, -45.0f}, 180.0f},
      {"MissileTurret", {9.0f, 0.1f, -75.0f}, 0.0f}, {"MissileTurret", {-9.0f, 0.1f, -45.0f}, 180.0f},
      {"Helicopter", {-30.0f, 35.0f, -90.0f}, 45.0f}, {"Apache", {30.0f, 35.0f, -30.0f}, 225.0f},
      {"F22", {0.0f, 90.0f, -260.0f}, 0.0f},
  };
  return units;
}

struct Battle {
  city_bench::CityWorld city{false};
  Ref<GameObject> hero;
  int units = 0;
  explicit Battle(bool withUnits) {
    Debug::SetConsole(false);
    Random::InitState(1);
    content::RegisterGameContent(*city.world);
    Scripts::Initialize();
    MissionManager::InitializeManagers();
    // Something for everyone to aim at that never dies, so the fight goes on.
    hero = city.world->CreateObject("Hero");
    hero->transform()->set_position(kHero);
    EnemyLinks::targetData = [this](GameObject* asking) {
      TargetData t;
      if (!hero || !asking) return t;
      t.target = true;
      t.gameObject = hero;
      t.position = hero->transform()->position();
      t.distance = Vec3::Distance(t.position, asking->transform()->position());
      return t;
    };
    if (withUnits)
      for (const Unit& u : BattleUnits()) {
        SpawnData at;
        at.position = u.at;
        at.rotation = Quat::Euler(0.0f, u.yaw, 0.0f);
        if (Vehicle* v = VehicleManager::AddVehicle(u.type, VEHICLE_CONTROLLER::AI, at)) {
          v->SetVehicleActive(true);
          ++units;
        }
      }
    for (int i = 0; i < 60; ++i) city.world->RunFrame(1.0f / 60.0f);  // into the fight
  }
  // The aiming hook points into this battle; the city's teardown (the process reset) does the rest.
  ~Battle() { EnemyLinks::Reset(); }
};

// Battle and empty city in turns of 30 frames, so both see the same machine state.
void BM_BattleAgainstEmptyCity(benchmark::State& state) {
  double battleTime = 0.0, emptyTime = 0.0;
  long frames = 0;
  int units = 0, shots = 0;
  {
    Battle battle(true);
    units = battle.units;
    const int before = ProjectileManager::projectileCounter;
    for (auto _ : state) {
      auto t0 = std::chrono::steady_clock::now();
      for (int i = 0; i < 30; ++i) battle.city.world->RunFrame(1.0f / 60.0f);
      battleTime += Seconds(t0);
      frames += 30;
    }
    shots = ProjectileManager::projectileCounter - before;
    state.counters["alive"] = double(VehicleManager::vehicles.size());
  }
  {
    Battle empty(false);
    for (long i = 0; i < frames; i += 30) {
      auto t0 = std::chrono::steady_clock::now();
      for (int k = 0; k < 30; ++k) empty.city.world->RunFrame(1.0f / 60.0f);
      emptyTime += Seconds(t0);
    }
  }
  state.counters["units"] = units;
  state.counters["shots"] = shots;
  state.counters["battle_us"] = battleTime / double(frames) * 1e6;
  state.counters["empty_us"] = emptyTime / double(frames) * 1e6;
  state.counters["ratio"] = battleTime / std::max(1e-12, emptyTime);
}
BENCHMARK(BM_BattleAgainstEmptyCity)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
