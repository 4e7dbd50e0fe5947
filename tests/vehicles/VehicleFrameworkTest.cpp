// The vehicle framework: controllers by class name, entering and leaving, damage, fire, crashes,
// water, the wreck and its one report, relocation, and adopting placed vehicles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/CameraData.h"
#include "game/camera/CameraManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GameLayers.h"
#include "game/data/Loader.h"
#include "game/vehicles/VehicleDamageEffect.h"
#include "game/vehicles/VehicleLinks.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/cars/CarAIController.h"
#include "game/vehicles/cars/CarUserController.h"
#include "game/vehicles/traffic/Traffic.h"
#include "tests/vehicles/VehicleFixture.h"

namespace vehicles_test {
namespace {

using namespace engine;
using namespace gorsan;

// Each test starts with a floor and a hook that turns every destroyed vehicle reported into a
// string such as "TrafficSedan:150". An empty reports list therefore means that nothing has been
// counted yet.
class VehicleFrameworkTest : public VehicleFixture {
 protected:
  VehicleFrameworkTest() {
    Floor();
    VehicleLinks::processTarget = [this](const std::string& name, int score) { reports.push_back(name + ":" + std::to_string(score)); };
  }
  // Sets the damage and leaves the other fields as constructed.
  static ProjectileData Shot(float damage) {
    ProjectileData p;
    p.damage = damage;
    return p;
  }
  std::vector<std::string> reports;
};

TEST_F(VehicleFrameworkTest, ControllerClassNames) {
  Car* car = AddCar();
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->controller->type, "Empty");
  EXPECT_NE(dynamic_cast<EmptyVehicleController*>(car->controller.get()), nullptr);

  car->AddController(VEHICLE_CONTROLLER::User);
  VehicleInputController* user = car->controller.get();
  EXPECT_NE(dynamic_cast<CarUserController*>(user), nullptr);
  EXPECT_EQ(user->type, "User");
  // The same kind again keeps the controller it has.
  car->AddController(VEHICLE_CONTROLLER::User);
  EXPECT_EQ(car->controller.get(), user);

  // Traffic drives cars with their own AI controller.
  car->AddController(VEHICLE_CONTROLLER::AI);
  EXPECT_NE(dynamic_cast<CarAIController*>(car->controller.get()), nullptr);
  EXPECT_EQ(car->controller->type, "AI");

  // A kind without a class (there is no hovercraft AI) gets the empty controller, typed "Empty".
  car->AddController(VEHICLE_CONTROLLER::User);
  // The controller class is picked from the vehicle's data, so changing type and prefab on a sedan
  // is enough to ask for a hovercraft's AI. The User controller comes first because asking for AI
  // twice in a row would keep the car's AI controller.
  car->vehicleData.type = VEHICLE_TYPES::Tank;
  car->vehicleData.prefab = "Hovercraft";
  car->AddController(VEHICLE_CONTROLLER::AI);
  EXPECT_NE(dynamic_cast<EmptyVehicleController*>(car->controller.get()), nullptr);
  EXPECT_EQ(car->controller->type, "Empty");
  // Five controllers have been attached in turn by now. They are counted after a step, so that the
  // removal of the replaced ones has gone through.
  Step(1);
  std::vector<VehicleInputController*> live;
  car->gameObject()->GetComponents(live);
  EXPECT_EQ(live.size(), 1u) << "a replaced controller is removed";
}

TEST_F(VehicleFrameworkTest, DamageIsATenthWithADriver) {
  struct Case {
    bool driven;
    float left;
  };
  // A shot of 50 takes 80 down to 30 on an empty car. With a driver it counts as 5 and leaves 75.
  for (const Case& c : {Case{false, 30.0f}, Case{true, 75.0f}}) {
    // The two cars stand 20 m apart, so neither can touch the other.
    Car* car = AddCar("TrafficSedan", {c.driven ? 10.0f : -10.0f, 0.05f, 0.0f});
    car->vehicleData.health = 80.0f;
    if (c.driven) car->EnterVehicle(VEHICLE_CONTROLLER::User, Driver());
    car->Damage(Shot(50.0f), HitData());
    EXPECT_FLOAT_EQ(car->vehicleData.health, c.left) << (c.driven ? "driven" : "empty");
  }
}

TEST_F(VehicleFrameworkTest, SmokeAtTenFireAtFiveThenBurnsDownInFiveSeconds) {
  Car* car = AddCar();
  // Chosen so that the shots land exactly on the limits: 16 - 5 = 11, then 10 for smoke and 5 for
  // fire. Both limits are inclusive.
  car->vehicleData.health = 16.0f;
  car->Damage(Shot(5.0f), HitData());
  EXPECT_FALSE(car->vehicleData.damageEffect) << "11 left: no smoke yet";
  car->Damage(Shot(1.0f), HitData());
  ASSERT_TRUE(car->vehicleData.damageEffect);
  VehicleDamageEffect* effect = car->vehicleData.vehicleDamageEffect.get();
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->smoke);
  // The effect runs for a few steps, so that a fire starting too early would have time to show.
  Step(5);
  EXPECT_FALSE(effect->onFire) << "10 left: smoke only";

