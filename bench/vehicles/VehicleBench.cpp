// Traffic and the drive model, each against its baseline in the same run:
// - the city street headless with 20 AI cars driving, per frame (1/60 s) and per fixed step
//   (a 0.02 s frame: one physics step), next to the same city without cars;
// - one driven car's fixed step (its script's four wheel rays and forces, and the physics step),
//   next to a bare Bullet world stepping one box body on a ground box.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>

#include "bench/city/CityWorld.h"
#include "content/GameContent.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/world/WorldSetup.h"
#include "engine/resources/Resources.h"
#include "game/camera/CameraManager.h"
#include "game/data/GameDataTexts.h"
#include "game/data/Scripts.h"
#include "game/missions/MissionManager.h"
#include "game/startup/ProcessState.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/cars/Car.h"
#include "game/vehicles/traffic/Traffic.h"

using namespace gorsan;
using namespace engine;

namespace {

double Seconds(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// The city with the game's content and managers, and `cars` AI cars around the centre.
struct Street {
  city_bench::CityWorld city{false};
  explicit Street(int cars) {
    Debug::SetConsole(false);
    Random::InitState(1);
    content::RegisterGameContent(*city.world);
    Scripts::Initialize();
    MissionManager::InitializeManagers();
    Traffic::AddTraffic(cars, 17u, Vector3(0.0f), 260.0f);
    for (int i = 0; i < 100; ++i) city.world->RunFrame(0.02f);  // on their way
  }
};

// Frame times of the street with and without traffic, measured in turns so both see the same
// machine state; dt 1/60 for a frame, 0.02 for exactly one fixed step.
void BM_StreetWithTraffic(benchmark::State& state) {
  const float dt = state.range(0) == 0 ? 1.0f / 60.0f : 0.02f;
  Street empty(0);
  double emptyTime = 0.0, carsTime = 0.0;
  long frames = 0;
  {
    Street traffic(20);
    for (auto _ : state) {
      auto t0 = std::chrono::steady_clock::now();
      for (int i = 0; i < 20; ++i) traffic.city.world->RunFrame(dt);
      carsTime += Seconds(t0);
      frames += 20;
    }
    state.counters["cars_alive"] = double(VehicleManager::vehicles.size());
  }
  // The empty street after, over as many frames.
  for (long i = 0; i < frames; i += 20) {
    auto t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < 20; ++k) empty.city.world->RunFrame(dt);
    emptyTime += Seconds(t0);
  }
  state.counters["traffic_us"] = carsTime / double(frames) * 1e6;
  state.counters["empty_us"] = emptyTime / double(frames) * 1e6;
  state.counters["ratio"] = carsTime / std::max(1e-12, emptyTime);
  state.counters["per_car_us"] = (carsTime - emptyTime) / double(frames) / 20.0 * 1e6;
}
BENCHMARK(BM_StreetWithTraffic)->ArgName("fixed_step")->Arg(0)->Arg(1)->Iterations(60)->Unit(benchmark::kMillisecond);

// One car on a floor, driven straight and round, in a world of its own.
struct CarWorld {
  std::unique_ptr<World> world;
  Car* car = nullptr;
  CarWorld() {
    ResetProcessState();
    Debug::SetConsole(false);
    world = std::make_unique<World>();
    WorldSetup setup;
    setup.physics = true;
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
    SpawnData at;
    at.position = Vector3(0.0f, 0.05f, 0.0f);
    car = dynamic_cast<Car*>(VehicleManager::AddVehicle("TrafficSedan", VEHICLE_CONTROLLER::Empty, at));
    car->SetVehicleActive(true);
    for (int i = 0; i < 5; ++i) world->RunFrame(0.02f);
    car->EnterVehicle(VEHICLE_CONTROLLER::User, world->CreateObject("Driver"));
    car->controller->set_enabled(false);
    car->allowInput = false;
    for (int i = 0; i < 20; ++i) world->RunFrame(0.02f);
  }
  ~CarWorld() {
    world.reset();
    ResetProcessState();
  }
};

// A bare Bullet world: a ground box and one box body of the sedan's size and mass.
struct BareBullet {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btBoxShape groundShape{btVector3(200, 0.5f, 200)};
  btBoxShape boxShape{btVector3(0.92f, 0.6f, 2.3f)};
  btDefaultMotionState groundState{btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0))};
  btDefaultMotionState boxState{btTransform(btQuaternion::getIdentity(), btVector3(0, 0.7f, 0))};
  std::unique_ptr<btRigidBody> ground, box;
  BareBullet() {
    world.setGravity(btVector3(0, -9.81f, 0));
    ground = std::make_unique<btRigidBody>(0.0f, &groundState, &groundShape);
    btVector3 inertia;
    boxShape.calculateLocalInertia(1300.0f, inertia);
    box = std::make_unique<btRigidBody>(1300.0f, &boxState, &boxShape, inertia);
    box->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(ground.get());
    world.addRigidBody(box.get());
  }
  ~BareBullet() {
    world.removeRigidBody(box.get());
    world.removeRigidBody(ground.get());
  }
};

void BM_CarStepAgainstBareBody(benchmark::State& state) {
  CarWorld cars;
  BareBullet bare;
  double carTime = 0.0, bareTime = 0.0;
  long steps = 0;
  int n = 0;
  for (auto _ : state) {
    // Round in circles so it stays on the floor, with the throttle and the drift worked.
    cars.car->controller->verAxis = 0.7f;
    cars.car->controller->horAxis = (n / 100) % 2 ? 1.0f : 0.6f;
    cars.car->controller->drift = (n / 50) % 3 == 0;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 50; ++i) cars.world->RunFrame(0.02f);
    carTime += Seconds(t0);
    t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 50; ++i) {
      bare.box->applyCentralForce(btVector3(0, 0, 500.0f));
      bare.world.stepSimulation(0.02f, 0, 0.02f);
    }
    bareTime += Seconds(t0);
    steps += 50;
    n += 50;
    if (Vec3::Magnitude(cars.car->transform()->position()) > 150.0f) cars.car->transform()->set_position({0, 0.5f, 0});
  }
  state.counters["car_step_us"] = carTime / double(steps) * 1e6;
  state.counters["bare_step_us"] = bareTime / double(steps) * 1e6;
  state.counters["ratio"] = carTime / std::max(1e-12, bareTime);
}
BENCHMARK(BM_CarStepAgainstBareBody)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
