/*
 * Calls AmbientManager::SetAmbientStyle on a small scene with a sun light and a sky dome and
 * checks what reaches the manager's static fields, the scene objects and RenderSettings. The
 * fixture loads the data and builds the scene before each test; where the shipped styles do not
 * show a case, a test loads its own into Data::Shared through TextLoader. Most values are read
 * both from the manager and from the object they are meant for. The manager and RenderSettings
 * keep their values between calls, and the failure test depends on that.
 */
#include <gtest/gtest.h>

#include "content/camera/CameraContent.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "game/camera/AmbientManager.h"
#include "game/data/Data.h"
#include "game/data/TextLoader.h"
#include "game/data/GenericFunctionsScript.h"
#include "tests/camera/CameraFixture.h"

using namespace gorsan;

using namespace engine;

namespace {
// Holds the scene a style is applied to. The pointers are plain ones into the world, so a test
// that destroys the sun must set sunObject and sun again before using them.
class AmbientTest : public gorsan_test::CameraFixture {
 protected:
  void SetUp() override {
    InitData();
    content::RegisterCameraContent();  // the sky textures
    sunObject = world->CreateObject("SunLight");
    sun = sunObject->AddComponent<Light>();
    dome = world->CreateObject("Skybox_Prefab");
    // The dome gets a material of its own, whose mainTexture shows which sky was applied.
    dome->AddComponent<MeshRenderer>(Primitives::Shared(PrimitiveType::Sphere), Material::Create("Sky"));
  }
  GameObject* sunObject = nullptr;
  Light* sun = nullptr;
  GameObject* dome = nullptr;
};

TEST_F(AmbientTest, EveryShippedStyleAppliesEveryKey) {
  DicDictionary* styles = Data::SharedDict("AmbientStyle");
  ASSERT_NE(styles, nullptr);
  for (const char* name : {"Level1", "Level2", "Level3", "Level4", "Level5", "Level6"}) {
    SCOPED_TRACE(name);
    // Cleared for each style, so an error found below belongs to the style named in the trace.
    log.Clear();
    AmbientManager::SetAmbientStyle(name);
    EXPECT_FALSE(log.Contains("[AmbientManager]")) << (log.lines.empty() ? "" : log.lines.back().text);
    EXPECT_EQ(AmbientManager::ambientStyleString, name);
    EXPECT_NE(AmbientManager::skyboxTexture, nullptr) << "sky texture of " << name;
    EXPECT_EQ(dome->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture, AmbientManager::skyboxTexture);
    // The light stores float channels; converting back to eight bits compares both sides in the
    // same form, free of rounding differences.
    EXPECT_EQ(AmbientColor32::From(sun->color), AmbientManager::sunColor);
    EXPECT_FLOAT_EQ(sun->intensity, AmbientManager::sunIntensity);
    EXPECT_FLOAT_EQ(sun->shadowStrength, AmbientManager::shadowStrength);
    // The one expected value here that is the same number for every style.
    EXPECT_FLOAT_EQ(sun->shadowBias, 0.15f);
    EXPECT_EQ(AmbientColor32::From(RenderSettings::ambientLight), AmbientManager::ambientColor);
    // The built-in fog is off; the fog values stay for the camera's fog effect.
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogMode, FogMode::Linear);
    EXPECT_EQ(AmbientColor32::From(RenderSettings::fogColor), AmbientManager::fogColor);
    const DicDictionary& s = *styles->GetDict(name);
    // Start and end distance are compared with the style's own entry in the data, so this also
    // shows that the keys FSD and FED are not swapped.
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, s.Get("FSD")->f());
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, s.Get("FED")->f());
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, AmbientManager::fogDensity);
  }
}

