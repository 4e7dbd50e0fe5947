// The aircraft under AI in the city, against the same city without them, in the same run:
// two helicopters, an attack helicopter and a jet fighting a stand-in hero on the main street
// (lift-off done, bursts, rockets, bombing runs), per frame of 1/60 s.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/city/CityWorld.h"
#include "content/GameContent.h"
#include "engine/core/GameObject.h"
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

struct Sky {
  city_bench::CityWorld city{false};
  GameObject* hero = nullptr;
  explicit Sky(bool aircraft) {
    Debug::SetConsole(false);
    Random::InitState(1);
    content::RegisterGameContent(*city.world);
    Scripts::Initialize();
    MissionManager::InitializeManagers();
    // A stand-in for the hero: the AI aims at him and bombs where he stands.
    hero = GameObject::Create("Hero");
    hero->transform()->set_position({2.0f, 0.1f, -60.0f});
    EnemyLinks::targetData = [this](GameObject* asking) {
      TargetData t;
      t.target = true;
      t.gameObject = hero;
      t.position = hero->transform()->position();
      t.distance = Vec3::Distance(t.position, asking->transform()->position());
      return t;
    };
    if (aircraft) {
      Add("Helicopter", {-20.0f, 0.1f, -20.0f}, 180.0f);
      Add("Helicopter", {25.0f, 0.1f, -30.0f}, 200.0f);
      Add("Apache", {0.0f, 0.1f, 0.0f}, 180.0f);
      Add("F22", {120.0f, 0.1f, -300.0f}, 0.0f);
    }
    for (int i = 0; i < 900; ++i) city.world->RunFrame(1.0f / 60.0f);  // lifted off and fighting
  }
  void Add(const std::string& type, Vector3 at, float yaw) {
    SpawnData spawn;
    spawn.position = at;
    spawn.rotation = Quat::Euler(0.0f, yaw, 0.0f);
    if (Vehicle* v = VehicleManager::AddVehicle(type, VEHICLE_CONTROLLER::AI, spawn)) v->SetVehicleActive(true);
  }
  ~Sky() {
    EnemyLinks::targetData = nullptr;
  }
};

void BM_AircraftOverTheCity(benchmark::State& state) {
  Sky empty(false);
  double emptyTime = 0.0, airTime = 0.0;
  long frames = 0;
  int shots = 0;
  {
    Sky air(true);
    const int before = ProjectileManager::projectileCounter;
    for (auto _ : state) {
      auto t0 = std::chrono::steady_clock::now();
      for (int i = 0; i < 20; ++i) air.city.world->RunFrame(1.0f / 60.0f);
      airTime += Seconds(t0);
      frames += 20;
    }
    shots = ProjectileManager::projectileCounter - before;
    state.counters["aircraft_alive"] = double(VehicleManager::vehicles.size());
  }
  for (long i = 0; i < frames; i += 20) {
    auto t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < 20; ++k) empty.city.world->RunFrame(1.0f / 60.0f);
    emptyTime += Seconds(t0);
  }
  state.counters["air_us"] = airTime / double(frames) * 1e6;
  state.counters["empty_us"] = emptyTime / double(frames) * 1e6;
  state.counters["ratio"] = airTime / std::max(1e-12, emptyTime);
  state.counters["shots_per_s"] = double(shots) / (double(frames) / 60.0);
}
BENCHMARK(BM_AircraftOverTheCity)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