  car->Damage(Shot(5.0f), HitData());
  Step(1);
  EXPECT_TRUE(effect->onFire);
  EXPECT_TRUE(effect->fire);
  // 5 points at 1 a second: still there just before 5 s, a wreck just after.
  Ref<Car> burning(car);
  // The Ref above turns null when the car is destroyed, where the plain pointer would dangle.
  // Counting the step before, the checks come after 241 and 261 steps, which at 0.02 s each are
  // 4.82 s and 5.22 s.
  Step(240);
  EXPECT_TRUE(reports.empty());
  Step(20);
  EXPECT_EQ(burning.get(), nullptr) << "the wreck's root is gone";
  EXPECT_EQ(reports, std::vector<std::string>{"TrafficSedan:150"});
}

// A contact handed to the vehicle as physics would hand it.
struct Contact {
  GameObject* other;
  Vector3 relativeVelocity;
  ContactPoint point;
  Collision collision;
  Contact(GameObject* o, Vector3 v) : other(o), relativeVelocity(v) {
    point.point = o->transform()->position();
    // Points from the other object back at a car facing +z. A relative velocity of -20 along z
    // then lies fully along the normal, so the whole speed counts.
    point.normal = Vector3(0.0f, 0.0f, -1.0f);
    collision.gameObject = o;
    collision.transform = o->transform();
    collision.relativeVelocity = v;
    // The span points at this object's own member, so a Contact must not be copied or moved and
    // has to outlive the collision call.
    collision.contacts = std::span<const ContactPoint>(&point, 1);
  }
};

TEST_F(VehicleFrameworkTest, CollisionDamageByLayer) {
  // Head-on at 20 m/s with a 1300 kg car: 20 * 1.3 / 100 = 0.26 before the quarter.
  const float base = 20.0f * 1.3f / 100.0f;
  struct Case {
    const char* name;
    int layer;
    // The health the car itself should lose: 0.26 * 0.25 = 0.065 for things that hurt it, nothing
    // for the last case.
    float ownLoss;
  };
  const Case cases[] = {
      {"ground or wall", Layers::Default, base * 0.25f},
      {"crates and walls that break", gorsan::GameLayers::Destructibles, base * 0.25f},
      {"someone on the enemies layer who is no enemy", gorsan::GameLayers::Enemies, 0.0f},
  };
  float x = -60.0f;
  for (const Case& c : cases) {
    // x is raised before use, so the cars stand at -48, -36 and -24, clear of each other.
    Car* car = AddCar("TrafficSedan", {x += 12.0f, 0.05f, 0.0f});
    car->vehicleData.health = 80.0f;
    GameObject* other = world->CreateObject("Other");
    other->layer = c.layer;
    // The object has no collider and no step is run, so the contact handed over below is the sole
    // source of damage.
    other->transform()->set_position(car->transform()->position() + Vector3(0, 0.5f, 2.5f));
    Contact hit(other, {0.0f, 0.0f, -20.0f});
    car->OnCollisionEnter(hit.collision);
    EXPECT_NEAR(80.0f - car->vehicleData.health, c.ownLoss, 1e-4f) << c.name;
  }

  // Two vehicles: the other one takes the whole amount, this one a quarter.
  Car* a = AddCar("TrafficSedan", {40.0f, 0.05f, 0.0f});
  Car* b = AddCar("TrafficSedan", {40.0f, 0.05f, 6.0f});
  a->vehicleData.health = b->vehicleData.health = 80.0f;
  // The contact names the other car's body and not its root, so the handler has to find the
  // Vehicle from the body.
  Contact crash(b->vehicle.get(), {0.0f, 0.0f, -20.0f});
  // The contact is given to one car alone. The other one's loss has to come out of this same call.
  a->OnCollisionEnter(crash.collision);
  EXPECT_NEAR(80.0f - b->vehicleData.health, base, 1e-4f);
  EXPECT_NEAR(80.0f - a->vehicleData.health, base * 0.25f, 1e-4f);
}

