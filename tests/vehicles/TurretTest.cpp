// Emplacements: the AI's aim, bursts and rest, the user's turning, firing and aim, and the wreck.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/camera/CameraManager.h"
#include "game/characters/EnemyLinks.h"
#include "game/combat/ProjectileManager.h"
#include "game/data/GameData.h"
#include "game/vehicles/VehicleLinks.h"
#include "game/vehicles/turrets/Turret.h"
#include "game/vehicles/turrets/TurretControllers.h"
#include "tests/vehicles/VehicleFixture.h"

namespace vehicles_test {
namespace {

using namespace engine;
using namespace gorsan;

// Sets every test here on a floor with a hero object and two hooks. The AI is steered by moving
// the hero, since targetData answers with his current position. Destroyed turrets leave a
// "name:score" string in reports.
class TurretTest : public VehicleFixture {
 protected:
  TurretTest() {
    Floor();
    hero = world->CreateObject("Hero");
    // A missing hero or asker gets the TargetData back as constructed, with nothing filled in.
    // Position and distance are worked out on each call, so a hero moved between steps counts from
    // the next request on.
    EnemyLinks::targetData = [this](GameObject* asking) {
      TargetData t;
      if (!hero || !asking) return t;
      t.target = true;
      t.gameObject = hero;
      t.position = hero->transform()->position();
      t.distance = Vec3::Distance(t.position, asking->transform()->position());
      return t;
    };
    VehicleLinks::processTarget = [this](const std::string& name, int score) {
      reports.push_back(name + ":" + std::to_string(score));
    };
  }
  // The targetData hook captures this, so the links are reset while the fixture is being torn
  // down.
  ~TurretTest() override { EnemyLinks::Reset(); }

  // Gives null both when no vehicle was made and when the type is not a turret, so callers assert
  // on the result before using it.
  TurretVehicle* AddTurret(const std::string& type, VEHICLE_CONTROLLER controller) {
    return dynamic_cast<TurretVehicle*>(AddVehicle(type, {0.0f, 0.0f, 0.0f}, controller));
  }
  // A user controller worked by hand: the vehicle keeps it switched off so the inputs set here
  // are not overwritten by the input layer.
  TurretUserControllerBase* ManHand(TurretVehicle* t) {
    t->AddController(VEHICLE_CONTROLLER::User);
    t->allowInput = false;
    return dynamic_cast<TurretUserControllerBase*>(t->controller.get());
  }
  // Also becomes the active camera. Tests keep the returned object and turn it to change what Aim
  // and GetTarget find.
  GameObject* Camera(Vector3 at, Vector3 forward) {
    GameObject* c = world->CreateObject("Camera");
    c->transform()->set_position(at);
    c->transform()->set_forward(forward);
    CameraManager::activeCamera = c;
    return c;
  }
  // The box is centred on the point, so a crate at z = 30 has its near face at z = 29.
  GameObject* Crate(const std::string& name, Vector3 at) {
    GameObject* box = world->CreateObject(name);
    box->transform()->set_position(at);
    box->AddComponent<BoxCollider>()->set_size({2.0f, 2.0f, 2.0f});
    return box;
  }
  // Both directions are flattened onto the ground before the angle is taken, so a height
  // difference between head and target does not count. The result is in degrees without a sign: a
  // head facing +z with its target along +x gives 90.
  static float HeadYawError(TurretVehicle* t, Vector3 target) {
    Transform* head = t->Record().turret->transform();
    Vector3 to = target - head->position();
    to.y = 0.0f;
    Vector3 f = head->forward();
    f.y = 0.0f;
    return Vec3::Angle(f, to);
  }

