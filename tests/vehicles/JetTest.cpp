// The jet: where a jet made by name lifts off, its climb and patrol turns, the bombing run's
// rules and exits, the crash, mission 25's low flyer, and the hero's stick, missiles and aim.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/camera/CameraManager.h"
#include "game/combat/ProjectileManager.h"
#include "game/data/GameData.h"
#include "game/vehicles/jet/F22.h"
#include "game/vehicles/jet/F22AIController.h"
#include "game/vehicles/jet/F22UserController.h"
#include "tests/vehicles/AirFixture.h"

namespace vehicles_test {
namespace {

using namespace engine;
using namespace gorsan;

// Some tests let the world fly the jet with Step, others switch its controller off and call the
// controller's own methods, so that one call is one known frame.
class JetTest : public AirFixture {
 protected:
  // An AI jet worked by hand: the test calls its controller's steps.
  F22AIController* HandFlown(F22* jet) {
    // Switched off, the controller is not also run by the world's frames, and time passes for it
    // only when the test calls it. The jet must not be null; the result is null if its controller
    // is not the AI one.
    jet->allowInput = false;
    jet->controller->set_enabled(false);
    return dynamic_cast<F22AIController*>(jet->controller.get());
  }
  GameObject* Wall(Vector3 at) {
    GameObject* wall = world->CreateObject("Wall");
    wall->transform()->set_position(at);
    // The box is 2 deep, so its near face stands 1 before the given point.
    wall->AddComponent<BoxCollider>()->set_size({20.0f, 20.0f, 2.0f});
    return wall;
  }
};

TEST_F(JetTest, AJetMadeByNameLiftsOffFromWhereItStandsAndLevelsOutAtItsHeight) {
  hero->transform()->set_position({3000.0f, 0.0f, 3000.0f});  // far off: no run
  const Vector3 at{100.0f, 0.5f, -50.0f};
  F22* jet = Make<F22>("F22", VEHICLE_CONTROLLER::AI, at, 90.0f);  // facing east
  ASSERT_NE(jet, nullptr);
  const F22Data& d = jet->f22Data;
  const Vector3 raised = at + Vector3(0.0f, F22::SpawnRaise, 0.0f);
  // Facing east, ahead is +x, so the distance goes on x and z stays at -50. A start away from the
  // origin is what tells the two apart: measured from the origin, x would come out 100 short.
  const Vector3 liftOff = raised + Vector3(F22::LiftOffDistance, d.baseHeight, 0.0f);
  EXPECT_NEAR(Vec3::Distance(jet->transform()->position(), raised), 0.0f, 1e-3f);
  EXPECT_NEAR(Vec3::Distance(d.liftOffTarget, liftOff), 0.0f, 1e-2f) << "ahead of where it stands, not of the origin";
  ASSERT_TRUE(d.patrolObject);
  EXPECT_NEAR(Vec3::Distance(d.patrolObject->transform()->position(), liftOff), 0.0f, 1e-2f);

  auto* ai = dynamic_cast<F22AIController*>(jet->controller.get());
  ASSERT_NE(ai, nullptr);
  Step(50);
  const Vector3 p = jet->transform()->position();
  EXPECT_GT(p.x, raised.x + 30.0f);
  EXPECT_GT(p.y, raised.y + 20.0f) << "climbing towards its lift-off point";
  // At most 20 s of climbing; if that runs out, the assertion on PATROL below fails instead of the
  // loop hanging.
  for (int i = 0; i < 1000 && ai->state == F22AIController::State::LIFTOFF; ++i) Step(1);
  ASSERT_EQ(ai->state, F22AIController::State::PATROL);
  // The height is taken at the turret object, not at the jet's own transform.
  EXPECT_NEAR(d.turret->transform()->position().y, d.baseHeight, 1.5f);
  EXPECT_NEAR(Mathf::DeltaAngle(0.0f, jet->transform()->eulerAngles().x), 0.0f, 0.5f) << "levelled out";
}

TEST_F(JetTest, PatrolTurnsAboutADegreeA60thOfASecondAndTheMarkerCircles) {
  hero->transform()->set_position({3000.0f, 0.0f, 3000.0f});
  F22* jet = Make<F22>("F22", VEHICLE_CONTROLLER::AI, {0.0f, 0.5f, 0.0f});
  ASSERT_NE(jet, nullptr);
  F22AIController* ai = HandFlown(jet);
  ASSERT_NE(ai, nullptr);
  struct Case {
    float dt, degrees;
  };
  // The middle of the range turns at close to 60 degrees a second, so 0.02 s gives about 1.2. The
  // ends are limited: 0.001 s would give 0.06 but turns 0.2, and 0.5 s would give 30 but turns 10.
  for (const Case& c : {Case{1.0f / 60.0f, 0.998f}, Case{0.02f, 1.198f}, Case{0.001f, 0.2f}, Case{0.5f, 10.0f}}) {
    SCOPED_TRACE(c.dt);
    jet->transform()->set_rotation(Quat::identity);
    // RotatePlaneInCircle takes no argument and is called here without Step, so the frame time has
    // to be put into the field first.
    ai->deltaTime = c.dt;
    ai->rotateDirection = 1.0f;
    ai->RotatePlaneInCircle();
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, jet->transform()->eulerAngles().z), -30.0f, 0.1f) << "banked into the turn";
    // The bank is checked before this call and the yaw after it: ResetAngle takes the roll off but
    // must leave the turn in place.
    ai->ResetAngle();
    EXPECT_NEAR(jet->transform()->eulerAngles().y, c.degrees, 0.01f);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, jet->transform()->eulerAngles().z), 0.0f, 0.01f) << "the bank comes off again";
  }

  Transform* marker = jet->f22Data.patrolObject->transform();
  const float yaw0 = marker->eulerAngles().y;
  Vector3 last = marker->position();
  for (int i = 0; i < 50; ++i) {
    ai->Step(0.02f);
    // The marker covers 70 a second, which is 1.4 in each frame of 0.02 s.
    EXPECT_NEAR(Vec3::Distance(marker->position(), last), 70.0f * 0.02f, 1e-3f);
    last = marker->position();
  }
  // Fifty frames make one second. At 70 a second and 46.7 degrees a second the circle has a radius
  // of about 86. The turn stays well under 180 degrees, so DeltaAngle gives it whole and with its
  // sign.
  EXPECT_NEAR(Mathf::DeltaAngle(yaw0, marker->eulerAngles().y), -70.0f / 1.5f, 0.05f) << "about 46.7 degrees a second";
}

