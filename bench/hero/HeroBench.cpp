// The hero's frame and physics step with every system of his running (weapon firing, aim ray,
// bullet-time meter, explosive, power, gadgets, jetpack thrust, the input controller), next to
// a walker in the same world: a character with the hero's body and record that walks, turns and
// animates, with no weapon. Both are timed over the same work: their scripts, walking motor and
// animator.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/common/Walker.h"
#include "content/GameContent.h"
#include "content/figures/FigureBuilder.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/world/WorldSetup.h"
#include "engine/resources/Resources.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/Gorsan.h"
#include "game/characters/Jetpack.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/effects/AreaDamageManager.h"
#include "game/combat/effects/ExplosionManager.h"
#include "game/combat/effects/ImpactManager.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/services/PoolManager.h"
#include "game/data/Data.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/startup/ProcessState.h"
#include "game/data/Scripts.h"
#include "game/data/GameDataTexts.h"
#include "game/missions/MissionManager.h"

using namespace gorsan;

using namespace engine;

namespace {

using bench_common::Walker;

struct Scene {
  std::unique_ptr<World> world = std::make_unique<World>();
  Gorsan* hero = nullptr;
  Walker* walker = nullptr;

  Scene() {
    Debug::SetConsole(false);
    ResetProcessState(1);
    WorldSetup setup;
    setup.physics = setup.animation = true;
    SetUpWorld(*world, setup);
    Resources::SetDataFolder(std::string(GORSAN_SOURCE_TREE) + "/content/data");
    GameDataTexts::Load();
    content::RegisterGameContent(*world);
    Scripts::Initialize();
    CameraManager::Initialize();
    CameraManager::AddCamera();
    MissionManager::InitializeManagers();
    GameObject* floor = world->CreateObject("Floor");
    floor->transform()->set_position({0.0f, -0.5f, 0.0f});
    floor->AddComponent<BoxCollider>()->set_size({400.0f, 1.0f, 400.0f});

    GameObject* spawn = world->CreateObject("GorsanSpawn");
    CharacterManager::AddCharacter("Gorsan", CONTROLLER::User, spawn);
    hero = Scripts::gorsan.get();
    CameraManager::UpdateSettings("Gorsan", hero->gameObject());
    hero->AddWeapon(WEAPONS::AK47);
    hero->AddGadget(GADGETS::TimeFreeze);
    hero->AddGadget(GADGETS::RapidFire);
    hero->weapon->unlimitedAmmo = true;
    hero->gameObject()->AddComponent<Jetpack>()->Initialize();
    hero->AllowInput(true);

    // The walker: the hero's body, record and motor, a controller that only walks.
    GameObject* body = world->CreateObject("Walker");
    content::BuildFigure(body, content::LookForCharacter("Gorsan"));
    walker = body->AddComponent<Walker>();
    auto data = std::make_shared<CharacterData>();
    GenericFunctionsScript::ParseEntryToClass(Data::SharedDict("Characters"), "Gorsan", *data);
    SpawnData at;
    at.position = Vector3(30.0f, 0.0f, 0.0f);
    walker->Initialize("Walker", CONTROLLER::AI, data, at);
    walker->allowInput = true;
  }
  ~Scene() {
    world.reset();
    ResetProcessState();
  }
};

// One frame of a single object's scripts: its FixedUpdate and Update, as the frame loop runs them.
template <class F>
double Measure(int iterations, F&& step) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < iterations; ++i) step();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / iterations;
}

// One character's share of a frame: its physics-step scripts, its scripts, walking motor and
// animator, then its late scripts, as the frame loop runs them.
struct CharacterFrame {
  std::vector<Behaviour*> fixed, update, late;  // in the order the loop calls them
  CharacterMotor* motor;
  Animator* animator;
  void Run(float dt) const {
    for (Behaviour* b : fixed) b->FixedUpdate();
    for (Behaviour* b : update) b->Update();
    motor->Update();
    animator->Advance(dt);
    for (Behaviour* b : late) b->LateUpdate();
  }
};

void BM_HeroFrameAgainstWalker(benchmark::State& state) {
  Scene scene;
  Gorsan& hero = *scene.hero;
  Walker& walker = *scene.walker;
  Jetpack* jetpack = hero.gameObject()->GetComponent<Jetpack>();
  for (int i = 0; i < 30; ++i) scene.world->RunFrame(0.02f);  // settle on the floor
  const CharacterFrame heroFrame{{&hero, jetpack}, {&hero, jetpack}, {&hero},
                                 hero.characterMotor.get(), hero.animator.get()};
  const CharacterFrame walkerFrame{{&walker}, {&walker}, {&walker}, walker.characterMotor.get(),
                                   walker.animator.get()};
  if (!heroFrame.motor || !heroFrame.animator || !walkerFrame.motor || !walkerFrame.animator) {
    state.SkipWithError("a character lacks its motor or animator");
    return;
  }
  double heroUs = 0.0, walkerUs = 0.0;
  int rounds = 0;
  Time::deltaTime = Time::unscaledDeltaTime = 0.02f;
  for (auto _ : state) {
    heroUs += Measure(200, [&] {
      hero.controller->primaryFire = true;
      hero.controller->bulletTime = true;
      hero.controller->verAxis = 1.0f;
      jetpack->jetpackOn = true;
      heroFrame.Run(0.02f);
    });
    walkerUs += Measure(200, [&] { walkerFrame.Run(0.02f); });
    ++rounds;
    // Keep both in the world's bounds and the projectiles from piling up.
    hero.transform()->set_position(Vector3(0.0f, 0.1f, 0.0f));
    walker.transform()->set_position(Vector3(30.0f, 0.1f, 0.0f));
    state.PauseTiming();
    scene.world->RunFrame(0.02f);
    state.ResumeTiming();
  }
  state.counters["hero_us"] = heroUs / rounds;
  state.counters["walker_us"] = walkerUs / rounds;
  state.counters["ratio"] = (heroUs / rounds) / std::max(1e-9, walkerUs / rounds);
}
BENCHMARK(BM_HeroFrameAgainstWalker)->Iterations(200)->Unit(benchmark::kMillisecond);

// The whole world frame (physics, animation, every script) with the hero playing, firing and
// flying, against the same world with only the walker.
void BM_WorldFrameWithHero(benchmark::State& state) {
  Scene scene;
  Jetpack* jetpack = scene.hero->gameObject()->GetComponent<Jetpack>();
  const bool withHero = state.range(0) != 0;
  if (!withHero) scene.hero->gameObject()->SetActive(false);
  for (auto _ : state) {
    if (withHero) {
      scene.hero->controller->primaryFire = true;
      jetpack->jetpackOn = true;
    }
    scene.world->RunFrame(0.02f);
    if (withHero && scene.hero->transform()->position().y > 50.0f)
      scene.hero->transform()->set_position(Vector3(0.0f, 0.1f, 0.0f));
  }
}
BENCHMARK(BM_WorldFrameWithHero)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
