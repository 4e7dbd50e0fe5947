// The platform capsule's CollideWithWorld per call, next to the engine's character motor stepping
// the same capsule on the same geometry (a floor, steps, a ramp, walls and a scatter of crates),
// as a ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/world/WorldSetup.h"
#include "game/startup/ProcessState.h"
#include "game/side/platform/CustomController.h"
#include "game/side/platform/LayersManager.h"

using namespace engine;
using namespace gorsan;

namespace {

constexpr float kRadius = 0.4f;
constexpr float kHeight = 1.8f;

struct Course {
  std::unique_ptr<World> world = std::make_unique<World>();
  CustomController* capsule = nullptr;
  CharacterMotor* motor = nullptr;

  void Box(Vector3 at, Vector3 size, Vector3 euler = Vec3::zero) {
    GameObject* go = world->CreateObject("Geometry");
    go->transform()->set_position(at);
    go->transform()->set_eulerAngles(euler);
    go->AddComponent<BoxCollider>()->set_size(size);
  }

  Course() {
    Debug::SetConsole(false);
    gorsan::ResetProcessState(3);
    WorldSetup setup;
    setup.physics = true;
    SetUpWorld(*world, setup);
    // The same yard twice, side by side, so each walker has its own copy.
    for (float ox : {-40.0f, 40.0f}) {
      Box({ox, -0.5f, 0}, {40, 1, 40});
      for (int i = 0; i < 5; ++i) Box({ox + 6, 0.125f * float(i + 1), -4.0f + 0.8f * float(i)}, {4, 0.25f * float(i + 1), 0.8f});
      Box({ox - 6, 0.8f, 0}, {4, 0.2f, 8}, {-15, 0, 0});
      Box({ox, 1.5f, 9}, {16, 3, 0.5f});
      Box({ox, 1.5f, -9}, {16, 3, 0.5f});
      for (int i = 0; i < 30; ++i)
        Box({ox + Random::Range(-12.0f, 12.0f), 0.3f, Random::Range(-8.0f, 8.0f)}, Vector3(Random::Range(0.3f, 0.9f)));
    }
    GameObject* a = world->CreateObject("Capsule");
    a->layer = 9;
    a->transform()->set_position({-40, 0.05f, 0});
    auto* c = a->AddComponent<CapsuleCollider>();
    c->set_radius(kRadius);
    c->set_height(kHeight);
    c->set_center({0, kHeight / 2, 0});
    capsule = a->AddComponent<CustomController>();

    GameObject* b = world->CreateObject("Motor");
    b->layer = 9;
    b->transform()->set_position({40, 1.0f, 0});
    auto* cc = b->AddComponent<CharacterController>();
    cc->set_radius(kRadius);
    cc->set_height(kHeight);
    motor = b->AddComponent<CharacterMotor>();
    motor->movement.maxForwardSpeed = motor->movement.maxSidewaysSpeed = motor->movement.maxBackwardsSpeed = 4.0f;
    world->RunFrame(0.02f);
  }

  // Both walk the same circle through the yard at 4 units per second, over the steps, up the
  // ramp, into the crates and the wall; each lap starts again at the start.
  Vector3 Heading(float& a) {
    a += 0.01f;
    return {std::cos(a), 0.0f, std::sin(a)};
  }
  float capsuleAngle = 0.0f, motorAngle = 0.0f;
  int capsuleSteps = 0, motorSteps = 0;
  void CapsuleStep() {
    Transform* t = capsule->transform();
    if (++capsuleSteps % 628 == 0) t->set_position({-40, 0.05f, 0});
    capsule->initialPosition = t->position();
    t->set_position(t->position() + Heading(capsuleAngle) * (4.0f * 0.02f) + Vector3(0, -0.02f, 0));
    capsule->CollideWithWorld();
  }
  void MotorStep() {
    if (++motorSteps % 628 == 0) {
      motor->transform()->set_position({40, 1.0f, 0});
      motor->SetVelocity(Vec3::zero);
    }
    motor->inputMoveDirection = Heading(motorAngle);
    motor->FixedUpdate();
  }
};

template <class F>
double MeasureUs(int n, F&& step) {
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < n; ++i) step();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / n;
}

void BM_CollideWithWorld(benchmark::State& state) {
  Course c;
  for (auto _ : state) c.CapsuleStep();
}
BENCHMARK(BM_CollideWithWorld)->Unit(benchmark::kMicrosecond);

void BM_CharacterMotorStep(benchmark::State& state) {
  Course c;
  for (auto _ : state) c.MotorStep();
}
BENCHMARK(BM_CharacterMotorStep)->Unit(benchmark::kMicrosecond);

// Both in one run, interleaved in rounds so the machine's load falls on both alike.
void BM_CollideWithWorldAgainstMotor(benchmark::State& state) {
  Course c;
  double capsuleUs = 0.0, motorUs = 0.0;
  int rounds = 0;
  for (auto _ : state) {
    capsuleUs += MeasureUs(500, [&] { c.CapsuleStep(); });
    motorUs += MeasureUs(500, [&] { c.MotorStep(); });
    ++rounds;
  }
  state.counters["collide_us"] = capsuleUs / rounds;
  state.counters["motor_us"] = motorUs / rounds;
  state.counters["ratio"] = (capsuleUs / rounds) / std::max(1e-9, motorUs / rounds);
  // Both must still be on the course, or the numbers mean nothing.
  state.counters["capsule_y"] = c.capsule->transform()->position().y;
  state.counters["motor_y"] = c.motor->transform()->position().y;
}
BENCHMARK(BM_CollideWithWorldAgainstMotor)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