TEST_F(JetTest, ABombingRunDropsAtMostFourNearTheTargetAndAlwaysEnds) {
  struct Case {
    const char* name;
    float rof;
    int bombs;
    bool endsWithLastBomb;
  };
  // The release interval decides which exit is taken. At 0.35 s all four bombs go while the target
  // is near; at 1 s and 3 s the jet is past it after two bombs or one.
  for (const Case& c : {Case{"quick release", 0.35f, 4, true}, Case{"slow release", 1.0f, 2, false},
                        Case{"no time to drop", 3.0f, 1, false}}) {
    SCOPED_TRACE(c.name);
    hero->transform()->set_position({0.0f, 0.0f, 0.0f});
    F22* jet = Make<F22>("F22", VEHICLE_CONTROLLER::AI, {0.0f, 190.0f, -300.0f});
    ASSERT_NE(jet, nullptr);
    F22AIController* ai = HandFlown(jet);
    ASSERT_NE(ai, nullptr);
    // Set by hand after the jet is made, so the run starts from a known interval with no countdown
    // left over. PATROL with a target in range then needs a single step to become FIRE.
    jet->f22Data.rof = c.rof;
    jet->f22Data.currentRof = 0.0f;
    ai->state = F22AIController::State::PATROL;
    ai->targetInRange = true;
    ai->Step(0.02f);
    ASSERT_EQ(ai->state, F22AIController::State::FIRE) << "the hero is dead ahead";

    int bombs = 0, lastBombFrame = -1, endFrame = -1;
    float endDistance = 0.0f;
    // The counter is static and keeps counting from case to case, so only changes from its present
    // value mean a bomb.
    int counter = ProjectileManager::projectileCounter;
    for (int frame = 0; frame < 1000; ++frame) {
      ai->Step(0.02f);
      if (ProjectileManager::projectileCounter != counter) {
        counter = ProjectileManager::projectileCounter;
        ++bombs;
        lastBombFrame = frame;
        // Checked only on frames in which a bomb left, using the ground and target positions the
        // controller held in that frame.
        EXPECT_LT(Vec3::Distance(ai->groundPosition, ai->targetPosition), F22AIController::BombingRadius);
      }
      if (ai->state != F22AIController::State::FIRE) {
        endFrame = frame;
        endDistance = Vec3::Distance(jet->transform()->position(), ai->attackPosition);
        break;
      }
    }
    ASSERT_GE(endFrame, 0) << "the run ended";
    EXPECT_EQ(bombs, c.bombs);
    EXPECT_EQ(ai->state, F22AIController::State::PATROL);
    EXPECT_FALSE(ai->targetInRange);
    // The count is cleared on either exit, so the next run does not start with bombs already used
    // up.
    EXPECT_EQ(ai->fired, 0);
    if (c.endsWithLastBomb) {
      EXPECT_EQ(endFrame, lastBombFrame);
    } else {
      // The end is noticed once a frame, so the jet may overshoot the margin by one frame of
      // flight: 50 * 0.02 = 1, plus a little for rounding.
      EXPECT_NEAR(endDistance, ai->returnToPatrolDistance, 50.0f * 0.02f + 0.01f) << "past the target by the margin";
    }
    engine::Destroy(jet->gameObject());
    Step(1);
  }
}

