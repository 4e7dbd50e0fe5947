// The start-up object and the level script inside a world: pause keys, focus, suspend and resume.
#include "content/audio/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/ads/AdvertisingSample.h"
#include "game/missions/MissionManager.h"
#include "game/services/AudioManager.h"
#include "game/services/CursorManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/startup/GameDataStart.h"
#include "game/data/GameDataTexts.h"
#include "game/startup/InputManager.h"
#include "game/startup/LevelScript.h"
#include "game/data/Scripts.h"
#include "game/startup/StartUpCode.h"
#include "game/data/UserData.h"
#include "tests/startup/StartUpFixture.h"

using namespace gorsan;

using namespace engine;

namespace {

class StartUpFlow : public gorsan_test::GameFixture {
 protected:
  // The start-up object is made inactive so that StartUpCode does not start by itself; a test that
  // needs it running calls SetActive(true). The data is loaded before Scripts::Initialize, so the
  // scripts find it filled.
  StartUpFlow() {
    content::RegisterGameSounds();
    InitData();
    Scripts::Initialize();
    startUp = world->CreateObject("StartUp");
    startUp->SetActive(false);
    startUpCode = startUp->AddComponent<StartUpCode>();
    // The first start-up object of the run once activated: it reads the shipped texts again.
    Data::NamedText globals = GameDataTexts::Globals();
    startUpCode->globalsName = globals.name;
    startUpCode->globalsText = globals.text;
    for (const Data::NamedText& part : GameDataTexts::SharedParts()) startUpCode->sharedTexts.emplace_back(part.name, part.text);
  }
  // The cursor state is static and would carry over into the next test.
  ~StartUpFlow() override { Application::SetCursor(true, false); }
  // The key goes down in one frame and up in the next, so the Update that follows sees a release
  // in the current frame and no new press.
  void ReleaseKey(KeyCode k) {
    Input::BeginFrame();
    InputEvent down;
    down.type = InputEvent::Type::KeyDown;
    down.key = k;
    Input::Apply(down);
    Input::BeginFrame();
    InputEvent up = down;
    up.type = InputEvent::Type::KeyUp;
    Input::Apply(up);
  }
  GameObject* startUp = nullptr;
  StartUpCode* startUpCode = nullptr;
};

TEST_F(StartUpFlow, PauseKeysPauseAndResumeOnlyWhilePausingIsAllowed) {
  auto* level = world->CreateObject("Level")->AddComponent<LevelScript>();
  // 0.7 is not the usual 1, so the check after the second key shows that resuming brings back the
  // former speed rather than a fixed one.
  Time::timeScale = 0.7f;
  AudioManager::Source music = Scripts::audioManager->PlayMusic("GameMusic");
  ReleaseKey(KeyCode::P);
  Scripts::inputManager->Update();
  EXPECT_TRUE(Data::pause);
  EXPECT_EQ(Time::timeScale, 0.0f);
  ASSERT_TRUE(music);
  EXPECT_FLOAT_EQ(music->volume, 0.2f);  // "MusicPauseVolume"
  EXPECT_TRUE(log.Contains("[LevelScript] Game paused"));
  ReleaseKey(KeyCode::Escape);
  Scripts::inputManager->Update();
  EXPECT_FALSE(Data::pause);
  EXPECT_FLOAT_EQ(Time::timeScale, 0.7f);
  EXPECT_FLOAT_EQ(music->volume, 0.8f);
  // A completed level no longer allows pausing, so the same P that worked above does nothing.
  level->LevelComplete();
  ReleaseKey(KeyCode::P);
  Scripts::inputManager->Update();
  EXPECT_FALSE(Data::pause);
}

TEST_F(StartUpFlow, TheFirstResumeAfterLaunchShowsNoInterstitial) {
  startUp->SetActive(true);
  // During start-up there is no advertising yet: nothing to show, nothing fails.
  startUpCode->OnApplicationPause(true);
  startUpCode->OnApplicationPause(false);
  startUpCode->OnApplicationPause(false);
  // The first resume has passed by now, so the next one may show an interstitial. Going into the
  // pause asks for none; coming back raises the count from 0 to 1.
  auto* ads = world->CreateObject("Ads")->AddComponent<AdvertisingSample>();
  startUpCode->OnApplicationPause(true);
  EXPECT_EQ(ads->interstitialsRequested, 0);
  startUpCode->OnApplicationPause(false);
  EXPECT_EQ(ads->interstitialsRequested, 1);
}

// In the menu a lost focus is ignored; in the level with a mission under way it pauses the game.
TEST_F(StartUpFlow, LosingFocusMidMissionPauses) {
  world->CreateObject("Level")->AddComponent<LevelScript>();
  startUp->SetActive(true);
  Data::scene = "Menu";
  startUpCode->OnApplicationFocus(false);
  EXPECT_FALSE(Data::pause);
  Data::scene = "Level";
  MissionManager::missionInProgress = true;
  startUpCode->OnApplicationFocus(false);
  EXPECT_TRUE(Data::pause);
}

TEST_F(StartUpFlow, PhonesNeverTouchThePointer) {
  struct Case {
    const char* platform;
    bool mobile;
  } cases[] = {{"PC", false}, {"Android", true}, {"iOS", true}};
  for (const auto& c : cases) {
    Data::platform = c.platform;
    StartGameData();
    EXPECT_EQ(GameData::mobile, c.mobile) << c.platform;
    // Sets the pointer free before each case; otherwise the lock from the PC case would still be
    // there for Android.
    Application::SetCursor(true, false);
    CursorManager::SetCursor(false);
    EXPECT_EQ(Application::cursorLocked, !c.mobile) << c.platform;
  }
}

TEST_F(StartUpFlow, ASecondStartUpObjectRemovesItselfAndKeepsTheData) {
  startUp->SetActive(true);
  startUpCode->pInitialized = true;  // the first run is past its start-up
  // The scenes it waits for are there, so nothing but its own state can keep it from running.
  for (int i = 0; i < 3; ++i) world->RegisterScene("Scene" + std::to_string(i), i, [](World&) {});
  // 250 goes into the save and 1234 stays in memory only. If the second object loaded the save or
  // the texts again, cash would no longer be 1234.
  GameData::cash = 250;
  UserData::Save();
  GameData::cash = 1234;  // not saved yet
  DicDictionaryPtr before = Data::Globals;
  AudioManager* audio = Scripts::audioManager.get();
  // Drops the lines of the first start, which could otherwise match the checks below.
  log.Clear();
  // The Ref turns false once its object is destroyed, which a raw pointer could not show.
  Ref<GameObject> again(world->CreateObject("StartUp"));
  StartUpCode* second = again->AddComponent<StartUpCode>();
  second->OnApplicationPause(false);
  Step(1);
  EXPECT_FALSE(again);
  EXPECT_EQ(Data::Globals, before);
  EXPECT_EQ(GameData::cash, 1234);
  EXPECT_EQ(Scripts::audioManager.get(), audio);
  EXPECT_FALSE(log.Contains("[StartUpCode] Initialize() called."));
  EXPECT_FALSE(log.Contains("[UserData] Loaded"));
}

}  // namespace
