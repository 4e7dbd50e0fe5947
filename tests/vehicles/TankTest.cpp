// Tanks: the tracked drive, the AI's turret turn, bursts and rests, the user's gun and aim, and
// the shell on its way to a target.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/camera/CameraManager.h"
#include "game/characters/EnemyLinks.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/projectiles/Rocket.h"
#include "game/data/Scripts.h"
#include "game/vehicles/VehicleLinks.h"
#include "game/vehicles/tanks/Tank.h"
#include "game/vehicles/tanks/TankAIController.h"
#include "game/vehicles/tanks/TankAim.h"
#include "game/vehicles/tanks/TankUserController.h"
#include "game/vehicles/turrets/TurretControllers.h"
#include "tests/vehicles/VehicleFixture.h"

namespace vehicles_test {
namespace {

using namespace engine;
using namespace gorsan;

class TankTest : public VehicleFixture {
 protected:
  TankTest() {
    Floor();
    hero = world->CreateObject("Hero");
    hero->transform()->set_position({0.0f, 0.0f, 500.0f});  // far away until a test places him
    EnemyLinks::targetData = [this](GameObject* asking) {
      TargetData t;
      if (!hero || !asking) return t;
      t.target = true;
      t.gameObject = hero;
      t.position = hero->transform()->position();
      t.distance = Vec3::Distance(t.position, asking->transform()->position());
      return t;
    };
  }
  ~TankTest() override { EnemyLinks::Reset(); }

  template <class T>
  T* Add(const std::string& type, VEHICLE_CONTROLLER controller = VEHICLE_CONTROLLER::Empty, Vector3 at = {}) {
    T* t = dynamic_cast<T*>(AddVehicle(type, at, controller));
    Step(25);  // down onto the tracks
    return t;
  }
  // A user controller worked by hand: the vehicle keeps it switched off so the inputs set here
  // are not overwritten by the input layer.
  template <class T>
  T* ManHand(TrackedVehicle* t) {
    t->EnterVehicle(VEHICLE_CONTROLLER::User, Driver());
    t->controller->set_enabled(false);
    t->allowInput = false;
    return dynamic_cast<T*>(t->controller.get());
  }
  // Holds the sticks for `seconds` of frames.
  void Drive(TrackedVehicle* t, float seconds, float throttle, float steer) {
    for (int i = 0; i < int(seconds / 0.02f + 0.5f); ++i) {
      t->controller->verAxis = throttle;
      t->controller->horAxis = steer;
      Step(1);
    }
  }
  GameObject* Camera(Vector3 at, Vector3 forward) {
    GameObject* c = world->CreateObject("Camera");
    c->transform()->set_position(at);
    c->transform()->set_forward(Vec3::Normalized(forward));
    CameraManager::activeCamera = c;
    return c;
  }
  static float Speed(TrackedVehicle* t) { return Vec3::Dot(t->rigidBody->velocity(), t->transform()->forward()); }
  static float YawError(GameObject* part, Vector3 target) {
    Vector3 to = target - part->transform()->position();
    to.y = 0.0f;
    Vector3 f = part->transform()->forward();
    f.y = 0.0f;
    return Vec3::Angle(f, to);
  }
  // Degrees above the horizon.
  static float Elevation(GameObject* part) { return std::asin(part->transform()->forward().y) * Mathf::Rad2Deg; }

