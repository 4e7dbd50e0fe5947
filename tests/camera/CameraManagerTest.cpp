/*
 * Tests CameraManager through its static interface: creating cameras, switching between named
 * settings, reading and writing single values, and culling by quality. Each test first calls
 * AddGameCamera, which leaves one active camera whose script is reached through rig(). A switch
 * takes an entry of the "Cameras" data and fills two records of that script, cameraData and
 * follow, and the tests compare these with the data, the Camera component and the pivot objects.
 * Manager state is static, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraScript.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GenericFunctionsScript.h"
#include "tests/camera/CameraFixture.h"

using namespace gorsan;

using namespace engine;

namespace {
class CameraManagerTest : public gorsan_test::CameraFixture {};

TEST_F(CameraManagerTest, AddCameraMakesTheFirstCameraActiveWithItsPivots) {
  AddGameCamera();
  GameObject* first = CameraManager::activeCamera.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "Camera1");
  EXPECT_EQ(rig()->cameraData.id, 1);
  EXPECT_EQ(rig()->cameraData.settings, "Default");
  for (const char* pivot : {"Camera1Target", "Camera1LookAt", "Camera1Position"})
    EXPECT_NE(world->Find(pivot), nullptr) << pivot;
  // A second camera is created inactive and joins the list, but the first stays the active one.
  GameObject* second = CameraManager::AddCamera();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->name, "Camera2");
  EXPECT_FALSE(second->activeSelf());
  EXPECT_EQ(CameraManager::activeCamera.get(), first);
  EXPECT_EQ(CameraManager::cameraList.size(), 2u);
  // The shipped quality is "Fantastic": image effects on.
  EXPECT_TRUE(first->GetComponent<Camera>()->imageEffects.enabled);
  CameraManager::Reset();
  // One frame runs after Reset before the world is searched for the camera.
  Step();
  EXPECT_TRUE(CameraManager::cameraList.empty());
  EXPECT_EQ(world->Find("Camera1"), nullptr);
}

// Every shipped setting: switching to it puts the entry's values into the rig's two records.
TEST_F(CameraManagerTest, EverySettingSwitchAppliesTheRecordsValues) {
  AddGameCamera();
  DicDictionary* cameras = Data::SharedDict("Cameras");
  ASSERT_NE(cameras, nullptr);
  // These names are asked for one by one because the loop below walks whatever the data holds and
  // would not notice a removed entry.
  for (const char* name : {"Gorsan", "GorsanBulletTime", "GorsanReverse", "Menu", "MenuNoShake", "Instant",
                           "Pause", "Cinematic", "GorsanSky", "GorsanResults", "GorsanGameOver",
                           "VehicleResults", "VehicleGameOver", "Car", "Tank", "Helicopter", "Apache",
                           "F22", "Turret", "MissileTurret", "MammothTank", "TrafficBus"})
    ASSERT_NE(cameras->Get(name), nullptr) << name;
  for (const auto& item : *cameras) {
    const std::string& name = item.key;
    SCOPED_TRACE(name);
    CameraManager::UpdateSettings(name);
    // The expected record starts from its defaults and is filled from the entry alone. A compared
    // field that the entry leaves out must therefore read as its default, and a value left over
    // from the setting before would fail.
    CameraSettingsFollow expectFollow;
    GenericFunctionsScript::ParseDictionaryToClass(item.value.d(), expectFollow);
    const CameraSettingsFollow& f = rig()->follow;
    EXPECT_EQ(rig()->cameraData.settings, name);
    EXPECT_EQ(f.targetName, expectFollow.targetName);
    EXPECT_EQ(f.positionOffset, expectFollow.positionOffset);
    EXPECT_EQ(f.lookAtOffset, expectFollow.lookAtOffset);
    EXPECT_EQ(f.targetOffset, expectFollow.targetOffset);
    EXPECT_EQ(f.lerp, expectFollow.lerp);
    EXPECT_EQ(f.parentToTarget, expectFollow.parentToTarget);
    // The field of view has to reach the Camera component itself, not just the record.
    EXPECT_FLOAT_EQ(rig()->cameraObject->fieldOfView, expectFollow.fov);
    // The look-at offset is applied as the local position of the pivot object, so it is relative
    // to the pivot's parent.
    EXPECT_EQ(world->Find("Camera1LookAt")->transform()->localPosition(), expectFollow.lookAtOffset);
    // A follow record names its mouse settings by key, and that key must exist in the second
    // dictionary. The assertion ends the test at the first entry that points nowhere.
    ASSERT_NE(Data::SharedDict("CameraMouseSettings")->Get(f.mouseSettings), nullptr) << f.mouseSettings;
  }
}

TEST_F(CameraManagerTest, SwitchOverlaysTheRecordAndAnUnknownSettingChangesNothing) {
  AddGameCamera();
  CameraManager::UpdateSettings("Gorsan");
  // Written straight into the record to mark it: if a switch replaced cameraData with a fresh
  // record, the 2.0 would be gone after the next call.
  CameraManager::activeCameraData()->shakeIntensity = 2.0f;  // not in the entry: kept
  CameraManager::UpdateSettings("GorsanBulletTime");
  EXPECT_FLOAT_EQ(CameraManager::activeCameraData()->shakeIntensity, 2.0f);
  EXPECT_TRUE(CameraManager::activeCameraData()->useUnscaledDeltaTime);

  log.Clear();
  CameraManager::UpdateSettings("NoSuchSetting");
  // One log line, and the name and field of view stay those of the setting before: the lookup
  // fails before anything is written.
  EXPECT_EQ(log.Count("[CameraManager] Set does not exist. Please check SharedData.txt"), 1);
  EXPECT_EQ(CameraManager::activeCameraData()->settings, "GorsanBulletTime");
  EXPECT_FLOAT_EQ(rig()->follow.fov, 50.0f);
}

TEST_F(CameraManagerTest, TargetsByObjectByNameAndNone) {
  AddGameCamera();
  // Named as the targetName of the "Gorsan" setting, so the lookup by name further down can find
  // it.
  GameObject* hero = world->CreateObject("Gorsan");
  GameObject* anchor = world->CreateObject("MenuCamera_Dummy");

  // A transform passed in takes precedence over the setting's own targetName, and the stored name
  // becomes that of the object.
  CameraManager::UpdateSettings("Instant", anchor->transform());
  EXPECT_EQ(rig()->follow.target.get(), anchor->transform());
  EXPECT_EQ(std::get<std::string>(CameraManager::GetSetting("targetName")), "MenuCamera_Dummy");

  // No target given: the setting's targetName is looked up.
  CameraManager::UpdateSettings("Gorsan");
  EXPECT_EQ(rig()->follow.target.get(), hero->transform());

  // "None": no target after the switch.
  CameraManager::UpdateSettings("Instant");
  // The same setting had the anchor as its target above, and the hero was the target just now;
  // neither is carried over.
  EXPECT_EQ(rig()->follow.target.get(), nullptr);
}

// GetSetting returns a variant. std::get throws when the variant holds another type, so each read
// also checks the type of the field.
TEST_F(CameraManagerTest, SingleValuesByName) {
  AddGameCamera();
  // The Menu setting has lerp on, so writing false below is a visible change.
  CameraManager::UpdateSettings("Menu");
  EXPECT_EQ(std::get<bool>(CameraManager::GetSetting("lerp")), true);
  CameraManager::UpdateSetting("lerp", false);
  EXPECT_FALSE(rig()->follow.lerp);
  CameraManager::UpdateSetting("fov", 42);  // an int is taken for a float field
  EXPECT_FLOAT_EQ(rig()->follow.fov, 42.0f);
  CameraManager::UpdateSetting("shakeIntensity", 3.0f);
  EXPECT_FLOAT_EQ(CameraManager::activeCameraData()->shakeIntensity, 3.0f);
  GameObject* t = world->CreateObject("T");
  CameraManager::UpdateSetting("target", t->transform());
  EXPECT_EQ(std::get<Transform*>(CameraManager::GetSetting("target")), t->transform());

  // Unknown names do nothing and read as none; a wrong type is refused.
  CameraManager::UpdateSetting("noSuchField", 1.0f);
  // monostate is the answer for an unknown name, which lets a caller tell it from a field that
  // holds 0 or false.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(CameraManager::GetSetting("noSuchField")));
  CameraManager::UpdateSetting("lerp", std::string("yes"));
  // Still false from the earlier write: the string was refused and not read as true.
  EXPECT_FALSE(rig()->follow.lerp);
  EXPECT_TRUE(log.Contains("wrong value type for lerp"));
}

// One row of expected culling distances: the quality level, whether the platform counts as a
// phone, and the distance for each layer that can get one. Layer 13 has no column because it is
// expected to be 0 in every row.
struct CullingCase {
  const char* quality;
  bool mobile;
  float layer11, layer12, layer14, layer15, layer16;
};

TEST_F(CameraManagerTest, CullingDistancesFollowTheQualityLevel) {
  AddGameCamera();
  // "Simple" stands here twice to show that the platform outweighs the level: layer 11 gets 300 on
  // a desktop but 150 on a phone, the same as "Fastest".
  const CullingCase cases[] = {
      {"Fastest", false, 150, 500, 200, 275, 75},
      {"Simple", false, 300, 750, 500, 700, 150},
      {"Fantastic", false, 0, 0, 0, 0, 0},
      {"WebGLSimple", false, 0, 0, 0, 0, 0},
      {"Simple", true, 150, 500, 200, 275, 75},  // phones always get the shortest distances
  };
  Camera* cam = CameraManager::activeCamera->GetComponent<Camera>();
  for (const CullingCase& c : cases) {
    SCOPED_TRACE(std::string(c.quality) + (c.mobile ? " on a phone" : ""));
    Application::isMobilePlatform = c.mobile;
    // 9 is not an expected distance, so every value checked below, the zeros included, must have
    // been written by this call and cannot be left over from the row before.
    cam->layerCullDistances.fill(9.0f);
    CameraManager::SetCullingDistances(c.quality);
    EXPECT_TRUE(cam->layerCullSpherical);
    EXPECT_FLOAT_EQ(cam->layerCullDistances[11], c.layer11);
    EXPECT_FLOAT_EQ(cam->layerCullDistances[12], c.layer12);
    // Layers 13, 0 and 31 stand for those without a distance of their own: one between the used
    // layers and the two ends of the array.
    EXPECT_FLOAT_EQ(cam->layerCullDistances[13], 0.0f);
    EXPECT_FLOAT_EQ(cam->layerCullDistances[14], c.layer14);
    EXPECT_FLOAT_EQ(cam->layerCullDistances[15], c.layer15);
    EXPECT_FLOAT_EQ(cam->layerCullDistances[16], c.layer16);
    EXPECT_FLOAT_EQ(cam->layerCullDistances[0], 0.0f);
    EXPECT_FLOAT_EQ(cam->layerCullDistances[31], 0.0f);
  }
  // Image effects follow the switch; before initialisation nothing changes.
  CameraManager::SetPostProcessingEffects(false);
  EXPECT_FALSE(cam->imageEffects.enabled);
  // Clearing the flag by hand imitates the state before Initialize. The effects were switched off
  // just above, so a call that ignored the flag would turn them on and show up below.
  CameraManager::initialized = false;
  CameraManager::SetPostProcessingEffects(true);
  EXPECT_FALSE(cam->imageEffects.enabled);
}

}  // namespace
