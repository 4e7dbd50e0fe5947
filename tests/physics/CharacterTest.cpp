/*
 * Puts a capsule character into small box scenes and checks where it ends up after walking,
 * sliding, jumping or being fallen on. Walker builds the controller, and Walk drives it by calling
 * Move directly, without stepping the world. The motor tests add a CharacterMotor and use Step
 * instead, letting the walker settle before they read a baseline.
 */
#include <cmath>

#include "engine/core/Time.h"
#include "tests/physics/PhysicsFixture.h"

using namespace engine;

namespace {

class Character : public gorsan_test::PhysicsFixture {
 protected:
  // The centre at 1 and the height of 2 make the capsule span 0 to 2 above the object, so
  // position().y is the height of the feet.
  CharacterController* Walker(Vector3 feet, float slopeLimit = 45.0f, float stepOffset = 0.4f) {
    auto* go = world->CreateObject("Walker");
    go->transform()->set_position(feet);
    auto* cc = go->AddComponent<CharacterController>();
    cc->set_center({0, 1, 0});
    cc->set_radius(0.3f);
    cc->set_height(2.0f);
    cc->slopeLimit = slopeLimit;
    cc->stepOffset = stepOffset;
    cc->skinWidth = 0.01f;
    return cc;
  }
  // Walks along +z for `frames` frames at 3 m/s with a downward press, as a motor does.
  void Walk(CharacterController* cc, int frames, Vector3 dir = Vec3::forward) {
    // No frame runs here, so the frame time is set by hand: 0.06 m in 0.02 s is 3 m/s, given a dir
    // of unit length.
    Time::deltaTime = 0.02f;
    for (int i = 0; i < frames; ++i) cc->Move(dir * 0.06f + Vec3::down * 0.4f);
  }
};

TEST_F(Character, ClimbsWalkableSlopesAndIsStoppedBySteepOnes) {
  struct Case { float slope; bool climbs; };
  for (Case c : {Case{30, true}, Case{60, false}}) {
    Box({0, -0.5f, 0}, {10, 1, 40});
    // A ramp starting at z = 2: a long box tilted about x.
    float len = 20;
    float a = c.slope * Mathf::Deg2Rad;
    // Puts the lower edge of the ramp's top face at y = 0, z = 2, level with the floor. At 30
    // degrees the centre is about (0, 4.57, 10.91).
    Vector3 centre(0, std::sin(a) * len / 2 - std::cos(a) * 0.5f, 2 + std::cos(a) * len / 2 + std::sin(a) * 0.5f);
    Box(centre, {10, 1, len}, 0, {-c.slope, 0, 0});
    CharacterController* cc = Walker({0, 0.02f, 0});
    Walk(cc, 10);
    EXPECT_TRUE(cc->isGrounded());
    Walk(cc, 60);
    float y = cc->transform()->position().y;
    // 70 frames cover 4.2 m, 2.2 m of it past the ramp's foot: a rise of about 1.27 m at 30
    // degrees. The steep limit sits just above the 0.4 step offset.
    if (c.climbs) EXPECT_GT(y, 1.0f) << c.slope;
    else EXPECT_LT(y, 0.45f) << c.slope;
    FreshWorld();
  }
}

TEST_F(Character, StepsOntoALowStep) {
  Box({0, -0.5f, 0}, {10, 1, 40});
  Box({0, 0.15f, 5}, {10, 0.3f, 4});
  CharacterController* cc = Walker({0, 0.02f, 0});
  // 6 m of walking ends near z = 6, on a step that spans 3 to 7.
  Walk(cc, 100);
  EXPECT_GT(cc->transform()->position().z, 4.0f);
  EXPECT_NEAR(cc->transform()->position().y, 0.3f, 0.05f);
  EXPECT_TRUE(cc->isGrounded());
}

TEST_F(Character, SlidesAlongAWallHitAtFortyFiveDegrees) {
  Box({0, -0.5f, 0}, {40, 1, 40});
  Box({2, 1, 0}, {1, 2, 40});  // wall face at x = 1.5
  CharacterController* cc = Walker({0, 0.02f, 0});
  Walk(cc, 5);
  Vector3 dir = Vec3::Normalized({1, 0, 1});
  Walk(cc, 50, dir);
  Vector3 p = cc->transform()->position();
  EXPECT_LE(p.x, 1.5f - 0.3f + 0.02f);
  EXPECT_GT(p.x, 1.0f);
  // 50 diagonal frames carry 2.12 m along each axis, so z nears 2.4 only if the wall takes none of
  // it.
  EXPECT_GT(p.z, 1.9f);  // kept moving along the wall
  EXPECT_TRUE(cc->collisionFlags() & CollisionFlagsSides);
}

TEST_F(Character, MotorJumpPeaksAtTheBaseHeight) {
  Box({0, -0.5f, 0}, {20, 1, 20});
  CharacterController* cc = Walker({0, 0.02f, 0}, 90.0f, 0.3f);
  auto* motor = cc->gameObject()->AddComponent<CharacterMotor>();
  motor->movement.gravity = 80.0f;
  motor->movement.maxFallSpeed = 40.0f;
  motor->jumping.baseHeight = 2.0f;
  motor->jumping.extraHeight = 0.0f;
  motor->useFixedUpdate = false;
  Step(20);
  float ground = cc->transform()->position().y;
  EXPECT_TRUE(motor->grounded);
  motor->inputJump = true;
  float peak = ground;
  for (int i = 0; i < 40; ++i) {
    Step(1);
    // The press lasts one step, so the walker does not jump again on landing.
    motor->inputJump = false;
    peak = std::max(peak, cc->transform()->position().y);
  }
  EXPECT_NEAR(peak - ground, 2.0f, 0.1f);
  EXPECT_TRUE(motor->grounded);
}

TEST_F(Character, MotorWalksAtTheSpeedAskedFor) {
  Box({0, -0.5f, 0}, {100, 1, 100});
  CharacterController* cc = Walker({0, 0.02f, 0});
  auto* motor = cc->gameObject()->AddComponent<CharacterMotor>();
  motor->movement.maxForwardSpeed = 5.0f;
  motor->movement.maxBackwardsSpeed = 2.0f;
  motor->movement.maxGroundAcceleration = 1e6f;
  motor->useFixedUpdate = false;
  Step(5);
  motor->inputMoveDirection = Vec3::back;
  float z0 = cc->transform()->position().z;
  Step(50);
  // The backwards limit must apply: at the forward 5 m/s the same second would give -5.
  EXPECT_NEAR(cc->transform()->position().z - z0, -2.0f, 0.1f);
}

TEST_F(Character, BodiesCollideWithTheCapsule) {
  CharacterController* cc = Walker({0, 0, 0});
  auto* box = Box({0, 4, 0}, {0.5f, 0.5f, 0.5f});
  Body(box);
  Fixed(150);
  // The capsule's top is at 2, so a box resting there has its centre near 2.25.
  EXPECT_GT(box->transform()->position().y, 1.9f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1, -5}, Vec3::forward, hit));
  EXPECT_EQ(hit.collider, cc);
}

}  // namespace
