// What an animated figure costs its transforms each frame: 64 four-bone limbs turned by Euler
// angles, then every bone's world position read (as physics and aiming read them).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/world/EngineState.h"

using namespace engine;

namespace {

void BM_PosedBones(benchmark::State& state) {
  ResetEngineState(7);
  auto world = std::make_unique<World>();
  std::vector<Transform*> bones;
  for (int limb = 0; limb < 64; ++limb) {
    Transform* parent = world->CreateObject("Hip")->transform();
    parent->set_position({float(limb), 0, 0});
    for (int b = 0; b < 4; ++b) {
      Transform* t = world->CreateObject("Bone")->transform();
      t->SetParent(parent, false);
      t->set_localPosition({0, 0.3f, 0});
      bones.push_back(t);
      parent = t;
    }
  }
  float angle = 0;
  Vector3 sum{0};
  for (auto _ : state) {
    angle += 1.0f;
    for (size_t i = 0; i < bones.size(); ++i)
      bones[i]->set_localRotation(Quat::Euler(angle, float(i), angle * 0.5f));
    for (Transform* t : bones) sum += t->position();
  }
  benchmark::DoNotOptimize(sum);
  world.reset();
  ResetEngineState();
}
BENCHMARK(BM_PosedBones)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