// Whole numbers are taken as 0 to 255 and decimals as 0 to 1, within the same style: 255 in ALC
// becomes a light channel of 1.0, while 0.5 in SLC becomes 127.5, rounded up to 128. Alpha is 255
// when the list has three numbers.
TEST_F(AmbientTest, IntegerColoursAreEightBitValues) {
  TextLoader::LoadText(
      "AmbientStyle_Begin\n"
      "    Red [#ALC:[255,0,0],#SBT:Day,#SLC:[1.0,0.5,0.0],#SLI:0.8,#HSS:0.4,#FC:[10,20,30],#FSD:5.0,#FED:50.0,#FD:0.01]\n"
      "AmbientStyle_End\n",
      Data::Shared);
  AmbientManager::SetAmbientStyle("Red");
  EXPECT_EQ(AmbientManager::ambientColor, (AmbientColor32{255, 0, 0, 255}));
  EXPECT_EQ(RenderSettings::ambientLight.r, 1.0f);
  EXPECT_EQ(RenderSettings::ambientLight.g, 0.0f);
  EXPECT_EQ(AmbientManager::sunColor, (AmbientColor32{255, 128, 0, 255}));
  EXPECT_EQ(AmbientManager::fogColor, (AmbientColor32{10, 20, 30, 255}));
}

// A broken style stops where it breaks; what was applied before stays, and so do the last values.
TEST_F(AmbientTest, FailuresStopAtTheirStepAndKeepTheLastValues) {
  // A complete style first, so that there are known values for the failed calls to leave alone.
  AmbientManager::SetAmbientStyle("Level1");
  const AmbientColor32 ambient = AmbientManager::ambientColor;
  const float intensity = AmbientManager::sunIntensity;

  log.Clear();
  AmbientManager::SetAmbientStyle("NoSuchStyle");
  // An unknown name logs exactly one line and changes neither the ambient colour nor the sun.
  EXPECT_EQ(log.Count("[AmbientManager] SetAmbientStyle(NoSuchStyle)"), 1);
  EXPECT_EQ(AmbientManager::ambientColor, ambient);
  EXPECT_FLOAT_EQ(sun->intensity, intensity);

  // No sun in the scene: ambient and sky are applied, the sun and fog keep their values.
  TextLoader::LoadText(
      "AmbientStyle_Begin\n"
      "    Dark [#ALC:[1,2,3],#SBT:Night,#SLC:[9,9,9],#SLI:0.1,#HSS:0.1,#FC:[1,1,1],#FSD:1.0,#FED:2.0,#FD:0.5]\n"
      "    NoFog [#ALC:[4,5,6],#SBT:NoSuchSky,#SLC:[9,9,9],#SLI:0.2,#HSS:0.1]\n"
      "AmbientStyle_End\n",
      Data::Shared);
  const float fogEnd = RenderSettings::fogEndDistance;
  // Destroyed at once rather than at the end of a frame, so the next call already finds no sun.
  world->DestroyImmediate(sunObject);
  log.Clear();
  AmbientManager::SetAmbientStyle("Dark");
  EXPECT_TRUE(log.Contains("SunLight")) << "the error names the missing object";
  EXPECT_EQ(AmbientManager::ambientColor, (AmbientColor32{1, 2, 3, 255}));
  EXPECT_EQ(AmbientManager::skyboxTexture, dome->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture);
  // Still the intensity from Level1, not the 0.1 of Dark: the call ended at the missing sun,
  // before the sun values and the fog were stored.
  EXPECT_FLOAT_EQ(AmbientManager::sunIntensity, intensity);
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, fogEnd);

  // A missing key and an unknown sky: the dome goes without a texture, the error names the key.
  sunObject = world->CreateObject("SunLight");
  sun = sunObject->AddComponent<Light>();
  log.Clear();
  AmbientManager::SetAmbientStyle("NoFog");
  EXPECT_EQ(AmbientManager::skyboxTexture, nullptr);
  EXPECT_EQ(dome->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture, nullptr);
  // The sun step comes before the fog step, so NoFog's 0.2 arrives although its FC key is missing;
  // the fog end distance below is then left untouched.
  EXPECT_FLOAT_EQ(sun->intensity, 0.2f);
  EXPECT_TRUE(log.Contains("\"FC\""));
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, fogEnd);
}

}  // namespace
