// A mission frame in the city with enemies fighting the hero: 5 of them next to 50. The enemies
// are the mission's own kind, made the way spawners make them, placed on a ring round the hero
// (who cannot die here) so every one of them is awake, walking in and shooting. Reported per
// frame, and as the ratio of the 50-enemy frame's cost over the 5-enemy one's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "content/GameContent.h"
#include "content/city/City.h"
#include "engine/animation/AnimationModule.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/world/WorldSetup.h"
#include "engine/resources/Resources.h"
#include "game/camera/CameraManager.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/Gorsan.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/effects/AreaDamageManager.h"
#include "game/combat/effects/ExplosionManager.h"
#include "game/combat/effects/ImpactManager.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GameDataTexts.h"
#include "game/data/Scripts.h"
#include "game/missions/MissionManager.h"
#include "game/missions/PickUpManager.h"
#include "game/missions/SpawnerManager.h"
#include "game/services/PoolManager.h"
#include "game/startup/ProcessState.h"
#include "game/vehicles/VehicleManager.h"

using namespace gorsan;
using namespace engine;

namespace {

constexpr float kStep = 0.02f;

struct MissionWorld {
  std::unique_ptr<World> world = std::make_unique<World>();

  explicit MissionWorld(int enemies) {
    Debug::SetConsole(false);
    ResetProcessState(1);
    WorldSetup setup;
    setup.physics = setup.animation = true;
    SetUpWorld(*world, setup);
    Resources::SetDataFolder(std::string(GORSAN_SOURCE_TREE) + "/content/data");
    GameDataTexts::Load();
    GameData::CopyFromGlobalsToGameData();
    GameData::godMode = true;  // the fight goes on for as long as it is timed
    content::RegisterGameContent(*world);
    Scripts::Initialize();
    CameraManager::Initialize();
    CameraManager::AddCamera();
    content::BuildCity(*world);
    // The city's mission groups stay empty here: only the enemies placed below fight.
    MissionManager::SetupMission(1);
    MissionManager::StartMission();
    const Vector3 centre = Scripts::gorsan->transform()->position();
    for (int i = 0; i < enemies; ++i) {
      // Round the crossing at 12 to 30 m, where the streets leave room to walk in.
      const float angle = 6.2831853f * float(i) / float(enemies);
      const float r = 12.0f + 18.0f * float(i % 4) / 3.0f;
      SpawnData at;
      at.position = centre + Vector3(std::sin(angle) * r, 0.1f, std::cos(angle) * r);
      at.rotation = Quat::LookRotation(centre - at.position);
      CharacterManager::AddCharacter(i % 3 == 0 ? "EnemySwat" : "EnemySuit", CONTROLLER::AI, at);
    }
    for (int i = 0; i < 50; ++i) world->RunFrame(kStep);  // walk in, start shooting
  }
  ~MissionWorld() {
    world.reset();
    ResetProcessState();
  }
  int Living() const { return int(CharacterManager::characterHolder->transform()->childCount()) - 1; }
};

double MicrosPerFrame(MissionWorld& m, int frames) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) m.world->RunFrame(kStep);
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / frames;
}

void BM_MissionFrame(benchmark::State& state) {
  MissionWorld m(int(state.range(0)));
  for (auto _ : state) m.world->RunFrame(kStep);
  state.counters["enemies"] = double(m.Living());
}
BENCHMARK(BM_MissionFrame)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The two frames measured one after the other in one run, so the ratio compares like with like.
void BM_MissionFrameRatio50To5(benchmark::State& state) {
  double five = 0.0, fifty = 0.0;
  for (auto _ : state) {
    {
      MissionWorld m(5);
      five = MicrosPerFrame(m, 300);
    }
    {
      MissionWorld m(50);
      fifty = MicrosPerFrame(m, 300);
    }
  }
  state.counters["frame5_us"] = five;
  state.counters["frame50_us"] = fifty;
  state.counters["ratio"] = fifty / five;  // linear growth in the enemies would give at most 10
}
BENCHMARK(BM_MissionFrameRatio50To5)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