  GameObject* hero = nullptr;
};

TEST_F(TankTest, RestsOnItsTracksDrivesAndTurnsOnTheSpotWithTheTreadsRunning) {
  Tank* tank = Add<Tank>("Tank");
  ASSERT_NE(tank, nullptr);
  ASSERT_EQ(tank->wheelList.size(), 8u) << "four road wheels a side";
  ASSERT_TRUE(tank->trackLeft && tank->trackRight);
  EXPECT_NE(tank->trackLeft.get(), tank->trackRight.get()) << "each track has its own material";
  EXPECT_EQ(tank->boundsObject.get(), tank->tankData.turret.get()) << "the hero climbs out onto the turret";
  ManHand<TankUserController>(tank);
  Step(50);
  EXPECT_FALSE(tank->rigidBody->isKinematic()) << "tracks never freeze";
  EXPECT_GT(Vec3::Dot(tank->transform()->up(), Vec3::up), 0.999f);
  EXPECT_NEAR(tank->transform()->position().y, 0.05f, 0.05f) << "on the tracks, not on the hull";
  EXPECT_LT(Vec3::Magnitude(tank->rigidBody->velocity()), 0.05f);
  // Left alone it stays where it stands: the hover springs must not let it creep away.
  const Vector3 parked = tank->transform()->position();
  Step(500);
  EXPECT_LT(Vec3::Distance(tank->transform()->position(), parked), 0.02f);

  const float v0 = tank->trackLeft->mainTextureOffset.y;
  Drive(tank, 4.0f, 1.0f, 0.0f);
  const float speed = Speed(tank);
  EXPECT_GT(speed, 0.6f * tank->carData.maxSpeed);
  EXPECT_LE(speed, tank->carData.maxSpeed + 0.5f);
  EXPECT_NE(tank->trackLeft->mainTextureOffset.y, v0) << "the treads run";
  EXPECT_FLOAT_EQ(tank->trackLeft->mainTextureOffset.y, tank->trackRight->mainTextureOffset.y) << "both alike ahead";

  // Off the throttle it rolls to a stop; then it turns on the spot, the treads against each other.
  Drive(tank, 4.0f, 0.0f, 0.0f);
  EXPECT_LT(std::fabs(Speed(tank)), 0.3f);
  const float yaw0 = tank->transform()->eulerAngles().y;
  const Vector3 at = tank->transform()->position();
  Drive(tank, 1.0f, 0.0f, 1.0f);
  const float turned = Mathf::DeltaAngle(yaw0, tank->transform()->eulerAngles().y);
  EXPECT_GT(turned, 20.0f) << "right stick turns right, standing";
  EXPECT_LT(turned, 120.0f);
  EXPECT_LT(Vec3::Distance(tank->transform()->position(), at), 1.0f) << "it pivots where it stands";
  // One frame of the turn: the treads run opposite ways.
  const float left0 = tank->trackLeft->mainTextureOffset.y, right0 = tank->trackRight->mainTextureOffset.y;
  Drive(tank, 0.02f, 0.0f, 1.0f);
  // The offsets repeat every 1: a step over the seam reads as the short way round.
  auto moved = [](float from, float to) { return (to - from) - std::round(to - from); };
  const float left = moved(left0, tank->trackLeft->mainTextureOffset.y);
  const float right = moved(right0, tank->trackRight->mainTextureOffset.y);
  EXPECT_LT(left * right, 0.0f) << left << " " << right;
}

TEST_F(TankTest, AITurnsTheTurretAtItsRateAndFiresOnlyOnceItIsOnTheHero) {
  Tank* tank = Add<Tank>("Tank", VEHICLE_CONTROLLER::AI);
  ASSERT_NE(tank, nullptr);
  auto* ai = dynamic_cast<TankAIController*>(tank->controller.get());
  ASSERT_NE(ai, nullptr);
  const TankData& d = tank->tankData;
  ASSERT_GT(d.aimSpeed, 0.0f);
  // Square off to the side, inside the range.
  hero->transform()->set_position({d.idleToAimRange * 0.6f, 0.0f, 0.0f});
  const Vector3 target = hero->transform()->position();
  const float dt = 0.02f;
  Step(1, dt);  // idle -> aim
  ASSERT_EQ(ai->state, TankAIController::State::AIM);
  const int before = ProjectileManager::projectileCounter;
  // Each frame the turret covers the share aimSpeed x frame time of what is left.
  float error = YawError(d.turret.get(), target);
  ASSERT_GT(error, 80.0f);
  for (int i = 0; i < 10; ++i) {
    Step(1, dt);
    const float now = YawError(d.turret.get(), target);
    EXPECT_NEAR(now, error * (1.0f - d.aimSpeed * dt), 0.6f) << "frame " << i;
    if (now > d.aimToFireAngle) { EXPECT_EQ(ProjectileManager::projectileCounter, before) << "not yet on the hero"; }
    error = now;
  }
  int frames = 0;
  while (ProjectileManager::projectileCounter == before && frames++ < 500) Step(1, dt);
  ASSERT_GT(ProjectileManager::projectileCounter, before) << "it fires once on the hero";
  EXPECT_LT(YawError(d.turret.get(), target), d.aimToFireAngle + 0.5f);
}

TEST_F(TankTest, AIBurstOfFiveThenRestsDrivingForwardFirstThenBackward) {
  Tank* tank = Add<Tank>("Tank", VEHICLE_CONTROLLER::AI);
  ASSERT_NE(tank, nullptr);
  auto* ai = dynamic_cast<TankAIController*>(tank->controller.get());
  ASSERT_NE(ai, nullptr);
  // Straight ahead, so the forward leg does not need to turn.
  hero->transform()->set_position({0.0f, 0.0f, tank->tankData.idleToAimRange * 0.7f});
  const Vector3 start = tank->transform()->position();
  int shots = 0, last = ProjectileManager::projectileCounter;
  float time = 0.0f;
  while (ai->state != TankAIController::State::COOLDOWN && time < 30.0f) {
    Step(1);
    time += 0.02f;
    if (ProjectileManager::projectileCounter != last) {
      last = ProjectileManager::projectileCounter;
      ++shots;
    }
  }
  ASSERT_EQ(ai->state, TankAIController::State::COOLDOWN);
  EXPECT_EQ(shots, TankAIController::BurstShots);
  // The first rest: 5 s forward, no shots.
  for (int i = 0; i < 240; ++i) Step(1);
  EXPECT_EQ(ai->state, TankAIController::State::COOLDOWN);
  EXPECT_EQ(ProjectileManager::projectileCounter, last) << "no shots while resting";
  const float ahead = Vec3::Dot(tank->transform()->position() - start, tank->transform()->forward());
  EXPECT_GT(ahead, 10.0f) << "it drove forward";
  for (int i = 0; i < 20; ++i) Step(1);
  EXPECT_NE(ai->state, TankAIController::State::COOLDOWN) << "after 5 s it aims again";
  EXPECT_EQ(ai->driveDirection, -1.0f);
  EXPECT_EQ(ai->driveTimer, 10.0f) << "the next rest backs off for 10 s";
}

struct NearCase {
  const char* type;
  float distance;
};

TEST_F(TankTest, AIHeroTooCloseIsNeverAimedAtNorShot) {
  for (const NearCase& c : {NearCase{"Tank", 7.0f}, NearCase{"MammothTank", 14.0f}}) {
    SCOPED_TRACE(c.type);
    auto* t = Add<TrackedVehicle>(c.type, VEHICLE_CONTROLLER::AI);
    ASSERT_NE(t, nullptr);
    hero->transform()->set_position(t->transform()->position() + Vector3(c.distance, 0.0f, 0.0f));
    const Quaternion rest = t->TurretObject()->transform()->localRotation();
    const int before = ProjectileManager::projectileCounter;
    Step(200);
    EXPECT_EQ(ProjectileManager::projectileCounter, before);
    EXPECT_LT(Quat::Angle(rest, t->TurretObject()->transform()->localRotation()), 0.01f) << "the turret stays";
    engine::Destroy(t->gameObject());
    hero->transform()->set_position({0.0f, 0.0f, 500.0f});
    Step(1);
  }
}

TEST_F(TankTest, MammothAICannonsFromTheSecondBarrelFirstThenGrenadesThenSixCannonShots) {
  auto* t = Add<MammothTank>("MammothTank", VEHICLE_CONTROLLER::AI);
  ASSERT_NE(t, nullptr);
  auto* ai = dynamic_cast<MammothTankAIController*>(t->controller.get());
  ASSERT_NE(ai, nullptr);
  hero->transform()->set_position({0.0f, 0.0f, t->mammothTankData.idleToAimRange * 0.6f});
  // Which weapon fired: the state the shot left from and the side it used.
  std::vector<std::string> shots;
  int last = ProjectileManager::projectileCounter;
  MammothTankAIController::State was = ai->state;
  for (int i = 0; i < 3000 && shots.size() < 17; ++i) {
    was = ai->state;
    Step(1);
    if (ProjectileManager::projectileCounter != last) {
      last = ProjectileManager::projectileCounter;
      const bool cannon = was == MammothTankAIController::State::FIRE1;
      shots.push_back(std::string(cannon ? "C" : "G") + (ai->currentWeaponSide == -1 ? (cannon ? "1" : "3") : (cannon ? "2" : "4")));
    }
  }
  const std::vector<std::string> expected{"C2", "C1", "C2", "C1", "C2", "G3", "G4", "G3", "G4", "G3", "G4",
                                          "C1", "C2", "C1", "C2", "C1", "C2"};
  EXPECT_EQ(shots, expected);
}

TEST_F(TankTest, UserFiresAtOnceOnAPressThenAtItsRateAndTheShellFliesFromTheMuzzle) {
  Tank* tank = Add<Tank>("Tank");
  ASSERT_NE(tank, nullptr);
  auto* user = ManHand<TankUserController>(tank);
  ASSERT_NE(user, nullptr);
  Camera(tank->transform()->position() + Vector3(0.0f, 4.0f, -9.0f), {0.0f, 0.0f, 1.0f});
  const float rof = tank->tankData.rof;
  user->Step(0.02f);
  const int start = ProjectileManager::projectileCounter;
  user->primaryFire = true;
  user->Step(0.02f);
  ASSERT_EQ(ProjectileManager::projectileCounter, start + 1) << "the first shot of a press is immediate";
  // The shell is a flying rocket leaving the muzzle along the barrel.
  std::vector<Rocket*> shells;
  world->FindObjectsOfType(shells);
  Rocket* shell = shells.empty() ? nullptr : shells.back();
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->projectileData.sender.get(), tank->gameObject());
  EXPECT_GT(Vec3::Dot(shell->projectileData.direction, tank->tankData.barrel->transform()->forward()), 0.999f);
  EXPECT_LT(Vec3::Distance(shell->projectileData.startPosition, tank->tankData.muzzleFlash1->transform()->position()),
            0.01f);
  for (int i = 0; i < int(3.0f * rof / 0.02f); ++i) user->Step(0.02f);
  EXPECT_NEAR(float(ProjectileManager::projectileCounter - start), 1.0f + 3.0f * rof / (rof + 0.02f), 1.0f);
  user->primaryFire = false;
  user->Step(0.02f);
  EXPECT_EQ(tank->tankData.currentRof, 0.0f) << "releasing resets the countdown";
}

TEST_F(TankTest, UserShellDestroysATurretAheadAndSparesTheTank) {
  Tank* tank = Add<Tank>("Tank");
  ASSERT_NE(tank, nullptr);
  auto* user = ManHand<TankUserController>(tank);
  ASSERT_NE(AddVehicle("Turret", {0.0f, 0.0f, 40.0f}), nullptr);
  std::vector<std::string> destroyed;
  VehicleLinks::processTarget = [&destroyed](const std::string& name, int) { destroyed.push_back(name); };
  const float health = tank->vehicleData.health;
  // The view over the tank, on the emplacement's head.
  Camera(tank->transform()->position() + Vector3(0.0f, 4.0f, -9.0f), Vector3(0.0f, 2.0f, 40.0f) - Vector3(0.0f, 4.0f, -9.0f));
  for (int i = 0; i < 400 && destroyed.empty(); ++i) {
    user->primaryFire = true;
    user->Step(0.02f);
    Step(1);
  }
  EXPECT_EQ(destroyed, std::vector<std::string>{"Turret"});
  EXPECT_EQ(tank->vehicleData.health, health);
}

TEST_F(TankTest, UserAimLiftsTheBarrelAtMostTwentyDegreesAndIgnoresTheOwnHull) {
  Tank* tank = Add<Tank>("Tank");
  ASSERT_NE(tank, nullptr);
  auto* user = ManHand<TankUserController>(tank);
  GameObject* barrel = tank->tankData.barrel.get();
  const Vector3 eye = tank->transform()->position() + Vector3(0.0f, 4.0f, -9.0f);
  GameObject* camera = Camera(eye, {0.0f, 1.0f, 1.0f});  // 45 degrees up, into the sky
  user->Step(0.02f);
  EXPECT_NEAR(Elevation(barrel), 20.0f, 0.5f);
  camera->transform()->set_forward(Vec3::Normalized({0.0f, 0.05f, 1.0f}));
  user->Step(0.02f);
  EXPECT_NEAR(Elevation(barrel), std::atan(0.05f) * Mathf::Rad2Deg, 1.0f) << "below the limit it follows the view";
  // Looking down onto the own hull: the point 1000 ahead instead.
  camera->transform()->set_forward(Vec3::Normalized(tank->transform()->position() + Vector3(0, 1.2f, 0) - eye));
  user->Step(0.02f);
  EXPECT_NEAR(Vec3::Distance(user->aimPoint, eye), 1000.0f, 0.1f);
}

struct LiftCase {
  float height;  // of the target above the ground, 30 m away
  float low, high;
};

TEST_F(TankTest, AIBarrelsLiftWithinTheirLimits) {
  // The limits are on the vertical share of the direction, laid on the turret's heading.
  const float lowest = std::atan(TankAim::BarrelLow) * Mathf::Rad2Deg;
  const float highest = std::atan(TankAim::BarrelHigh) * Mathf::Rad2Deg;
  const LiftCase cases[] = {{-15.0f, lowest - 1.0f, lowest + 1.0f},
                            {0.0f, -6.0f, 0.0f},
                            {10.0f, 8.0f, 20.0f},
                            {40.0f, highest - 1.0f, highest + 1.0f}};
  for (const char* type : {"Tank", "Turret"}) {
    SCOPED_TRACE(type);
    Vehicle* v = AddVehicle(type, {}, VEHICLE_CONTROLLER::AI);
    ASSERT_NE(v, nullptr);
    GameObject* barrel = nullptr;
    if (auto* t = dynamic_cast<Tank*>(v)) barrel = t->tankData.barrel.get();
    if (auto* t = dynamic_cast<TurretVehicle*>(v)) barrel = t->Record().barrel.get();
    ASSERT_NE(barrel, nullptr);
    for (const LiftCase& c : cases) {
      SCOPED_TRACE(c.height);
      hero->transform()->set_position({0.0f, c.height, 30.0f});
      Step(150);
      const float e = Elevation(barrel);
      EXPECT_GE(e, c.low);
      EXPECT_LE(e, c.high);
    }
    engine::Destroy(v->gameObject());
    Step(1);
  }
}

// The range's stand-ins for the mission's links go when the scene does: after a restart (and in
// whatever scene comes next) a wreck still drops its pick-ups and spawners.
class TankRangeScene : public VehicleFixture {};

TEST_F(TankRangeScene, LeavingItHandsTheLinksBackToTheGame) {
  for (int run = 0; run < 2; ++run) {
    world->LoadScene("TankRange");
    world->LoadPendingSceneNow();
    Step(2);
    ASSERT_TRUE(Scripts::gorsan) << "run " << run;
    EXPECT_TRUE(VehicleLinks::addPickUps) << "run " << run;
    EXPECT_TRUE(VehicleLinks::destroySpawners) << "run " << run;
  }
}

TEST_F(TankTest, AnEnemyFallenThroughTheGroundIsBackWhereItWasPlacedAndAWreckIsLeftToFall) {
  // An enemy's tank under the city could never be shot, and a mission counting it never won;
  // one parked and empty is left where it fell.
  struct FallCase {
    VEHICLE_CONTROLLER controller;
    bool wreck;
    bool back;
  };
  const Vector3 placed{10.0f, 0.0f, 10.0f};
  for (const FallCase& c : {FallCase{VEHICLE_CONTROLLER::AI, false, true}, FallCase{VEHICLE_CONTROLLER::Empty, false, false},
                            FallCase{VEHICLE_CONTROLLER::AI, true, false}}) {
    SCOPED_TRACE(int(c.controller) * 10 + int(c.wreck));
    Tank* tank = Add<Tank>("Tank", c.controller, placed);
    ASSERT_NE(tank, nullptr);
    tank->vehicleData.destroyed = c.wreck;
    tank->transform()->set_position({10.0f, Vehicle::RelocateHeight - 5.0f, 10.0f});
    tank->Update();
    EXPECT_EQ(tank->transform()->position().y > Vehicle::RelocateHeight, c.back);
    if (c.back) {
      EXPECT_LT(Vec3::Distance(tank->transform()->position(), placed), 0.01f);
    }
    engine::Destroy(tank->gameObject());
    Step(1);
  }
}

}  // namespace
}  // namespace vehicles_test
