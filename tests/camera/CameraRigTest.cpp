/*
 * Checks where the game camera ends up, and how its shake fades, by stepping a small world and
 * reading the active camera back. Each test adds a camera, chooses a named setting for a target
 * through CameraManager, steps the world and then compares position, view direction, near plane or
 * shake. The follow tests work out expected positions from the offsets in the live setting rather
 * than from fixed numbers. CameraManager and Time hold static state, so the camera must be added
 * before the helpers here read it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraScript.h"
#include "game/data/GameLayers.h"
#include "tests/camera/CameraFixture.h"

using namespace gorsan;

using namespace engine;

namespace {
class CameraRigTest : public gorsan_test::CameraFixture {
 protected:
  // A hero at the origin facing +z and the "Gorsan" setting on it, without smoothing.
  void FollowHero() {
    AddGameCamera();
    hero = world->CreateObject("Gorsan");
    CameraManager::UpdateSettings("Gorsan", hero->transform());
    // With lerp off the camera is expected on its exact goal after a few steps, which makes the
    // 1e-3 position checks possible.
    CameraManager::UpdateSetting("lerp", false);
  }
  Vector3 CameraPosition() const { return CameraManager::activeCamera->transform()->position(); }
  Camera* camera() const { return CameraManager::activeCamera->GetComponent<Camera>(); }
  GameObject* hero = nullptr;
};

TEST_F(CameraRigTest, FollowsBehindTheTargetAndLooksAtTheLookAtPivot) {
  FollowHero();
  Step(3);
  const CameraSettingsFollow& f = rig()->follow;
  Vector3 expected = f.targetOffset + f.positionOffset;  // pivot unturned at the hero
  EXPECT_NEAR(Vec3::Distance(CameraPosition(), expected), 0.0f, 1e-3f);
  Vector3 toLook = Vec3::Normalized((f.targetOffset + f.lookAtOffset) - CameraPosition());
  EXPECT_GT(glm::dot(CameraManager::activeCamera->transform()->forward(), toLook), 0.999f);
  EXPECT_FLOAT_EQ(camera()->nearClipPlane, 0.5f);
  // The rig follows the hero when it moves.
  hero->transform()->set_position({10, 0, 5});
  Step(1);
  EXPECT_NEAR(Vec3::Distance(CameraPosition(), expected + Vector3(10, 0, 5)), 0.0f, 1e-3f);
}

TEST_F(CameraRigTest, PullsInInFrontOfAWallBetweenTargetAndCamera) {
  FollowHero();
  // A building wall 2 m behind the hero, between him and the camera (3.6 m behind).
  Box("Wall", {0, 2, -2.0f}, {20, 6, 0.4f}, gorsan::GameLayers::Buildings);
  Step(3);
  const CameraSettingsFollow& f = rig()->follow;
  Vector3 lookAt = f.targetOffset + f.lookAtOffset;
  Vector3 desired = f.targetOffset + f.positionOffset;
  // n points from the look-at point back to the desired camera position, so n.z is negative and
  // the division below gives the length along n at which z reaches -1.8. With lookAt.z = 0 and n.z
  // = -0.9 that is 2, which puts the camera 1.75 along n.
  Vector3 n = Vec3::Normalized(desired - lookAt);
  // The wall's face is at z = -1.8; the camera stays 0.25 in front of the hit.
  float hitDistance = (lookAt.z + 1.8f) / -n.z;
  Vector3 expected = lookAt + n * hitDistance - n * 0.25f;
  EXPECT_NEAR(Vec3::Distance(CameraPosition(), expected), 0.0f, 1e-2f);
  // Unblocked, the near plane is 0.5; pulled in, it has to drop to 0.25 or less without passing
  // the minimum.
  EXPECT_LE(camera()->nearClipPlane, 0.25f);
  EXPECT_GE(camera()->nearClipPlane, CameraScript::MinNearClipPlane);

  // A wall touching the look-at point: the near plane stays above zero.
  world->DestroyImmediate(world->Find("Wall"));
  // Half the box's thickness is 0.25, so its face lies 0.02 behind the look-at point, too close
  // for the usual 0.25 gap.
  Box("Wall2", {0, 2, lookAt.z - 0.02f - 0.25f}, {20, 6, 0.5f}, gorsan::GameLayers::Destructibles);
  Step(3);
  EXPECT_FLOAT_EQ(camera()->nearClipPlane, CameraScript::MinNearClipPlane);

  // Walls on other layers are ignored.
  world->DestroyImmediate(world->Find("Wall2"));
  Box("Glass", {0, 2, -2.0f}, {20, 6, 0.4f}, gorsan::GameLayers::Enemies);
  Step(3);
  EXPECT_NEAR(Vec3::Distance(CameraPosition(), desired), 0.0f, 1e-3f);
}

TEST_F(CameraRigTest, HighAboveTheGroundTheHeroStaysInViewWithTheGroundBelowHim) {
  AddGameCamera();
  hero = world->CreateObject("Gorsan");
  Box("Street", {0, -0.5f, 0}, {200, 1, 200}, Layers::Default);
  CameraManager::UpdateSettings("Gorsan", hero->transform());
  Step(10);
  const float onFootPitch = CameraManager::activeCamera->transform()->forward().y;
  // A super jump: up 40 m in one second, then hanging there.
  for (int i = 0; i < 50; ++i) {
    hero->transform()->set_position({0, 0.8f * float(i + 1), 0});
    Step(1);
    const Vector3 toHero = Vec3::Normalized(hero->transform()->position() + Vector3(0, 1.5f, 0) - CameraPosition());
    // 0.95 allows about 18 degrees of error, tested on each step so that a camera lagging for only
    // a few frames fails too.
    EXPECT_GT(Vec3::Dot(CameraManager::activeCamera->transform()->forward(), toHero), 0.95f) << "frame " << i;
  }
  Step(50);
  const Transform* cam = CameraManager::activeCamera->transform();
  EXPECT_GT(cam->position().y, hero->transform()->position().y + 2.0f) << "above him";
  EXPECT_LT(cam->forward().y, onFootPitch - 0.2f) << "looking down, the street in the picture";
}

TEST_F(CameraRigTest, ShakeDiesOutAtTheDecayRate) {
  FollowHero();
  Step(2);
  CameraManager::activeCameraData()->shakeIntensity = 3.0f;
  Step(11, 0.02f);  // 0.22 s: 3 - 0.22 * 13.33 = 0.07 left
  EXPECT_NEAR(CameraManager::activeCameraData()->shakeIntensity, 3.0f - 0.22f * 13.33f, 1e-3f);
  // One more step takes 0.02 * 13.33 = 0.27 from the 0.07 left, so an exact zero shows that the
  // value is clamped and does not turn negative.
  Step(1, 0.02f);
  EXPECT_FLOAT_EQ(CameraManager::activeCameraData()->shakeIntensity, 0.0f);
}

TEST_F(CameraRigTest, UnscaledTimingKeepsTheRigMovingWhilePaused) {
  FollowHero();
  Step(2);
  Time::timeScale = 0.0f;
  CameraManager::activeCameraData()->shakeIntensity = 3.0f;
  Step(5);
  EXPECT_FLOAT_EQ(CameraManager::activeCameraData()->shakeIntensity, 3.0f) << "scaled time stands still";
  CameraManager::UpdateSettings("Pause", hero->transform());  // runs on real time
  Step(5);
  EXPECT_LT(CameraManager::activeCameraData()->shakeIntensity, 3.0f);
  // The time scale is static and outlives the test body. The checks above are EXPECTs, which carry
  // on after a failure, so this reset is still reached.
  Time::timeScale = 1.0f;
}

TEST_F(CameraRigTest, AnchorSettingSitsOnTheAnchorAndLooksAlongIt) {
  AddGameCamera();
  GameObject* anchor = world->CreateObject("ShopCamera_Dummy");
  anchor->transform()->set_position({50, 20, -30});
  anchor->transform()->set_eulerAngles({20, 135, 0});
  CameraManager::UpdateSettings("Instant", anchor->transform());
  Step(2);
  EXPECT_NEAR(Vec3::Distance(CameraPosition(), {50, 20, -30}), 0.0f, 1e-3f);
  EXPECT_GT(glm::dot(CameraManager::activeCamera->transform()->forward(), anchor->transform()->forward()), 0.999f);
}

}  // namespace