TEST_F(VehicleFrameworkTest, WaterDestroysWhateverTheHealth) {
  Car* car = AddCar();
  // Far more than a sedan's normal health, so that a merely large amount of damage would not pass
  // for the water rule.
  car->vehicleData.health = 10000.0f;
  GameObject* pond = world->CreateObject("Pond");
  auto* dry = pond->AddComponent<BoxCollider>();
  car->OnTriggerEnter(dry);
  EXPECT_FALSE(car->vehicleData.destroyed) << "a trigger that is not water";
  // The same collider is used again with nothing but its layer changed, so the layer alone
  // decides.
  pond->layer = gorsan::GameLayers::Water;
  car->OnTriggerEnter(dry);
  EXPECT_TRUE(car->vehicleData.destroyed);
}

TEST_F(VehicleFrameworkTest, AWreckReportsOnceAndLeavesItsBodyAsDebris) {
  Car* car = AddCar();
  // Refs show what became of each object after the step: the root has to be gone, while the body
  // lives on.
  Ref<GameObject> root(car->gameObject());
  Ref<GameObject> body(car->vehicle.get());
  GameObject* pond = world->CreateObject("Pond");
  pond->layer = gorsan::GameLayers::Water;
  auto* water = pond->AddComponent<BoxCollider>();
  // Water, a collapse and a shot in the same step.
  car->OnTriggerEnter(water);
  car->Kill();
  car->Damage(Shot(500.0f), HitData());
  EXPECT_EQ(reports, std::vector<std::string>{"TrafficSedan:150"});
  // The wreck leaves the manager's list at once, before its objects are removed by the next step.
  EXPECT_TRUE(VehicleManager::vehicles.empty());
  Step(1);
  EXPECT_EQ(root.get(), nullptr);
  ASSERT_NE(body.get(), nullptr);
  // The body has been moved out of the destroyed root, under the object that gathers debris. Left
  // under the root it would have gone with it.
  ASSERT_NE(body->transform()->parent(), nullptr);
  EXPECT_EQ(body->transform()->parent()->gameObject()->name, "Debris");
  EXPECT_NE(body->GetComponent<Rigidbody>(), nullptr);
}