  GameObject* hero = nullptr;
  std::vector<std::string> reports;
};

// The burst length and the least rest in seconds expected of a type. Fire rate and angles are read
// from the turret's own record instead.
struct BurstCase {
  const char* type;
  int burst;
  float rest;
};

TEST_F(TurretTest, AITurnsToTheHeroAndFiresBurstsFromAlternatingMuzzlesThenRests) {
  for (const BurstCase& c : {BurstCase{"Turret", 6, 1.0f}, BurstCase{"MissileTurret", 8, 2.0f}}) {
    SCOPED_TRACE(c.type);
    TurretVehicle* t = AddTurret(c.type, VEHICLE_CONTROLLER::AI);
    ASSERT_NE(t, nullptr);
    auto* ai = dynamic_cast<TurretAIControllerBase*>(t->controller.get());
    ASSERT_NE(ai, nullptr);
    const TurretData& d = t->Record();
    ASSERT_TRUE(d.turret && d.barrel && d.muzzleFlash1 && d.muzzleFlash2);
    // rof serves below as the seconds between shots. At zero the lower bound on the gap would hold
    // for whatever the turret did.
    ASSERT_GT(d.rof, 0.0f);
    // Off to the side, well inside the range.
    hero->transform()->set_position({d.idleToAimRange * 0.5f, 0.0f, 2.0f});
    const Vector3 target = hero->transform()->position();

    std::vector<float> shotTimes;
    std::vector<int> barrels;
    float now = 0.0f;
    const float dt = 0.02f;
    // A shot is noticed as a change of this shared counter, so its value is taken before the first
    // step. Two projectiles in one step would be noted as one shot.
    int last = ProjectileManager::projectileCounter;
    // Runs until one shot beyond the burst, 7 for "Turret" and 9 for "MissileTurret". The limit of
    // 12 s, 600 steps, keeps a turret that never fires from looping forever, and the count
    // asserted afterwards reports it.
    while (now < 12.0f && int(shotTimes.size()) < c.burst + 1) {
      Step(1, dt);
      now += dt;
      if (ProjectileManager::projectileCounter != last) {
        last = ProjectileManager::projectileCounter;
        // The head, not the barrel, decides: it is on the hero when a shot leaves.
        EXPECT_LT(HeadYawError(t, target), d.aimToFireAngle + 1.0f);
        shotTimes.push_back(now);
        barrels.push_back(ai->currentBarrel);
      }
    }
    ASSERT_EQ(int(shotTimes.size()), c.burst + 1) << "a burst and the first shot of the next";
    // The AI flips currentBarrel between 1 and -1, while the user controller's value counts up
    // with the shots.
    for (int i = 0; i < c.burst; ++i) EXPECT_EQ(barrels[size_t(i)], i % 2 == 0 ? 1 : -1) << "muzzle 1, 2, 1, 2 ...";
    for (int i = 1; i < c.burst; ++i) {
      const float gap = shotTimes[size_t(i)] - shotTimes[size_t(i - 1)];
      // Shots can leave only on a step, so a gap may run up to three steps, 0.06 s, over rof. The
      // small allowance below rof covers rounding from adding up dt.
      EXPECT_GE(gap, d.rof - 1e-4f);
      EXPECT_LE(gap, d.rof + 3 * dt);
    }
    // Compares the last shot of the burst with the first of the next, which for a burst of 6 are
    // entries 5 and 6.
    EXPECT_GE(shotTimes[size_t(c.burst)] - shotTimes[size_t(c.burst - 1)], c.rest) << "the rest after a burst";
    engine::Destroy(t->gameObject());
    // Gives the removal a step to go through before the next type is placed at the same point.
    Step(1);
  }
}

TEST_F(TurretTest, AIOutOfRangeStaysIdleAndHoldsFire) {
  TurretVehicle* t = AddTurret("Turret", VEHICLE_CONTROLLER::AI);
  ASSERT_NE(t, nullptr);
  hero->transform()->set_position({t->Record().idleToAimRange + 20.0f, 0.0f, 0.0f});
  const Quaternion rest = t->Record().turret->transform()->rotation();
  const int before = ProjectileManager::projectileCounter;
  Step(150);
  auto* ai = dynamic_cast<TurretAIControllerBase*>(t->controller.get());
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(ai->state, TurretAIControllerBase::State::IDLE);
  EXPECT_EQ(ProjectileManager::projectileCounter, before);
  // The head must not have turned at all while idle, not merely have held its fire.
  EXPECT_LT(Quat::Angle(rest, t->Record().turret->transform()->rotation()), 0.01f);

  // Walking into range starts the aim; leaving it again goes back to idle.
  hero->transform()->set_position({t->Record().idleToAimRange - 5.0f, 0.0f, 0.0f});
  Step(2);
  EXPECT_EQ(ai->state, TurretAIControllerBase::State::AIM);
  // Just 5 beyond the range has to end the aim, so a leaving margin that wide would fail here.
  hero->transform()->set_position({t->Record().idleToAimRange + 5.0f, 0.0f, 0.0f});
  Step(2);
  EXPECT_EQ(ai->state, TurretAIControllerBase::State::IDLE);
}

TEST_F(TurretTest, UserTurnsTheEmplacementWithTheLookInput) {
  for (bool mobile : {false, true}) {
    SCOPED_TRACE(mobile ? "phone" : "desktop");
    // Set before the controller is made, because continuesX is checked right after that without a
    // step in between.
    GameData::mobile = mobile;
    TurretVehicle* t = AddTurret("Turret", VEHICLE_CONTROLLER::Empty);
    ASSERT_NE(t, nullptr);
    TurretUserControllerBase* user = ManHand(t);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->continuesX, !mobile);
    const float yaw0 = t->transform()->eulerAngles().y;
    user->mouseX = 0.0f;
    // One step with the look centred, so the turning measured below starts from rest.
    user->Step(0.02f);
    user->mouseX = 0.5f;
    for (int i = 0; i < 10; ++i) user->Step(0.02f);
    // DeltaAngle takes the short way round, so a turn across 360 degrees still reads correctly as
    // long as it stays under half a circle.
    const float turned = Mathf::DeltaAngle(yaw0, t->transform()->eulerAngles().y);
    // On desktop each of the ten steps adds to the yaw, and the amount does not depend on dt: a
    // sensitivity of 1 would give 50 degrees. On a phone the number of steps does not matter: a
    // maxAngle of 60 would give 30 degrees.
    if (!mobile)
      EXPECT_NEAR(turned, 10 * 0.5f * GameData::mouseSensitivity * 10.0f, 0.5f) << "keeps turning while held";
    else
      EXPECT_NEAR(turned, 0.5f * user->maxAngle, 0.5f) << "a stick deflection is an angle off the stored yaw";
    // Letting go must keep the yaw reached. On a phone this means the angle does not spring back
    // to yaw0 with the stick.
    user->mouseX = 0.0f;
    user->Step(0.02f);
    EXPECT_NEAR(Mathf::DeltaAngle(t->transform()->eulerAngles().y, yaw0 + turned), 0.0f, 0.5f) << "stays put on release";
    engine::Destroy(t->gameObject());
    Step(1);
  }
}

TEST_F(TurretTest, UserFiresAtOnceOnAPressThenAtItsRateFromAlternatingMuzzles) {
  TurretVehicle* t = AddTurret("Turret", VEHICLE_CONTROLLER::Empty);
  ASSERT_NE(t, nullptr);
  TurretUserControllerBase* user = ManHand(t);
  ASSERT_NE(user, nullptr);
  const float rof = t->Record().rof;
  user->Step(0.02f);  // manned, trigger not yet pulled
  const int start = ProjectileManager::projectileCounter;
  user->primaryFire = true;
  user->Step(0.02f);
  EXPECT_EQ(ProjectileManager::projectileCounter, start + 1) << "the first shot of a press is immediate";
  EXPECT_EQ(user->currentBarrel % 2, 1) << "and leaves the second barrel";
  for (int i = 0; i < 50; ++i) user->Step(0.02f);  // 1 s more
  const int shots = ProjectileManager::projectileCounter - start;
  // A shot waits for the first step after rof has passed, so up to 0.02 s is added to each
  // interval. With a rof of 0.2 this gives about 5.5, and 5 or 6 shots pass.
  EXPECT_NEAR(float(shots), 1.0f + 1.0f / (rof + 0.02f), 1.0f);
  // Holds only if the value starts at zero and goes up by one for each shot without wrapping.
  EXPECT_EQ(user->currentBarrel, shots);
  user->primaryFire = false;
  // The controller needs a step with the trigger released, or the next pull would look like the
  // old one still being held.
  user->Step(0.02f);
  user->primaryFire = true;
  const int before = ProjectileManager::projectileCounter;
  user->Step(0.02f);
  EXPECT_EQ(ProjectileManager::projectileCounter, before + 1) << "a new press fires at once again";
}

TEST_F(TurretTest, UserAimForgetsTheLastHitOnAMiss) {
  TurretVehicle* t = AddTurret("Turret", VEHICLE_CONTROLLER::Empty);
  ASSERT_NE(t, nullptr);
  // The cast also checks that this type is given the plain turret's own user controller.
  auto* user = dynamic_cast<TurretUserController*>(ManHand(t));
  ASSERT_NE(user, nullptr);
  // Over the emplacement's own head, as the turret's view is.
  Crate("Crate", {0.0f, 4.0f, 30.0f});
  // Level with the crate's centre and looking along +z, so the view meets its near face 35 m
  // ahead.
  GameObject* camera = Camera({0.0f, 4.0f, -6.0f}, Vec3::forward);
  Step(1);
  user->Aim();
  EXPECT_TRUE(user->hitData.result);
  // The barrel points at the crate.
  const Vector3 f = t->Record().barrel->transform()->forward();
  // A dot product of 0.98 allows about 11 degrees between the barrel and +z.
  EXPECT_GT(Vec3::Dot(f, Vec3::forward), 0.98f);
  // Climbs at about 73 degrees, passing more than 100 m over the crate, so nothing is in the way
  // and the earlier hit has to be cleared.
  camera->transform()->set_forward(Vec3::Normalized({0.0f, 1.0f, 0.3f}));
  user->Aim();
  EXPECT_FALSE(user->hitData.result) << "a shot into the sky must not land on the crate";
}

TEST_F(TurretTest, MissileUserNeverLocksOntoAnotherMissileTurret) {
  TurretVehicle* t = AddTurret("MissileTurret", VEHICLE_CONTROLLER::Empty);
  ASSERT_NE(t, nullptr);
  auto* user = dynamic_cast<MissileTurretUserController*>(ManHand(t));
  ASSERT_NE(user, nullptr);
  GameObject* crate = Crate("Crate", {-20.0f, 2.0f, 30.0f});
  // Mirrors the crate across the camera's line with the same size and distance, so the name is
  // what sets the two apart.
  Crate("EnemyMissileTurretPad", {20.0f, 2.0f, 30.0f});
  GameObject* camera = Camera({0.0f, 2.0f, -6.0f}, Vec3::Normalized({-20.0f, 0.0f, 36.0f}));
  Step(1);
  EXPECT_EQ(user->GetTarget(), crate);
  // Turning straight from the crate to the pad also shows that the earlier target is not kept.
  camera->transform()->set_forward(Vec3::Normalized({20.0f, 0.0f, 36.0f}));
  EXPECT_EQ(user->GetTarget(), nullptr);
}

TEST_F(TurretTest, AWreckedTurretReportsOnceAndStopsFiring) {
  TurretVehicle* t = AddTurret("Turret", VEHICLE_CONTROLLER::AI);
  ASSERT_NE(t, nullptr);
  hero->transform()->set_position({10.0f, 0.0f, 10.0f});
  const int score = t->vehicleData.score;
  ProjectileData shot;
  // One point above the health, so a single full hit uses it all up.
  shot.damage = t->vehicleData.health + 1.0f;
  HitData hit;
  // A second shot and a plain kill in the same step find the wreck already made.
  t->Damage(shot, hit);
  t->Damage(shot, hit);
  t->Kill();
  // Checked before any step, so the report has to come from the calls themselves.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], "Turret:" + std::to_string(score));
  // The counter belongs to the manager, so it can be read after the steps without touching the
  // turret, which may be gone by then.
  const int before = ProjectileManager::projectileCounter;
  Step(100);
  EXPECT_EQ(ProjectileManager::projectileCounter, before);
}

}  // namespace
}  // namespace vehicles_test