TEST_F(JetTest, SomethingAheadOfTheNoseWrecksItExceptTheLowFlyersOfMission25) {
  struct Case {
    int mission;
    bool crashes;
  };
  for (const Case& c : {Case{1, true}, Case{F22AIController::Mission25, false}}) {
    SCOPED_TRACE(c.mission);
    // Set before the jet is made, because its height and its trigger collider are checked below
    // before the controller has taken a step.
    GameData::mission = c.mission;
    hero->transform()->set_position({3000.0f, 0.0f, 3000.0f});
    F22* jet = Make<F22>("F22", VEHICLE_CONTROLLER::AI, {0.0f, 40.0f, 0.0f});
    ASSERT_NE(jet, nullptr);
    F22AIController* ai = HandFlown(jet);
    ASSERT_NE(ai, nullptr);
    if (c.mission == F22AIController::Mission25) {
      EXPECT_GE(jet->f22Data.baseHeight, 80.0f);
      EXPECT_LE(jet->f22Data.baseHeight, 120.0f);
      EXPECT_TRUE(jet->f22Data.turret->GetComponent<Collider>()->isTrigger()) << "passes through what it meets";
    }
    ai->state = F22AIController::State::PATROL;
    // Banked, so a patrol step after the crash would show: it levels the wings first.
    jet->transform()->set_rotation(Quat::Euler(0.0f, 0.0f, 20.0f));
    // Its front face just beyond the end of the nose ray after this frame's metre of flight.
    GameObject* wall = Wall(jet->transform()->position() + Vector3(0.0f, 0.0f, 10.6f));
    // Gives the new wall a frame in the world before the controller looks ahead. The controller is
    // off, so this frame does not fly the jet.
    Step(1);
    // Kept to show that the surviving jet still has the very same marker, not a new one. After a
    // crash the pointer is not used.
    GameObject* marker = jet->f22Data.patrolObject.get();
    ai->Step(0.02f);
    EXPECT_EQ(jet->vehicleData.destroyed, c.crashes);
    if (c.crashes) {
      EXPECT_FALSE(jet->f22Data.patrolObject) << "the marker went with the jet";
      EXPECT_NEAR(Mathf::DeltaAngle(0.0f, jet->transform()->eulerAngles().z), 20.0f, 0.01f)
          << "nothing more happened in the frame of the crash";
    } else {
      EXPECT_EQ(jet->f22Data.patrolObject.get(), marker);
    }
    Step(1);
    engine::Destroy(wall);
    // Only the jet that survived is destroyed here; after the frame above, a wrecked one may
    // already be gone.
    if (!c.crashes) engine::Destroy(jet->gameObject());
    Step(1);
  }
}

class JetUserTest : public JetTest {
 protected:
  // Like HandFlown but for the hero: he has to get in first, since that brings the user controller
  // which is then switched off and returned.
  F22UserController* Piloted(F22* jet) {
    jet->EnterVehicle(VEHICLE_CONTROLLER::User, Driver());
    jet->controller->set_enabled(false);
    jet->allowInput = false;
    return dynamic_cast<F22UserController*>(jet->controller.get());
  }
};