TEST_F(VehicleFrameworkTest, EnterHidesTheDriverAndExitPutsHimOnTopFacingTheCar) {
  Car* car = AddCar("TrafficSedan", {5.0f, 0.05f, 3.0f});
  // A yaw other than zero, so that a driver left facing along +z would fail the check at the end.
  car->transform()->set_rotation(Quat::Euler(Vector3(0.0f, 30.0f, 0.0f)));
  // Gives the camera a known setting before the car takes it over, so that there is something to
  // go back to on leaving.
  CameraManager::UpdateSettings("Gorsan");
  GameObject* driver = Driver();
  ASSERT_TRUE(car->EnterVehicle(VEHICLE_CONTROLLER::User, driver));
  EXPECT_FALSE(driver->activeSelf());
  EXPECT_TRUE(car->vehicleInUseData.inUse);
  EXPECT_EQ(CameraManager::activeCameraData()->settings, "TrafficSedan");
  EXPECT_EQ(car->vehicleInUseData.previousCameraSetting, "Gorsan");

  Step(2);
  // Drops what was logged while entering and driving, so that the check below covers the exit
  // alone.
  log.Clear();
  car->ExitVehicle();
  EXPECT_TRUE(driver->activeSelf());
  EXPECT_FALSE(car->vehicleInUseData.inUse);
  EXPECT_EQ(car->controller->type, "Empty");
  EXPECT_EQ(CameraManager::activeCameraData()->settings, "Gorsan");
  EXPECT_FALSE(log.Contains("no target named")) << "the camera is back on the driver";
  GameObject* body = car->vehicle.get();
  // The height comes from the mesh bounds, which include the car's rotation. A body 1.5 m high
  // would put the driver 1.6 m above its position.
  const float height = body->GetComponent<MeshRenderer>()->bounds().size().y;
  const Vector3 expected = body->transform()->position() + Vector3(0.0f, height + 0.1f, 0.0f);
  EXPECT_LT(Vec3::Distance(driver->transform()->position(), expected), 1e-3f);
  // Compared as a wrapped difference, so 359.99 and 0 degrees count as equal.
  EXPECT_NEAR(Mathf::DeltaAngle(driver->transform()->eulerAngles().y, body->transform()->eulerAngles().y), 0.0f, 0.01f);
  EXPECT_NEAR(driver->transform()->eulerAngles().x, 0.0f, 0.01f);
}

TEST_F(VehicleFrameworkTest, AMissingCameraSettingFallsBackToDefault) {
  Car* car = AddCar();
  // Changed before entering, because that is when the vehicle's camera setting is applied.
  car->vehicleData.cameraSetting = "NoSuchView";
  ASSERT_TRUE(car->EnterVehicle(VEHICLE_CONTROLLER::User, Driver()));
  EXPECT_EQ(CameraManager::activeCameraData()->settings, "Default");
}

TEST_F(VehicleFrameworkTest, ADrivenVehicleFallingOutOfTheWorldComesBack) {
  std::vector<std::string> fades;
  VehicleLinks::fade = [&fades](const std::string& name) { fades.push_back(name); };
  Car* driven = AddCar("TrafficSedan", {20.0f, 0.05f, 0.0f});
  Car* empty = AddCar("TrafficSedan", {-20.0f, 0.05f, 0.0f});
  driven->EnterVehicle(VEHICLE_CONTROLLER::User, Driver());
  // Both cars are put at the same depth, so being in use is what tells them apart.
  driven->transform()->set_position({20.0f, -25.5f, 0.0f});
  empty->transform()->set_position({-20.0f, -25.5f, 0.0f});
  Step(1);
  // The driven car returns to where it was entered, with 0.2 m allowed for settling during the
  // step.
  EXPECT_LT(Vec3::Distance(driven->transform()->position(), Vector3(20.0f, 0.05f, 0.0f)), 0.2f);
  EXPECT_LT(empty->transform()->position().y, -25.0f);
  // Exactly one flash: the empty car falls on without one.
  EXPECT_EQ(fades, std::vector<std::string>{"FadeWhiteFlash"});
}

TEST_F(VehicleFrameworkTest, AdoptsOnlyChildrenNamedAfterVehicleTypes) {
  GameObject* group = world->CreateObject("Units");
  // All three children are the same taxi prefab under different names, so the name alone decides
  // which one is adopted.
  for (const char* name : {"Car", "Lamppost_Prefab", "TrafficTaxi_Prefab"}) {
    GameObject* child = Loader::LoadSceneObject("Vehicles/TrafficTaxi_Prefab");
    child->name = name;
    child->transform()->SetParent(group->transform(), false);
  }
  // With creation off, even the well named child is passed over. The group stays as it is, so the
  // same call can adopt it once the flag is back on.
  GameData::createVehicles = false;
  VehicleManager::AddVehiclesFromChildren(group, VEHICLE_CONTROLLER::Empty);
  EXPECT_TRUE(VehicleManager::vehicles.empty());
  GameData::createVehicles = true;
  VehicleManager::AddVehiclesFromChildren(group, VEHICLE_CONTROLLER::Empty);
  ASSERT_EQ(VehicleManager::vehicles.size(), 1u);
  EXPECT_EQ(VehicleManager::vehicles[0]->name, "TrafficTaxi_Prefab");
  EXPECT_EQ(VehicleManager::vehicleCounter, 1);
}

