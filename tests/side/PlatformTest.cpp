// The capsule controller, the platform players' jump and the moving platforms.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "game/side/platform/CustomController.h"
#include "game/side/platform/LayersManager.h"
#include "game/side/platform/PlatformMover.h"
#include "game/side/platform/PlayerMachine.h"
#include "game/side/platform/ColDetector.h"
#include "tests/side/SideFixture.h"

using namespace engine;
using namespace gorsan;

namespace {

class Platform : public gorsan_test::SideFixture {
 protected:
  // The layer set-up is static, so it is reset before each test builds its world.
  Platform() { LayersManager::Reset(); }
  // A capsule of radius 0.5 and height 2 standing with its feet at `at`, on the player layer.
  CustomController* Capsule(Vector3 at) {
    GameObject* go = world->CreateObject("Player");
    go->layer = 9;
    go->transform()->set_position(at);
    auto* c = go->AddComponent<CapsuleCollider>();
    // With the centre 1 above the origin, a capsule of height 2 has its feet exactly at the
    // object's position, so the tests can read the position as the height of the feet.
    c->set_center({0, 1, 0});
    auto* cc = go->AddComponent<CustomController>();
    // The fixed step lets the controller run once, so the capsule may already have been moved when
    // the test gets it.
    Fixed(1);
    return cc;
  }
  Vector3 Pos(CustomController* c) { return c->transform()->position(); }
};

TEST_F(Platform, PushBackMovesTheCapsuleOutOfAWall) {
  Box({0, 1, 0}, {10, 0.1f, 10});  // floor with its top at 1.05
  Box({1.0f, 2.0f, 0}, {1, 4, 4});  // wall face at x = 0.5
  // At x = 0.2 the capsule reaches x = 0.7, which is 0.2 inside the wall, so it has to be pushed
  // back to x = 0.
  CustomController* c = Capsule({0.2f, 1.05f, 0});
  Fixed(1);
  // With clamping off, a change in position can only come from the push out of the wall.
  c->DisableClamping();
  c->CollideWithWorld();
  // The spheres of radius 0.5 end touching the wall face.
  EXPECT_NEAR(Pos(c).x, 0.0f, 0.02f);
  EXPECT_NEAR(Pos(c).y, 1.05f, 0.02f);
}

TEST_F(Platform, ClampingKeepsTheCapsuleOnTheGroundGoingDownASteps) {
  Box({0, -0.5f, 0}, {10, 1, 10});       // lower step, top at 0
  Box({0, -0.25f + 0.25f, -3.0f}, {10, 0.5f, 2});  // upper step behind, top at 0.25
  CustomController* c = Capsule({0, 0.3f, 0});   // just walked off the upper step
  // The tolerance of 0.5 is larger than the drop of at most 0.3, so the capsule still counts as
  // grounded and clamping may pull it down.
  EXPECT_TRUE(c->IsGrounded(0.5f));
  c->CollideWithWorld();
  EXPECT_NEAR(Pos(c).y, 0.0f, 0.01f);
  c->DisableClamping();
  // The capsule is lifted again because the clamped call above has already set it on the lower
  // step.
  c->transform()->set_position({0, 0.3f, 0});
  c->CollideWithWorld();
  EXPECT_NEAR(Pos(c).y, 0.3f, 1e-4f) << "without clamping it stays in the air";
  // The gap is 0.3, far more than the 0.01 allowed here, so the same spot that was grounded with a
  // wide tolerance is not with a narrow one.
  EXPECT_FALSE(c->IsGrounded(0.01f));
}

TEST_F(Platform, TheSlopeLimitUndoesWalkingUpASteepSlopeButNotDown) {
  CustomController* c = Capsule({0, 0, 0});
  struct Case {
    float angle;  // of the ground, rising towards +z
    float dz;     // the owner's move along the slope
    // The limit lies somewhere from 45 up to 70 degrees: the climb at 45 is kept and the one at 70
    // is taken back.
    bool undone;
  } cases[] = {{70, +0.2f, true}, {70, -0.2f, false}, {45, +0.2f, false}};
  for (const Case& k : cases) {
    const float a = k.angle * Mathf::Deg2Rad;
    // The normal is straight up tilted by the angle towards -z, which makes the ground rise
    // towards +z. At 70 degrees it is about 0, 0.34, -0.94.
    c->_currentGround.SetGround({0, 0, 0}, {0, std::cos(a), -std::sin(a)}, 0.0f, true);
    // This is where the step began and where an undone move must end, so it has to be set before
    // SlopeLimit is called.
    c->initialPosition = {0, 0, 0};
    // The move follows the surface: a dz of 0.2 at 70 degrees climbs about 0.55, and a negative dz
    // goes down the same line.
    const Vector3 moved = Vector3(0, std::tan(a), 1) * k.dz;
    c->transform()->set_position(moved);
    EXPECT_EQ(c->SlopeLimit(), k.undone) << k.angle << " " << k.dz;
    if (k.undone)
      EXPECT_LT(Vec3::Magnitude(Pos(c)), 0.01f);
    else
      EXPECT_EQ(Pos(c), moved);
  }
}

TEST_F(Platform, AWallUnderTheFeetNeverSendsTheCapsuleToInfinity) {
  // A hit whose normal lies flat would divide by cos 90.
  CustomController* c = Capsule({0, 5, 0});
  RaycastHit hit;
  hit.point = {0.5f, 5.5f, 0};
  // The normal points straight sideways, as from a wall, so the ground's tilt is 90 degrees.
  hit.normal = {-1, 0, 0};
  CustomController::GroundHit g = c->SimulateSphereCast(hit, 0.475f, {0, 5.5f, 0}, 0.5f);
  EXPECT_FALSE(g.isValid);
  c->_currentGround = g;
  // Clamping to ground marked invalid must do nothing, so the feet stay at 5.
  c->ClampToGround();
  EXPECT_TRUE(std::isfinite(Pos(c).y));
  EXPECT_FLOAT_EQ(Pos(c).y, 5.0f);
  // And standing on flat ground, the probe down the slope has no direction and is skipped.
  Box({0, -0.5f, 0}, {10, 1, 10});
  c->transform()->set_position({0, 0.2f, 0});
  c->CollideWithWorld();
  EXPECT_NEAR(Pos(c).y, 0.0f, 0.01f);
  // On level ground there is no downhill direction to probe in, so the flush ground stays invalid
  // while the normal clamp still sets the feet at 0.
  EXPECT_FALSE(c->_flushGround.isValid);
}

TEST_F(Platform, TheJumpLeavesAtTheSpeedThatReachesJumpHeight) {
  // The speed is the square root of 2 x height x gravity: 2 x 3 x 25 = 150, whose root is 12.247.
  EXPECT_NEAR(PlatformPlayerMachine::CalculateJumpSpeed(3, 25), 12.247f, 0.001f);
  Box({0, -0.5f, 0}, {20, 1, 20});
  GameObject* go = world->CreateObject("Tarlek");
  go->layer = 9;
  go->AddComponent<CapsuleCollider>()->set_center({0, 1, 0});
  go->AddComponent<SuperPlayerInput>();
  go->AddComponent<CustomController>();
  auto* m = go->AddComponent<TarlekPlayerMachine>();
  Frame();
  Frame();
  EXPECT_EQ(m->state(), PlayerStates::Idle) << int(m->state());
  m->SetState(PlayerStates::Jump);
  // Entering the state sets the upward speed at once, before another frame has run.
  EXPECT_NEAR(m->moveDirection.y, 12.247f, 0.001f);
  float apex = 0.0f;
  for (int i = 0; i < 120; ++i) {  // past the apex at 0.49 s
    // The short frames keep the stepping error small. Half a step at take-off speed is about 0.03
    // here, within the 0.1 allowed, while frames of 0.02 s could miss by about 0.12.
    Frame(0.005f);
    apex = std::max(apex, go->transform()->position().y);
  }
  EXPECT_NEAR(apex, 3.0f, 0.1f);
  // The jump state lasts through the way down as well, so the loop ends on landing and the next
  // state is already Idle.
  for (int i = 0; i < 300 && m->state() == PlayerStates::Jump; ++i) Frame(0.005f);
  EXPECT_EQ(m->state(), PlayerStates::Idle) << "lands";
  EXPECT_NEAR(go->transform()->position().y, 0.0f, 0.05f);
}

TEST_F(Platform, WalkingDiagonallyIsNoFasterAndWalkingOffALedgeFalls) {
  Box({0, -0.5f, 0}, {6, 1, 40});  // the ledge ends at x = 3
  GameObject* go = world->CreateObject("Tarlek");
  go->layer = 9;
  go->AddComponent<CapsuleCollider>()->set_center({0, 1, 0});
  go->AddComponent<SuperPlayerInput>();
  go->AddComponent<CustomController>();
  auto* m = go->AddComponent<TarlekPlayerMachine>();
  Frame();
  Key(KeyCode::W, true);
  Key(KeyCode::D, true);
  for (int i = 0; i < 25; ++i) Frame();  // half a second: up to speed
  EXPECT_EQ(m->state(), PlayerStates::Walk);
  // Two keys added without normalising would give about 1.41 times WalkSpeed.
  EXPECT_NEAR(Vec3::Magnitude(m->moveDirection), m->WalkSpeed, 0.01f);
  for (int i = 0; i < 100 && m->state() == PlayerStates::Walk; ++i) Frame();
  EXPECT_EQ(m->state(), PlayerStates::Fall) << "off the edge";
  // The ledge is still underfoot until x = 3, so the fall must not begin before that.
  EXPECT_GT(go->transform()->position().x, 3.0f);
}

TEST_F(Platform, AJumpPadThrowsThePlayerUp) {
  Box({0, -0.5f, 0}, {20, 1, 20});
  // The pad covers x from 2.5 to 3.5, clear of the player, who starts at 0 and reaches only to
  // 0.5. As a trigger it does not block the way.
  GameObject* pad = Box({3, 0.5f, 0}, {1, 1, 1});
  pad->tag = "JumpPlatform";
  pad->GetComponent<BoxCollider>()->set_isTrigger(true);
  GameObject* go = world->CreateObject("Tarlek");
  go->layer = 9;
  go->AddComponent<CapsuleCollider>()->set_center({0, 1, 0});
  go->AddComponent<Rigidbody>()->set_isKinematic(true);
  go->AddComponent<SuperPlayerInput>();
  go->AddComponent<CustomController>();
  auto* m = go->AddComponent<TarlekPlayerMachine>();
  auto* detector = go->AddComponent<ColDetector>();
  Frame();
  EXPECT_EQ(m->state(), PlayerStates::Idle);
  go->transform()->set_position({3, 0, 0});  // onto the pad
  Frame();
  // The second frame gives the detected contact time to show in the player's state.
  Frame();
  EXPECT_TRUE(detector->inPlatform);
  EXPECT_EQ(m->state(), PlayerStates::Jump);
  EXPECT_GT(m->moveDirection.y, 10.0f);
}

TEST_F(Platform, EasingCurves) {
  // EaseIn starts at 2 to the power -10, about 0.00098, and not at 0. EaseInOut at 0.25 is half of
  // 2 to the power -5, which is 0.015625. A type outside the enum, such as 7, falls back to the
  // plain t.
  struct Case {
    MoverDetailsEasingType type;
    float t, value;
  } cases[] = {
      {MoverDetailsEasingType::Linear, 0.3f, 0.3f},       {MoverDetailsEasingType::EaseIn, 1.0f, 1.0f},
      {MoverDetailsEasingType::EaseIn, 0.0f, 0.0009765f}, {MoverDetailsEasingType::EaseInOut, 0.5f, 0.5f},
      {MoverDetailsEasingType::EaseInOut, 0.25f, 0.015625f}, {MoverDetailsEasingType::EaseOut, 0.25f, 0.015625f},
      {MoverDetailsEasingType(7), 0.4f, 0.4f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(PlatformMover::GetEasingFloat(c.type, c.t), c.value, 1e-5f) << int(c.type) << " at " << c.t;
}

TEST_F(Platform, APlatformIsHalfwayAfterHalfItsLegAndCarriesThePlayerStandingOnIt) {
  GameObject* plat = Box({0, -0.5f, 0}, {4, 1, 4});
  GameObject* target = world->CreateObject("Target");
  target->transform()->set_position({8, -0.5f, 0});
  // The platform is inactive while its mover is set up, so the mover first wakes with its target
  // and timing in place.
  plat->SetActive(false);
  auto* mover = plat->AddComponent<PlatformMover>();
  mover->targetTransform = target->transform();
  mover->details.start.timeToNextTargetTime = 2.0f;
  mover->details.start.easingToNextTarget = MoverDetailsEasingType::Linear;
  plat->SetActive(true);
  GameObject* go = world->CreateObject("Tarlek");
  go->layer = 9;
  go->AddComponent<CapsuleCollider>()->set_center({0, 1, 0});
  go->AddComponent<SuperPlayerInput>();
  go->AddComponent<CustomController>();
  go->AddComponent<TarlekPlayerMachine>();
  for (int i = 0; i < 50; ++i) Frame();
  // Fifty frames are 1 s, half of the 2 s leg, and linear easing puts the platform at half of 8.
  EXPECT_NEAR(plat->transform()->position().x, 4.0f, 0.05f);
  EXPECT_NEAR(go->transform()->position().x, 4.0f, 0.1f) << "the player rides along";
  for (int i = 0; i < 55; ++i) Frame();
  // At 105 frames, 2.1 s, the leg is over. The exact match shows that arrival sets the target
  // position rather than leaving the last step's remainder.
  EXPECT_FLOAT_EQ(plat->transform()->position().x, 8.0f) << "arrival places it exactly";
  EXPECT_NEAR(go->transform()->position().x, 8.0f, 0.1f);
  // The platform's top lies at 0 for the whole ride, so the player must neither sink in nor lift
  // off.
  EXPECT_NEAR(go->transform()->position().y, 0.0f, 0.02f);
}

TEST_F(Platform, ATogglePendingWhileMovingReleasesTheNextToggleWaitAtOnce) {
  GameObject* plat = world->CreateObject("Lift");
  GameObject* target = world->CreateObject("Top");
  target->transform()->set_position({0, 4, 0});
  plat->SetActive(false);
  auto* mover = plat->AddComponent<PlatformMover>();
  mover->targetTransform = target->transform();
  // From the target end the platform leaves only after a Toggle, so without one it would stay at
  // 4.
  mover->details.target.toggleOnly = true;
  mover->details.start.easingToNextTarget = MoverDetailsEasingType::Linear;
  mover->details.target.easingToNextTarget = MoverDetailsEasingType::Linear;
  plat->SetActive(true);
  Frame();
  // The toggle comes before there is a wait to release, so it has to be kept until the platform
  // reaches the top.
  mover->Toggle();  // while moving up
  for (int i = 0; i < 55; ++i) Frame();
  EXPECT_LT(plat->transform()->position().y, 3.9f) << "already on its way down";
  // The stored toggle is used up by the wait it released; left set, it would release the next one
  // too.
  EXPECT_FALSE(mover->_toggledThisFrame);
}

}  // namespace
