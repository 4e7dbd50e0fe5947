// The interface controller: every button name, fades, pause with the music volumes, Escape,
// cinematic shots and the path through a level's end.
#include <functional>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Screen.h"
#include "game/ads/AdvertisingSample.h"
#include "game/camera/CameraManager.h"
#include "game/interface/QTweenAlpha.h"
#include "game/missions/MissionManager.h"
#include "game/services/AudioManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/startup/LevelScript.h"
#include "game/data/Scripts.h"
#include "tests/interface/InterfaceFixture.h"

namespace interface_test {
namespace {

using namespace engine;

// A button name, the scene to build, what to set up before the press and what must hold after it.
// The name also becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
struct ButtonCase {
  const char* name;
  const char* scene;
  std::function<void(InterfaceFixture&)> prepare;
  std::function<void(InterfaceFixture&)> check;
};

class ButtonTable : public InterfaceFixture, public ::testing::WithParamInterface<ButtonCase> {};

// Used where a row needs no setup. MenuSkipButton has it as its check as well, so that row tests
// just that the name is recognized.
void Nothing(InterfaceFixture&) {}

// Pauses through the level script and runs a frame, so that the pause is in effect before the
// button under test is pressed.
void PauseFirst(InterfaceFixture& f) {
  Scripts::levelScript->PauseGame();
  f.Step(1);
}

// The rows for fire, jump, drift, crouch and GorsanTime press the virtual button first, because
// the click has to release it. Starting from released, their checks would pass even if the click
// did nothing.
const ButtonCase kButtons[] = {
    {"PlayButton", "Menu", Nothing, [](InterfaceFixture& f) {
       EXPECT_FALSE(f.Visible("MenuPanel"));
       EXPECT_TRUE(f.Logged("[InterfaceScript] EndMenu called."));
       // The start is delayed: the press hides the menu at once, and the mission start and the
       // change of scene follow within 1.1 s, or 55 frames.
       f.Seconds(1.1f);
       EXPECT_TRUE(f.Logged("[InterfaceScript] StartGame called. Mission: 1"));
       EXPECT_EQ(Data::scene, "Level");
     }},
    {"MissionSelectBackButton", "Menu", Nothing, [](InterfaceFixture& f) { EXPECT_TRUE(f.Visible("MenuPanel")); }},
    {"QuitApplicationButton", "Menu", Nothing, [](InterfaceFixture& f) { EXPECT_TRUE(f.world->quitRequested); }},
    {"MenuSkipButton", "Menu", Nothing, Nothing},
    {"BrandingButton", "Menu", Nothing, [](InterfaceFixture& f) {
       EXPECT_TRUE(f.Logged("[InterfaceScript] OpenURL called, opening: https://"));
     }},
    {"MoreGamesButton", "Menu", Nothing, [](InterfaceFixture& f) { EXPECT_TRUE(f.Logged("OpenURL called, opening:")); }},
    {"SplashButton", "Menu", Nothing, [](InterfaceFixture& f) { EXPECT_TRUE(f.Logged("OpenURL called, opening:")); }},
    {"PauseButton", "Level", Nothing, [](InterfaceFixture& f) {
       EXPECT_TRUE(Data::pause);
       EXPECT_TRUE(f.Visible("PausePanel"));
       EXPECT_FALSE(f.Visible("GamePanel"));
     }},
    {"PauseQuitButton", "Level", PauseFirst, [](InterfaceFixture& f) {
       EXPECT_TRUE(f.Visible("ConfirmationPanel"));
       EXPECT_FALSE(f.Visible("PausePanel"));
       // The advert flag is raised as soon as the question opens, before the player has answered
       // it.
       EXPECT_TRUE(Scripts::advertising->forceShowInterstitial);
     }},
    {"PauseResumeButton", "Level", PauseFirst, [](InterfaceFixture& f) {
       EXPECT_FALSE(Data::pause);
       EXPECT_TRUE(f.Visible("GamePanel"));
     }},
    {"ConfirmationYesButton", "Level", PauseFirst, [](InterfaceFixture& f) {
       // The scene name changes at once while LevelQuitGame is still waiting to be called, so the
       // check looks for the pending call and not for its result.
       EXPECT_EQ(Data::scene, "Menu");
       EXPECT_TRUE(f.ui->IsInvoking("LevelQuitGame"));
     }},
    {"ConfirmationNoButton", "Level", PauseFirst, [](InterfaceFixture& f) {
       EXPECT_TRUE(f.Visible("PausePanel"));
       EXPECT_TRUE(Data::pause);
     }},
    {"RetryButton", "Level", Nothing, [](InterfaceFixture& f) {
       EXPECT_EQ(Data::scene, "Level");
       EXPECT_TRUE(f.ui->IsInvoking("LevelRetryGame"));
       EXPECT_TRUE(f.Logged("Fade received: FadeOutGame"));
     }},
    {"ContinueButton", "Level", Nothing, [](InterfaceFixture& f) {
       // Two delayed calls wait side by side here: one leaves the level and the other starts a
       // game.
       EXPECT_TRUE(f.ui->IsInvoking("LevelQuitGame"));
       EXPECT_TRUE(f.ui->IsInvoking("StartGame"));
     }},
    {"QuitButton", "Level", Nothing, [](InterfaceFixture& f) {
       EXPECT_EQ(Data::scene, "Menu");
       EXPECT_TRUE(f.ui->IsInvoking("LevelQuitGame"));
     }},
    {"EndGameButton", "Level", Nothing, [](InterfaceFixture& f) {
       // The flag stays set after the press; EndGameBackButton in the menu clears it again.
       EXPECT_TRUE(GameData::skipToEndGame);
       EXPECT_TRUE(f.ui->IsInvoking("LevelQuitGame"));
     }},
    {"EndGameBackButton", "Menu", [](InterfaceFixture&) { GameData::skipToEndGame = true; },
     [](InterfaceFixture& f) {
       EXPECT_FALSE(GameData::skipToEndGame);
       EXPECT_TRUE(f.Visible("MenuPanel"));
     }},
    {"ShopButton", "Menu", Nothing, [](InterfaceFixture& f) { EXPECT_FALSE(f.Visible("MenuPanel")); }},
    {"ShopBackButton", "Menu", Nothing, [](InterfaceFixture& f) { EXPECT_TRUE(f.Visible("MenuPanel")); }},
    {"AchievementsButton", "Menu", Nothing, [](InterfaceFixture& f) { EXPECT_FALSE(f.Visible("MenuPanel")); }},
    {"AchievementsBackButton", "Menu", Nothing, [](InterfaceFixture& f) { EXPECT_TRUE(f.Visible("MenuPanel")); }},
    {"CreditsButton", "Menu", Nothing, [](InterfaceFixture& f) {
       // The menu goes at once but the credits open later, so for a while neither panel shows. By
       // 1.6 s the credits must be up.
       EXPECT_FALSE(f.Visible("MenuPanel"));
       EXPECT_FALSE(f.Visible("CreditsPanel"));
       f.Seconds(1.6f);
       EXPECT_TRUE(f.Visible("CreditsPanel"));
     }},
    {"CreditsBackButton", "Menu", Nothing, [](InterfaceFixture& f) { EXPECT_TRUE(f.Visible("MenuPanel")); }},
    {"SettingsButton", "Menu", Nothing, [](InterfaceFixture& f) { EXPECT_FALSE(f.Visible("MenuPanel")); }},
    {"SettingsBackButton", "Level", PauseFirst, [](InterfaceFixture& f) { EXPECT_TRUE(f.Visible("PausePanel")); }},
    {"HelpButton", "Level", PauseFirst, [](InterfaceFixture& f) {
       // Paused, the time scale is 0: the panel opens at once.
       f.Step(1);
       EXPECT_TRUE(f.Visible("HelpPanel"));
       EXPECT_FALSE(f.Visible("PausePanel"));
     }},
    {"HelpBackButton", "Menu", Nothing, [](InterfaceFixture& f) { EXPECT_TRUE(f.Visible("MenuPanel")); }},
    {"AudioToggleButton", "Menu", Nothing, [](InterfaceFixture&) {
       // One press from the starting state sets the mute flag and takes the separate effects and
       // music flags down with it.
       EXPECT_TRUE(Data::muteAllSound);
       EXPECT_FALSE(Data::sfx);
       EXPECT_FALSE(Data::music);
     }},
    {"FullscreenToggleButton", "Menu", [](InterfaceFixture&) { Screen::fullScreen = false; },
     [](InterfaceFixture&) { EXPECT_TRUE(Screen::fullScreen); }},
    {"EffectsQualityToggleButton", "Menu", [](InterfaceFixture&) { Data::quality = "Simple"; },
     [](InterfaceFixture&) { EXPECT_EQ(Data::quality, "Fantastic"); }},
    {"LeaderboardsButton", "Menu", [](InterfaceFixture&) { Screen::fullScreen = true; },
     [](InterfaceFixture&) { EXPECT_FALSE(Screen::fullScreen); }},
    {"SubmitButton", "Level", Nothing, [](InterfaceFixture&) { EXPECT_EQ(Scripts::advertising->videosRequested, 1); }},
    {"Weapon", "Level", [](InterfaceFixture&) { VirtualInput::SetButtonDown("Fire1"); },
     [](InterfaceFixture&) { EXPECT_FALSE(VirtualInput::GetButton("Fire1")); }},
    {"PrimaryFireButton", "Level", [](InterfaceFixture&) { VirtualInput::SetButtonDown("Fire1"); },
     [](InterfaceFixture&) { EXPECT_FALSE(VirtualInput::GetButton("Fire1")); }},
    {"Explosive", "Level", [](InterfaceFixture&) { VirtualInput::SetButtonDown("Fire2"); },
     [](InterfaceFixture&) { EXPECT_FALSE(VirtualInput::GetButton("Fire2")); }},
    {"SecondaryFireButton", "Level", [](InterfaceFixture&) { VirtualInput::SetButtonDown("Fire2"); },
     [](InterfaceFixture&) { EXPECT_FALSE(VirtualInput::GetButton("Fire2")); }},
    {"JumpButton", "Level", [](InterfaceFixture&) { VirtualInput::SetButtonDown("Jump"); },
     [](InterfaceFixture&) { EXPECT_FALSE(VirtualInput::GetButton("Jump")); }},
    {"DriftButton", "Level", [](InterfaceFixture&) { VirtualInput::SetButtonDown("Jump"); },
     [](InterfaceFixture&) { EXPECT_FALSE(VirtualInput::GetButton("Jump")); }},
    {"CrouchButton", "Level", [](InterfaceFixture&) { VirtualInput::SetButtonDown("Crouch"); },
     [](InterfaceFixture&) { EXPECT_FALSE(VirtualInput::GetButton("Crouch")); }},
    {"GorsanTimeButton", "Level", [](InterfaceFixture&) { VirtualInput::SetButtonDown("GorsanTime"); },
     [](InterfaceFixture&) { EXPECT_FALSE(VirtualInput::GetButton("GorsanTime")); }},
    {"VehicleEnter", "Level", Nothing, [](InterfaceFixture& f) {
       EXPECT_TRUE(VirtualInput::GetButton("Use"));
       f.Step(1);  // a one-frame press
       EXPECT_FALSE(VirtualInput::GetButton("Use"));
     }},
    {"VehicleExit", "Level", Nothing, [](InterfaceFixture&) { EXPECT_TRUE(VirtualInput::GetButton("Use")); }},
    {"CycleWeaponButton", "Level", Nothing,
     [](InterfaceFixture&) { EXPECT_TRUE(VirtualInput::GetButton("NextPrimaryWeapon")); }},
};

// The log is cleared after the preparation, so the lines checked come from this press and not from
// building the scene or pausing. Recognition is tested here for the whole table, which leaves a
// row's own check to the button's effect.
TEST_P(ButtonTable, EveryNameReachesItsAction) {
  const ButtonCase& c = GetParam();
  Build(c.scene);
  c.prepare(*this);
  log.Clear();
  ui->OnButton(c.name);
  EXPECT_TRUE(Logged(std::string("[InterfaceScript] OnButton received: ") + c.name));
  EXPECT_FALSE(Logged("did not recognize"));
  c.check(*this);
}

// Cases are named after their buttons, so a failure names its button and a single row can be run
// by itself.
INSTANTIATE_TEST_SUITE_P(Interface, ButtonTable, ::testing::ValuesIn(kButtons),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

// Makes a row that is lost or added show up; the number has to change together with the table.
TEST(ButtonTableSize, HoldsTheFortyThreeNames) { EXPECT_EQ(std::size(kButtons), 43u); }

class Interface : public InterfaceFixture {};

TEST_F(Interface, AnUnknownNameIsLoggedAndChangesNothing) {
  Build("Menu");
  log.Clear();
  ui->OnButton("NoSuchButton");
  // The name is logged as received before it is found to be unknown, so both lines appear.
  EXPECT_TRUE(Logged("[InterfaceScript] OnButton received: NoSuchButton"));
  EXPECT_TRUE(Logged("[InterfaceScript] OnButton did not recognize it."));
  EXPECT_TRUE(Visible("MenuPanel"));
}

TEST_F(Interface, AClickOnAButtonReachesTheDispatchByItsName) {
  Build("Menu");
  ui->OnButton("MenuSkipButton");  // the menu's buttons come after the title
  Step(1);
  log.Clear();
  // Goes through the event system instead of calling OnButton, so this tests the wiring between
  // the buttons and the dispatch. Counting the log lines shows that one click arrives once.
  uiModule.eventSystem().ClickByName("CreditsButton");
  Step(1);
  EXPECT_EQ(CountLogged("OnButton received: CreditsButton"), 1);
  // Wired once: more frames in the menu add no second listener.
  Seconds(1.6f);
  // The wait before this is also long enough for the credits to open, so their back button is
  // there to be clicked.
  uiModule.eventSystem().ClickByName("CreditsBackButton");
  Step(1);
  EXPECT_EQ(CountLogged("OnButton received: CreditsBackButton"), 1);
  EXPECT_TRUE(Visible("MenuPanel"));
}

TEST_F(Interface, AFadeRestartsItsTweenAndClearsWhenDone) {
  Build("Menu");
  ui->Fade("FadeOutGame");
  GameObject* fade = world->Find("FadeOutGame");
  ASSERT_NE(fade, nullptr);
  EXPECT_TRUE(fade->activeSelf());
  EXPECT_TRUE(fade->GetComponent<QTweenAlpha>()->enabled());
  // Within a second the fade has to switch its own object off, or it would stay over the screen
  // after its tween.
  Seconds(1.0f);
  EXPECT_FALSE(fade->activeSelf());
  log.Clear();
  ui->Fade("FadeNobodyMade");
  EXPECT_TRUE(Logged("Fade FadeObject not found!"));
}

TEST_F(Interface, GoToMenuPanelWaitsByTheTimeScale) {
  Build("Menu");
  GameObject* credits = ui->creditsPanel.get();
  Time::timeScale = 0.5f;
  ui->GoToMenuPanel(credits);  // 3 s of game time: 6 s of frames at half speed
  // At half speed 5.8 s of frames are 2.9 s of game time, just short of the 3 s; another 0.4 s
  // brings it to 3.1 s.
  Seconds(5.8f);
  EXPECT_FALSE(credits->activeSelf());
  Seconds(0.4f);
  EXPECT_TRUE(credits->activeSelf());
  // With time stopped, a wait in game time would never run out, so a panel opened from the pause
  // could not appear if it waited like the others.
  Time::timeScale = 0.0f;
  ui->GoToMenuPanel(ui->helpPanel.get());
  Step(1);
  EXPECT_TRUE(ui->helpPanel->activeSelf()) << "stopped time opens the panel at once";
  // The time scale is static, so it is put back before the test ends.
  Time::timeScale = 1.0f;
}

// Pausing lowers the music; resuming brings back the player's own volume, not full volume.
TEST_F(Interface, UnpausingRestoresThePlayersMusicVolume) {
  Build("Level");
  // A volume of 0.6 is neither the 0.1 of the pause nor the 1.0 passed to PlayMusic, so the last
  // volume check can tell which one came back.
  Data::musicVolume = 0.6f;
  auto music = Scripts::audioManager->PlayMusic("GameMusic", 1.0f, -1);
  ASSERT_TRUE(music);
  Scripts::levelScript->PauseGame();
  EXPECT_FLOAT_EQ(music->volume, 0.1f);
  Scripts::levelScript->UnPauseGame();
  EXPECT_FLOAT_EQ(music->volume, 0.6f);
  EXPECT_FALSE(Visible("PausePanel"));
  EXPECT_TRUE(Visible("GamePanel"));
}

TEST_F(Interface, PauseRemembersTheCameraAndResumeRestoresIt) {
  Build("Level");
  // The setting is read from the camera instead of being named here, so the test holds whichever
  // one the level starts with. While paused, the interface keeps it in previousCameraSetting.
  std::string before = CameraManager::activeCameraData()->settings;
  Scripts::levelScript->PauseGame();
  EXPECT_EQ(CameraManager::activeCameraData()->settings, "Pause");
  EXPECT_EQ(ui->previousCameraSetting, before);
  Scripts::levelScript->UnPauseGame();
  EXPECT_EQ(CameraManager::activeCameraData()->settings, before);
}

// One Escape, one action: backing out of a panel never also pauses, unpauses or quits.
TEST_F(Interface, EscapeIsTakenOncePerFrameByTheTopmostPanel) {
  Build("Level");
  Data::pausingAllowed = true;
  // ReleaseEscape takes two frames, one for the key going down and one for its release. If the key
  // stayed available after a panel had used it, the screen beneath would act on the same release,
  // and leaving the help would also resume the game.
  ReleaseEscape();
  ASSERT_TRUE(Data::pause) << "Escape on the HUD pauses";
  ui->OnButton("HelpButton");
  Step(1);
  ASSERT_TRUE(Visible("HelpPanel"));
  ReleaseEscape();
  EXPECT_FALSE(Visible("HelpPanel"));
  EXPECT_TRUE(Visible("PausePanel"));
  EXPECT_TRUE(Data::pause) << "the same Escape must not unpause";
  ui->OnButton("PauseQuitButton");
  // From here the way back is one level per Escape: the question, then the pause menu, then the
  // game.
  ReleaseEscape();
  EXPECT_TRUE(Visible("PausePanel")) << "Escape on the question answers no";
  EXPECT_TRUE(Data::pause);
  ReleaseEscape();
  EXPECT_FALSE(Data::pause) << "Escape in the pause menu resumes";
  EXPECT_FALSE(world->quitRequested);
}

TEST_F(Interface, EscapeInTheMenuQuitsAndOnCreditsGoesBack) {
  Build("Menu");
  ui->OnButton("CreditsButton");
  // Waits until the credits are open. The first Escape then closes them, and the second, with the
  // menu on top, quits.
  Seconds(1.6f);
  ReleaseEscape();
  EXPECT_FALSE(Visible("CreditsPanel"));
  EXPECT_TRUE(Visible("MenuPanel"));
  EXPECT_FALSE(world->quitRequested);
  ReleaseEscape();
  EXPECT_TRUE(world->quitRequested);
}

TEST_F(Interface, ACinematicShotSlowsTimeAndHandsTheHudBack) {
  Build("Level");
  Seconds(0.1f);
  ui->Trigger("Katie");
  EXPECT_TRUE(ui->cinematicInProgress);
  EXPECT_FLOAT_EQ(Time::timeScale, 0.1f);
  // The physics step shrinks with time, 0.02 s times 0.1 being 0.002 s, so a slowed frame holds as
  // many physics steps as a normal one.
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.002f);
  EXPECT_FALSE(Data::pausingAllowed);
  EXPECT_FALSE(Visible("GamePanel"));
  EXPECT_TRUE(world->Find("BarsIn")->activeSelf());
  Seconds(3.1f);  // 0.3 s of game time at a tenth
  EXPECT_FALSE(ui->cinematicInProgress);
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
  EXPECT_TRUE(Data::pausingAllowed);
  EXPECT_TRUE(world->Find("BarsOut")->activeSelf());
  // The HUD may come back later than normal speed does, so it gets another 1.1 s.
  Seconds(1.1f);
  EXPECT_TRUE(Visible("GamePanel"));
  EXPECT_TRUE(LoggedInOrder({"[InterfaceScript] ActivateCinematicShot received: Katie"}));
  log.Clear();
  // Trigger has no case of its own for this name, so it falls back to treating it as a shot.
  ui->Trigger("Downtown");
  EXPECT_TRUE(Logged("[InterfaceScript] Trigger not recognized, trying to activate cinematic: Downtown"));
}

// The setting is a variant. Gives null when it holds something other than a transform, so a wrong
// target fails the comparison instead of throwing.
engine::Transform* FollowedByCamera() {
  CameraSettingValue v = CameraManager::GetSetting("target");
  auto* t = std::get_if<engine::Transform*>(&v);
  return t ? *t : nullptr;
}

// After the shot the camera follows whatever it followed before, not the shot's anchor.
TEST_F(Interface, ACinematicShotHandsTheCameraBackToWhatItFollowed) {
  Build("Level");
  Gorsan* hero = BuildHero();
  ASSERT_TRUE(hero);
  // Gives the camera a known target before the shot, so there is something definite to hand back.
  CameraManager::UpdateSettings("Gorsan", hero->gameObject());
  // The shot "Katie" finds its anchor by this name, so the object has to exist before Trigger is
  // called. Its transform differs from the hero's, which lets the two checks tell the targets
  // apart.
  GameObject* anchor = world->CreateObject("KatieCamera_Dummy");
  anchor->transform()->set_position(engine::Vector3(30.0f, 10.0f, 30.0f));
  ui->Trigger("Katie");
  EXPECT_EQ(FollowedByCamera(), anchor->transform());
  Seconds(3.1f);
  EXPECT_FALSE(ui->cinematicInProgress);
  EXPECT_EQ(CameraManager::activeCameraData()->settings, "Gorsan");
  EXPECT_EQ(FollowedByCamera(), hero->transform());
}

// A shot still running when the mission ends gives back neither input, pausing nor the HUD.
TEST_F(Interface, ACinematicEndingAfterTheMissionEndedLeavesTheClosingScreensAlone) {
  Build("Level");
  MissionManager::StartMission();
  ui->ActivateCinematicShot("Katie");
  // The mission fails while the shot is still running, so the end of the shot falls into the
  // closing sequence. Time must return to full speed all the same, or the closing screens would
  // run at a tenth.
  MissionManager::FailMission();
  Seconds(3.2f);
  EXPECT_FALSE(ui->cinematicInProgress);
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
  EXPECT_FALSE(Data::pausingAllowed);
  EXPECT_FALSE(Visible("GamePanel"));
  // Longer than the 1.1 s in which the HUD returns after an ordinary shot, so a return left
  // pending would show up here.
  Seconds(1.5f);
  EXPECT_FALSE(Visible("GamePanel"));
  EXPECT_TRUE(Visible("GameOverPanel"));
}

TEST_F(Interface, AMissionFailureLeadsToGameOver) {
  Build("Level");
  MissionManager::StartMission();
  MissionManager::FailMission();
  EXPECT_FALSE(Visible("GamePanel"));
  // Brackets the delay before the panel: nothing at 1.9 s, or 95 frames, and the panel up at 2.1
  // s, or 105 frames.
  Seconds(1.9f);
  EXPECT_FALSE(Visible("GameOverPanel"));
  Seconds(0.2f);
  EXPECT_TRUE(Visible("GameOverPanel"));
  EXPECT_TRUE(Logged("[InterfaceScript] GameOver called."));
}

TEST_F(Interface, AMissionCompletionLeadsToResults) {
  Build("Level");
  MissionManager::StartMission();
  MissionManager::CompleteMission();
  EXPECT_FALSE(Visible("GamePanel"));
  Seconds(2.1f);
  EXPECT_TRUE(Visible("ResultsPanel"));
  // The order counts as well as the lines: the mission completes, the results are called, and then
  // their sequence starts.
  EXPECT_TRUE(LoggedInOrder({"[MissionManager] CompleteMission()", "[InterfaceScript] Results called.",
                             "[ResultsPanel] ResultsPanelSequence started"}));
}

TEST_F(Interface, DisplayAchievementFillsThePopUp) {
  Build("Level");
  ui->DisplayAchievement(3);
  GameObject* popup = world->Find("Achievement");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->activeSelf());
  // No frame runs between the two calls, so the second achievement arrives while the first is
  // still up, and the same object has to stay active for it.
  ui->DisplayAchievement(7);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_NE(popup->transform()->Find("Header"), nullptr);
}

}  // namespace
}  // namespace interface_test