TEST_F(VehicleFrameworkTest, OnlyTheEnemysUnitsCountWhenDestroyed) {
  // The same tank parked for the hero and placed for the enemy: only the enemy's is a kill.
  auto place = [&](const char* group, const char* type, float x) {
    // Reuses a group that already exists, so the tank and the turret of "PlayerUnitsMain" end up
    // under one parent.
    GameObject* holder = world->Find(group) ? world->Find(group) : world->CreateObject(group);
    GameObject* v = Loader::LoadSceneObject(std::string("Vehicles/") + type + "_Prefab");
    v->name = std::string(type) + "_Prefab";
    v->transform()->SetParent(holder->transform(), false);
    v->transform()->set_position(Vector3(x, 0.05f, 0.0f));
    return holder;
  };
  place("PlayerUnitsMain", "Tank", -20.0f);
  place("PlayerUnitsMain", "Turret", -30.0f);
  Traffic::RegisterMissionVehicles(place("PlayerUnits", "Tank", -40.0f), false);
  Traffic::RegisterMissionVehicles(world->Find("PlayerUnitsMain"), false);
  // The enemy's tank is registered last, which puts it at the end of the manager's list. The check
  // on the reports relies on this order.
  Traffic::RegisterMissionVehicles(place("Units", "Tank", 20.0f), true);
  ASSERT_EQ(VehicleManager::vehicles.size(), 4u);
  std::vector<Vehicle*> all;
  // The vehicles are collected first because a wreck leaves the manager's list at once, which
  // would change the list while it is being walked.
  for (const Ref<GameObject>& go : VehicleManager::vehicles) all.push_back(go->GetComponent<Vehicle>());
  for (Vehicle* v : all) v->Damage(Shot(5000.0f), HitData());
  // The enemy tank's score can still be read here because no step has run since it was destroyed.
  EXPECT_EQ(reports, std::vector<std::string>{"Tank:" + std::to_string(all.back()->vehicleData.score)});
}

TEST_F(VehicleFrameworkTest, EffectTemplatesLoadWhateverTheCaseOfTheirSuffix) {
  for (const char* path : {"Effects/VehicleSmoke_prefab", "Effects/VehicleSmoke_Prefab", "Effects/VehicleFire_PREFAB"})
    EXPECT_NE(VehicleDamageEffect::LoadTemplate(path), nullptr) << path;
  // A template that does not exist gives null, so a caller has to check before making a copy.
  EXPECT_EQ(VehicleDamageEffect::LoadTemplate("Effects/NoSuchThing_prefab"), nullptr);
}

TEST_F(VehicleFrameworkTest, ClosestVehicle) {
  // Asked before any vehicle exists, the search gives null.
  EXPECT_EQ(VehicleManager::GetClosestVehicle(Vec3::zero), nullptr);
  Car* near = AddCar("TrafficSedan", {3.0f, 0.05f, 0.0f});
  AddCar("TrafficSedan", {30.0f, 0.05f, 0.0f});
  EXPECT_EQ(VehicleManager::GetClosestVehicle(Vec3::zero), near->gameObject());
  // The first point is half a metre to the side and one metre ahead of the car's origin, inside
  // the body. The second is 4 m ahead, past the nose.
  EXPECT_TRUE(VehicleManager::IsInBounds(near->vehicle.get(), {3.5f, 0.0f, 1.0f}));
  EXPECT_FALSE(VehicleManager::IsInBounds(near->vehicle.get(), {3.0f, 0.0f, 4.0f}));
}

}  // namespace
}  // namespace vehicles_test
