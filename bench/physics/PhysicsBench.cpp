// A city-sized world: 2,000 static boxes, 200 dynamic bodies and 250 walking characters. Reports
// one fixed step, 10,000 ray casts through our layer, and the same rays straight on Bullet; and
// the short queries a frame is made of (wheel and foot rays, a step's sweep, a pick-up's overlap);
// and a step of crates at rest telling their scripts of each contact.
#include <benchmark/benchmark.h>

#include <btBulletCollisionCommon.h>

#include <chrono>

#include "engine/world/EngineState.h"
#include "engine/world/WorldSetup.h"
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletScene.h"
#include "game/data/GameLayers.h"  // the shot mask: a number, nothing to link

using namespace engine;
using gorsan::GameLayers;

namespace {

constexpr int kRays = 10000;

struct City {
  std::unique_ptr<World> world;
  PhysicsModule* module = nullptr;
  std::vector<Vector3> rayFrom, rayDir;

  City() {
    Debug::SetConsole(false);
    ResetEngineState(7);
    world = std::make_unique<World>();
    WorldSetup setup;
    setup.physics = true;
    module = SetUpWorld(*world, setup).physics;
    auto* ground = world->CreateObject("Ground");
    ground->transform()->set_position({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->set_size({1000, 1, 1000});
    for (int i = 0; i < 2000; ++i) {
      auto* b = world->CreateObject("Building");
      b->layer = 14;
      float x = float(i % 45) * 20 - 450, z = float(i / 45) * 20 - 450;
      b->transform()->set_position({x, 5, z});
      b->AddComponent<BoxCollider>()->set_size({8, 10 + float(i % 7), 8});
    }
    for (int i = 0; i < 200; ++i) {
      auto* d = world->CreateObject("Crate");
      d->layer = 13;
      d->transform()->set_position({float(i % 20) * 20 - 440, 2 + float(i % 3), float(i / 20) * 20 - 440});
      d->AddComponent<BoxCollider>();
      d->AddComponent<Rigidbody>()->set_mass(10);
    }
    for (int i = 0; i < 250; ++i) {
      auto* c = world->CreateObject("Walker");
      c->layer = 11;
      c->transform()->set_position({float(i % 25) * 20 - 450 + 10, 0.05f, float(i / 25) * 20 - 450 + 10});
      auto* cc = c->AddComponent<CharacterController>();
      cc->set_center({0, 1.01f, 0});
      cc->set_radius(0.25f);
      cc->set_height(1.85f);
      auto* m = c->AddComponent<CharacterMotor>();
      m->useFixedUpdate = true;
      m->inputMoveDirection = (i % 2) ? Vec3::forward : Vec3::right;
    }
    for (int i = 0; i < kRays; ++i) {
      rayFrom.push_back({Random::Range(-450.0f, 450.0f), Random::Range(1.0f, 30.0f), Random::Range(-450.0f, 450.0f)});
      rayDir.push_back(Vec3::Normalized({Random::Range(-1.0f, 1.0f), Random::Range(-0.5f, 0.1f), Random::Range(-1.0f, 1.0f)}));
    }
    for (int i = 0; i < 20; ++i) world->RunFixedStep();
  }
  ~City() {
    world.reset();
    ResetEngineState();
  }
};

City& TheCity() {
  static City city;
  return city;
}


void BM_FixedStep(benchmark::State& state) {
  City& c = TheCity();
  for (auto _ : state) c.world->RunFixedStep();
}
BENCHMARK(BM_FixedStep)->Unit(benchmark::kMillisecond);

void BM_Raycasts_OurLayer(benchmark::State& state) {
  City& c = TheCity();
  int hits = 0;
  for (auto _ : state) {
    for (int i = 0; i < kRays; ++i) {
      RaycastHit hit;
      hits += Physics::Raycast(c.rayFrom[size_t(i)], c.rayDir[size_t(i)], hit, 200.0f, GameLayers::ProjectileMask);
    }
  }
  benchmark::DoNotOptimize(hits);
  state.counters["hits"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_Raycasts_OurLayer)->Unit(benchmark::kMillisecond);

void BM_Raycasts_BulletDirect(benchmark::State& state) {
  City& c = TheCity();
  btCollisionWorld& w = c.module->scene().world();
  int hits = 0;
  for (auto _ : state) {
    for (int i = 0; i < kRays; ++i) {
      Vector3 f = c.rayFrom[size_t(i)], t = f + c.rayDir[size_t(i)] * 200.0f;
      btVector3 from(f.x, f.y, f.z), to(t.x, t.y, t.z);
      btCollisionWorld::ClosestRayResultCallback cb(from, to);
      w.rayTest(from, to, cb);
      hits += cb.hasHit();
    }
  }
  benchmark::DoNotOptimize(hits);
  state.counters["hits"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_Raycasts_BulletDirect)->Unit(benchmark::kMillisecond);

// 10,000 each of what cars, walkers and pick-ups ask every step: a 1.5 m ray down, a 0.3 m
// sphere swept 0.2 m, a 1 m overlap.
void BM_ShortQueries(benchmark::State& state) {
  City& c = TheCity();
  int found = 0;
  std::vector<Collider*> near;
  for (auto _ : state) {
    for (int i = 0; i < kRays; ++i) {
      Vector3 at = c.rayFrom[size_t(i)];
      at.y = 1.0f;
      RaycastHit hit;
      switch (state.range(0)) {
        case 0: found += Physics::Raycast(at, Vec3::down, hit, 1.5f); break;
        case 1: found += Physics::SphereCast(at, 0.3f, c.rayDir[size_t(i)], hit, 0.2f); break;
        default: found += Physics::OverlapSphere(at, 1.0f, near); break;
      }
    }
  }
  benchmark::DoNotOptimize(found);
  state.counters["found"] = double(found) / double(state.iterations());
}
BENCHMARK(BM_ShortQueries)->ArgName("ray_sweep_overlap")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// A script that counts its contacts, as the game's damage and sound scripts listen to theirs.
struct Listener final : Behaviour {
  GORSAN_CLONEABLE(Listener)
  long* count = nullptr;
  void OnCollisionStay(const Collision&) override { ++*count; }
};
struct Quiet final : Behaviour {
  GORSAN_CLONEABLE(Quiet)
};

// 300 crates resting on the ground, each with a listening script among four quiet ones: one
// fixed step, most of it telling every script of every contact.
void BM_RestingContacts(benchmark::State& state) {
  Debug::SetConsole(false);
  ResetEngineState(7);
  auto world = std::make_unique<World>();
  WorldSetup setup;
  setup.physics = true;
  SetUpWorld(*world, setup);
  auto* ground = world->CreateObject("Ground");
  ground->transform()->set_position({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->set_size({200, 1, 200});
  long contacts = 0;
  for (int i = 0; i < 300; ++i) {
    auto* d = world->CreateObject("Crate");
    d->transform()->set_position({float(i % 20) * 4 - 40, 0.5f, float(i / 20) * 4 - 30});
    for (int k = 0; k < 4; ++k) d->AddComponent<Quiet>();
    d->AddComponent<Listener>()->count = &contacts;
    d->AddComponent<BoxCollider>();
    d->AddComponent<Rigidbody>()->set_mass(10);
  }
  for (int i = 0; i < 50; ++i) world->RunFixedStep();  // settled
  contacts = 0;
  for (auto _ : state) world->RunFixedStep();
  state.counters["contacts_per_step"] = double(contacts) / double(state.iterations());
  world.reset();
  ResetEngineState();
}
BENCHMARK(BM_RestingContacts)->Unit(benchmark::kMillisecond);

// Ratio of our ray casts to Bullet's, timed back to back in this run.
void BM_RaycastRatio(benchmark::State& state) {
  City& c = TheCity();
  btCollisionWorld& w = c.module->scene().world();
  double ours = 0, direct = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kRays; ++i) {
      RaycastHit hit;
      benchmark::DoNotOptimize(Physics::Raycast(c.rayFrom[size_t(i)], c.rayDir[size_t(i)], hit, 200.0f, GameLayers::ProjectileMask));
    }
    auto t1 = std::chrono::steady_clock::now();
    for (int i = 0; i < kRays; ++i) {
      Vector3 f = c.rayFrom[size_t(i)], t = f + c.rayDir[size_t(i)] * 200.0f;
      btVector3 from(f.x, f.y, f.z), to(t.x, t.y, t.z);
      btCollisionWorld::ClosestRayResultCallback cb(from, to);
      w.rayTest(from, to, cb);
      benchmark::DoNotOptimize(cb.m_closestHitFraction);
    }
    auto t2 = std::chrono::steady_clock::now();
    ours += std::chrono::duration<double>(t1 - t0).count();
    direct += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["ours_over_bullet"] = ours / direct;
}
BENCHMARK(BM_RaycastRatio)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