TEST_F(JetUserTest, LettingGoOfTheStickFadesTheTurnByQuarters) {
  F22* jet = Make<F22>("F22", VEHICLE_CONTROLLER::Empty, {0.0f, 100.0f, 0.0f});
  ASSERT_NE(jet, nullptr);
  F22UserController* user = Piloted(jet);
  ASSERT_NE(user, nullptr);
  user->verAxis = -1.0f;
  user->verAxisAsBool = true;
  user->horAxis = 1.0f;
  user->horAxisAsBool = true;
  user->UserInput();
  EXPECT_EQ(user->rotY, -1.0f);
  EXPECT_EQ(user->rotX, -1.5f);
  // Only the flags are cleared; the axes keep their full values. The fade must therefore follow
  // the flags, and a leftover axis value must not feed the turn.
  user->verAxisAsBool = user->horAxisAsBool = false;
  user->UserInput();
  // Each call leaves a quarter of the turn: -1 goes to -0.25 and then -0.0625, -1.5 to -0.375 and
  // then -0.09375. UserInput gets no frame time, so the fade goes by calls.
  EXPECT_FLOAT_EQ(user->rotY, -0.25f);
  EXPECT_FLOAT_EQ(user->rotX, -1.5f / 4.0f);
  user->UserInput();
  EXPECT_FLOAT_EQ(user->rotY, -1.0f / 16.0f);
  EXPECT_FLOAT_EQ(user->rotX, -1.5f / 16.0f);
}

TEST_F(JetUserTest, MissilesLeaveAtOnceThenEveryRofFromTheFourAnchorsInTurnAndNeverLockOnTheJet) {
  F22* jet = Make<F22>("F22", VEHICLE_CONTROLLER::Empty, {0.0f, 100.0f, 0.0f});
  ASSERT_NE(jet, nullptr);
  F22UserController* user = Piloted(jet);
  ASSERT_NE(user, nullptr);
  const F22Data& d = jet->f22Data;
  ASSERT_GT(d.rof, 0.0f);

  // From behind and above, the view runs through the jet's own body.
  GameObject* camera = world->CreateObject("Camera");
  camera->transform()->set_position(jet->transform()->position() + Vector3(0.0f, 1.0f, -20.0f));
  camera->transform()->set_forward(Vec3::forward);
  // The missile target is sought along the view of this shared camera, so it must be set before
  // GetMissileTarget is asked.
  CameraManager::activeCamera = camera;
  EXPECT_EQ(user->GetMissileTarget(), nullptr) << "never its own jet";
  GameObject* crate = world->CreateObject("Crate");
  crate->transform()->set_position(jet->transform()->position() + Vector3(0.0f, 30.0f, 200.0f));
  crate->AddComponent<BoxCollider>()->set_size({10.0f, 10.0f, 10.0f});
  camera->transform()->set_forward(crate->transform()->position() - camera->transform()->position());
  // One frame in the world for the new crate before the view is tried against it.
  Step(1);
  EXPECT_EQ(user->GetMissileTarget(), crate);

  // A step with the trigger up comes before the press, so the press is a new one and its first
  // missile is due in frame 0 of the loop.
  user->primaryFire = false;
  user->Step(0.02f);
  user->primaryFire = true;
  std::vector<int> launchers;
  std::vector<float> times;
  int counter = ProjectileManager::projectileCounter;
  const float dt = 0.02f;
  // Four and a half intervals have room for shots at 0, 1, 2, 3 and 4 times rof. Each gap may run
  // up to a frame long, so only four are demanded below.
  for (int i = 0; i < int(4.5f * d.rof / dt); ++i) {
    user->Step(dt);
    if (ProjectileManager::projectileCounter != counter) {
      counter = ProjectileManager::projectileCounter;
      // Read after the shot, when the launcher has already moved on: the missile from anchor 1
      // leaves a 2 here.
      launchers.push_back(user->currentLauncher);
      times.push_back(float(i) * dt);
    }
  }
  ASSERT_GE(times.size(), 4u);
  EXPECT_EQ(times[0], 0.0f) << "the first missile leaves at once";
  for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], d.rof, dt + 1e-4f);
  // The launcher after each shot: anchors 1, 2, 3, 4, then 1 again.
  const std::vector<int> next = {2, 3, 4, 1, 2};
  // The index wraps after four shots, so a fifth, with i = 4, must leave launcher 2 just as the
  // first did.
  for (size_t i = 0; i < launchers.size(); ++i) EXPECT_EQ(launchers[i], next[i % 4]);
}

}  // namespace
}  // namespace vehicles_test
