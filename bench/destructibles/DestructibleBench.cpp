// What a collapse costs: the city's largest building coming down with forty props around its
// foot (they go up with it as debris), per frame and per physics step, next to the same street
// standing still. Each collapse benchmark reports "x_still": its time over the still street's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "content/GameContent.h"
#include "content/city/City.h"
#include "content/city/CityProps.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/world/WorldSetup.h"
#include "game/combat/destructibles/DestructibleBuilding.h"
#include "game/combat/destructibles/DestructibleManager.h"
#include "game/data/Data.h"
#include "game/data/GameDataTexts.h"
#include "game/data/Scripts.h"
#include "game/missions/MissionManager.h"
#include "game/startup/ProcessState.h"

using namespace gorsan;
using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kProps = 40;
// The still street's cost is taken over this many steps before a collapse is timed.
constexpr int kStillSamples = 60;

struct Street {
  std::unique_ptr<World> world;
  Ref<GameObject> building;
  float height = 0.0f;

  Street() {
    Debug::SetConsole(false);
    ResetProcessState(7);
    world = std::make_unique<World>();
    WorldSetup setup;
    setup.physics = true;
    SetUpWorld(*world, setup);
    Resources::SetDataFolder(GORSAN_DEFAULT_DATA_DIR);
    GameDataTexts::Load();
    content::RegisterGameContent(*world);
    Scripts::Initialize();
    content::BuildCity(*world);
    MissionManager::InitializeManagers();
    DestructibleManager::AddDestructiblesFromChildren(GameObject::Find("Street"), "Dynamic", "Street");
    DestructibleManager::AddDestructiblesFromChildren(GameObject::Find("Buildings"), "Building", "None",
                                                      "DestructibleBuilding");
    DestructibleManager::AddDestructiblesFromChildren(GameObject::Find("Misc"), "Dynamic", "None", "Destructible", true);
    PickLargest();
    PropsAround();
    for (int i = 0; i < 10; ++i) world->RunFrame(kFrame);
  }
  ~Street() {
    world.reset();
    ResetProcessState();
  }

  // The largest by the space it fills.
  void PickLargest() {
    float largest = 0.0f;
    for (Transform* t : GameObject::Find("Buildings")->transform()->children()) {
      const auto* b = t->gameObject()->GetComponent<DestructibleBuilding>();
      const float volume = b ? b->bounds.size().x * b->bounds.size().y * b->bounds.size().z : 0.0f;
      if (volume > largest) {
        largest = volume;
        building = t->gameObject();
        height = b->height;
      }
    }
  }

  // Forty pieces of street furniture round the foot, standing on it: the collapse takes them.
  void PropsAround() {
    auto* b = building->GetComponent<DestructibleBuilding>();
    const Vector3 base = b->sourcePosition;
    const Vector3 e = b->bounds.extents + Vector3(1.5f, 0.0f, 1.5f);
    const content::city::Prop kinds[] = {content::city::Prop::Bench, content::city::Prop::Bin,
                                         content::city::Prop::Hydrant, content::city::Prop::Mailbox,
                                         content::city::Prop::Crate};
    for (int i = 0; i < kProps; ++i) {
      const float t = float(i) / float(kProps) * 4.0f;
      const int side = int(t);
      const float u = (t - float(side)) * 2.0f - 1.0f;
      const Vector3 at = side == 0 ? Vector3(u * e.x, 0.0f, -e.z)
                       : side == 1 ? Vector3(e.x, 0.0f, u * e.z)
                       : side == 2 ? Vector3(-u * e.x, 0.0f, e.z)
                                   : Vector3(-e.x, 0.0f, -u * e.z);
      GameObject* prop = content::city::AddProp(*world, building.get(), kinds[i % 5], base + at, 0.0f);
      DestructibleManager::AddDestructible(prop);
    }
  }

  void Collapse() {
    auto* b = building->GetComponent<DestructibleBuilding>();
    ProjectileData blast;
    blast.damage = b->destructibleData.health + 1.0f;
    b->Damage(blast, HitData());
  }
  bool Standing() const { return building.get() != nullptr; }
};

double SecondsOf(const std::function<void()>& step, int n) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < n; ++i) step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / n;
}

void BM_StillStreetFrame(benchmark::State& state) {
  Street street;
  for (auto _ : state) street.world->RunFrame(kFrame);
  state.counters["buildings"] = double(GameObject::Find("Buildings")->transform()->childCount());
}

void BM_StillStreetFixedStep(benchmark::State& state) {
  Street street;
  for (auto _ : state) street.world->RunFixedStep();
}

// Frames from the lethal hit until the building has sunk; a new street for the next collapse.
void BM_CollapseFrame(benchmark::State& state) {
  auto street = std::make_unique<Street>();
  const double still = SecondsOf([&] { street->world->RunFrame(kFrame); }, kStillSamples);
  street->Collapse();
  double spent = 0.0;
  int frames = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    street->world->RunFrame(kFrame);
    spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++frames;
    if (!street->Standing()) {
      state.PauseTiming();
      street = std::make_unique<Street>();
      street->Collapse();
      state.ResumeTiming();
    }
  }
  state.counters["height_m"] = street->height;
  state.counters["props"] = kProps;
  state.counters["x_still"] = frames ? spent / frames / still : 0.0;
}

// The physics steps while the debris flies (the sinking itself runs in the frame).
void BM_CollapseFixedStep(benchmark::State& state) {
  auto street = std::make_unique<Street>();
  const double still = SecondsOf([&] { street->world->RunFixedStep(); }, kStillSamples);
  street->Collapse();
  street->world->RunFrame(kFrame);  // the collapse starts: props become debris, dust rises
  double spent = 0.0;
  int steps = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    street->world->RunFixedStep();
    spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++steps;
  }
  state.counters["x_still"] = steps ? spent / steps / still : 0.0;
}

}  // namespace

BENCHMARK(BM_StillStreetFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StillStreetFixedStep)->Unit(benchmark::kMicrosecond);
// About one collapse's worth of frames (a 60 m tower sinks in 8 s), and the steps of its debris.
BENCHMARK(BM_CollapseFrame)->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CollapseFixedStep)->Iterations(150)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
