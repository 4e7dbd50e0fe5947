// Cost of a crowded fight: walking characters (capsule, motor, animated figure) and bullets in
// flight, per frame and per physics step, at a tenth of the size and at full size, with the
// time per character and per bullet each measured on its own.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/common/Walker.h"
#include "content/prefabs/combat/CombatContent.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/world/WorldSetup.h"
#include "engine/resources/Resources.h"
#include "game/startup/ProcessState.h"
#include "game/data/TypeRegistry.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/combat/ProjectileManager.h"
#include "game/services/PoolManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/Loader.h"

using namespace gorsan;

using namespace engine;

namespace {

using bench_common::Walker;

std::string ReadText(const std::string& name) { return Loader::LoadTextFile(name).value_or(""); }

struct Fight {
  World world;
  int bullets;

  Fight(int characters, int bulletCount) : bullets(bulletCount) {
    Debug::SetConsole(false);
    ResetProcessState(7);
    WorldSetup setup;
    setup.physics = true;
    SetUpWorld(world, setup);
    Resources::SetDataFolder(GORSAN_DEFAULT_DATA_DIR);
    std::vector<Data::NamedText> shared;
    for (const char* part : {"Shared/Characters", "Shared/Projectiles", "Shared/Explosions", "Shared/Impacts",
                             "Shared/AreaDamage"})
      shared.push_back({part, ReadText(part)});
    Data::Initialize({"Globals", ReadText("Globals")}, shared);
    content::RegisterCombatContent(world);
    // Plain walkers stand in for the enemy kind: the fight, not the enemy's mind, is measured.
    TypeRegistry::Register<Component, bench_common::EnemyWalker>("Enemy");
    PoolManager::Initialize();
    CharacterManager::Initialize();
    PoolManager::CreatePool("Projectiles/", "DefaultBullet", bulletCount);

    GameObject* ground = world.CreateObject("Ground");
    ground->transform()->set_position({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->set_size({2000, 1, 2000});

    const int side = 1 + int(std::sqrt(float(characters)));
    for (int i = 0; i < characters; ++i) {
      SpawnData s;
      s.position = Vector3(float(i % side) * 4.0f, 0.0f, float(i / side) * 4.0f);
      s.rotation = Quat::Euler(0, float(i * 37 % 360), 0);
      CharacterManager::AddCharacter("EnemySoldier", CONTROLLER::AI, s);
    }
    CharacterManager::AllowInputEnemies(true);
    // Bullets high above the crowd, flying level: they stay in flight for their whole life.
    for (int i = 0; i < bulletCount; ++i) Fire(i);
    for (int i = 0; i < 10; ++i) world.RunFrame(1.0f / 60.0f);
  }
  ~Fight() {
    Resources::UnloadAll();
    world.DestroyAllObjects();
    ResetProcessState();
  }
  void Fire(int i) {
    const float a = float(i) * 0.7f;
    ProjectileManager::AddProjectile("DefaultBullet", {std::cos(a) * 50.0f, 40.0f + float(i % 20), std::sin(a) * 50.0f},
                                     Vec3::Normalized({std::cos(a + 1.7f), 0.0f, std::sin(a + 1.7f)}), HitData());
  }
  // Keeps the bullet count up as old ones run out of life.
  void TopUp() {
    PoolData* pool = PoolManager::availablePools->Find("DefaultBullet");
    for (int i = int(pool->inUseObjects.size()); i < bullets && !pool->freeObjects.empty(); ++i) Fire(i);
  }
};

// Characters and bullets apart, so each has its own figure; and together, as a fight has them.
// From the tenth to the full size the time per character (per bullet) should stay about the same.
void SetCounters(benchmark::State& state, const Fight& fight, int characters) {
  auto perEach = [&](int n) {
    return benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  };
  state.counters["characters"] = characters;
  state.counters["bullets"] = fight.bullets;
  if (characters && !fight.bullets) state.counters["per_character"] = perEach(characters);
  if (fight.bullets && !characters) state.counters["per_bullet"] = perEach(fight.bullets);
}

void BM_CombatFrame(benchmark::State& state) {
  const int characters = int(state.range(0));
  Fight fight(characters, int(state.range(1)));
  for (auto _ : state) {
    fight.TopUp();
    fight.world.RunFrame(1.0f / 60.0f);
  }
  SetCounters(state, fight, characters);
}

void BM_CombatFixedStep(benchmark::State& state) {
  const int characters = int(state.range(0));
  Fight fight(characters, int(state.range(1)));
  for (auto _ : state) fight.world.RunFixedStep();
  SetCounters(state, fight, characters);
}

}  // namespace

// Characters alone, bullets alone, then both.
BENCHMARK(BM_CombatFrame)->Args({25, 0})->Args({250, 0})->Args({0, 50})->Args({0, 500})
    ->Args({25, 50})->Args({250, 500})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CombatFixedStep)->Args({25, 0})->Args({250, 0})->Args({0, 50})->Args({0, 500})
    ->Args({25, 50})->Args({250, 500})->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
