/*
 * Checks the math helpers against hand-worked results: rotations built from angles in degrees are
 * applied to unit axes, and scalar helpers are compared within a small tolerance.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"

using namespace engine;

namespace {

TEST(Math, EulerIsZThenXThenYAndRoundTrips) {
  Quaternion q = Quat::Euler(30, 45, 10);
  Vector3 e = Quat::ToEuler(q);
  EXPECT_NEAR(e.x, 30, 1e-3f);
  EXPECT_NEAR(e.y, 45, 1e-3f);
  EXPECT_NEAR(e.z, 10, 1e-3f);
  // Yaw 90 turns forward to the right (left-handed, Y up).
  Vector3 f = Quat::Euler(0, 90, 0) * Vec3::forward;
  EXPECT_NEAR(f.x, 1, 1e-5f);
  // Pitch 90 turns forward down.
  Vector3 d = Quat::Euler(90, 0, 0) * Vec3::forward;
  EXPECT_NEAR(d.y, -1, 1e-5f);
}

TEST(Math, LookRotationFacesTheDirection) {
  Vector3 dir = Vec3::Normalized({1, 1, 2});
  Vector3 f = Quat::LookRotation(dir) * Vec3::forward;
  EXPECT_NEAR(glm::dot(f, dir), 1.0f, 1e-5f);
  Vector3 up = Quat::LookRotation({0, 0, 1}) * Vec3::up;
  EXPECT_NEAR(up.y, 1.0f, 1e-5f);
}

TEST(Math, ScalarHelpersBehaveLikeTheirNamesakes) {
  // Inputs sit at the edges: ratio 1.5 is clamped and gives 10, 350 to 10 goes the short way as
  // +20, and the empty range 5 to 5 must give 0.
  struct Case {
    float got, want;
  } cases[] = {
      {Mathf::Lerp(0, 10, 1.5f), 10},         {Mathf::InverseLerp(10, 20, 15), 0.5f},
      {Mathf::Repeat(-1, 3), 2},              {Mathf::PingPong(4, 3), 2},
      {Mathf::MoveTowards(0, 10, 3), 3},      {Mathf::DeltaAngle(350, 10), 20},
      {Mathf::InverseLerp(5, 5, 5), 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.got, c.want, 1e-5f);
  float v = 0;
  float x = 0;
  // 200 steps of 0.02 make 4 s against a smoothing time of 0.3.
  for (int i = 0; i < 200; ++i) x = Mathf::SmoothDamp(x, 10, v, 0.3f, 1e9f, 0.02f);
  EXPECT_NEAR(x, 10, 0.01f);
}

}  // namespace
