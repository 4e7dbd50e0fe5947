// Button dispatch by name, and the touch buttons that hold virtual input buttons.
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Screen.h"
#include "game/ads/AdvertisingSample.h"
#include "game/interface/InterfaceLinks.h"
#include "game/interface/InterfaceScript.h"
#include "game/interface/MenuPanel.h"
#include "game/interface/PanelButtonReceiver.h"
#include "game/interface/SettingsPanel.h"
#include "game/interface/ClosingPanels.h"
#include "game/services/AudioManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/services/Options.h"
#include "game/data/Scripts.h"
#include "game/data/UserData.h"

namespace gorsan {

using engine::Debug;
using engine::GameObject;
using engine::VirtualInput;

namespace {

// The actions are kept apart from the button names so that several buttons can share one: "Weapon"
// and "PrimaryFireButton" both end in Fire1, "JumpButton" and "DriftButton" both in Jump.
enum class ButtonAction {
  Play, MissionSelectBack, QuitApplication, MenuSkip, Branding, MoreGames, Splash, Pause,
  PauseQuit, PauseResume, ConfirmationYes, ConfirmationNo, Retry, Continue, Quit, EndGame,
  EndGameBack, Shop, ShopBack, Achievements, AchievementsBack, Credits, CreditsBack, Settings,
  SettingsBack, Help, HelpBack, AudioToggle, FullscreenToggle, EffectsQualityToggle, Leaderboards,
  Submit, Fire1, Fire2, Jump, Crouch, GorsanTime, Use, CycleWeapon, Controls, ControlsBack,
};

// Built on the first call and kept for the whole run. The keys are views, not copies, so a new
// entry needs a string literal or other text that outlives the table.
const std::unordered_map<std::string_view, ButtonAction>& ButtonTable() {
  static const std::unordered_map<std::string_view, ButtonAction> table = [] {
    using A = ButtonAction;
    // The 43 is only a starting bucket count, not a limit on entries, so it need not follow the
    // list when a button is added.
    std::unordered_map<std::string_view, ButtonAction> t(43);
    t = {
        {"PlayButton", A::Play}, {"MissionSelectBackButton", A::MissionSelectBack},
        {"QuitApplicationButton", A::QuitApplication}, {"MenuSkipButton", A::MenuSkip},
        {"BrandingButton", A::Branding}, {"MoreGamesButton", A::MoreGames}, {"SplashButton", A::Splash},
        {"PauseButton", A::Pause}, {"PauseQuitButton", A::PauseQuit}, {"PauseResumeButton", A::PauseResume},
        {"ConfirmationYesButton", A::ConfirmationYes}, {"ConfirmationNoButton", A::ConfirmationNo},
        {"RetryButton", A::Retry}, {"ContinueButton", A::Continue}, {"QuitButton", A::Quit},
        {"EndGameButton", A::EndGame}, {"EndGameBackButton", A::EndGameBack}, {"ShopButton", A::Shop},
        {"ShopBackButton", A::ShopBack}, {"AchievementsButton", A::Achievements},
        {"AchievementsBackButton", A::AchievementsBack}, {"CreditsButton", A::Credits},
        {"CreditsBackButton", A::CreditsBack}, {"SettingsButton", A::Settings},
        {"SettingsBackButton", A::SettingsBack}, {"HelpButton", A::Help}, {"HelpBackButton", A::HelpBack},
        {"AudioToggleButton", A::AudioToggle}, {"FullscreenToggleButton", A::FullscreenToggle},
        {"EffectsQualityToggleButton", A::EffectsQualityToggle}, {"LeaderboardsButton", A::Leaderboards},
        {"SubmitButton", A::Submit}, {"Weapon", A::Fire1}, {"PrimaryFireButton", A::Fire1},
        {"Explosive", A::Fire2}, {"SecondaryFireButton", A::Fire2}, {"JumpButton", A::Jump},
        {"DriftButton", A::Jump}, {"CrouchButton", A::Crouch}, {"GorsanTimeButton", A::GorsanTime},
        {"VehicleEnter", A::Use}, {"VehicleExit", A::Use}, {"CycleWeaponButton", A::CycleWeapon},
        {"ControlsButton", A::Controls}, {"ControlsBackButton", A::ControlsBack},
    };
    return t;
  }();
  return table;
}

// The touch buttons held while a finger is on them.
const char* HeldVirtualButton(std::string_view name) {
  // A name left out of this list gives null, and the pointer handlers then ignore that button. A
  // touch button that must stay down under the finger needs an entry here and a matching release
  // case in OnButton.
  static const std::unordered_map<std::string_view, const char*> held = {
      {"Weapon", "Fire1"}, {"PrimaryFireButton", "Fire1"}, {"Explosive", "Fire2"},
      {"SecondaryFireButton", "Fire2"}, {"JumpButton", "Jump"}, {"DriftButton", "Jump"},
      {"CrouchButton", "Crouch"}, {"GorsanTimeButton", "GorsanTime"},
  };
  auto it = held.find(name);
  return it == held.end() ? nullptr : it->second;
}

// Checks the whole hierarchy, so a panel that is switched on under a hidden parent counts as not
// visible. An unset panel is not visible either.
bool Visible(const InterfaceScript::Panel& panel) { return panel && panel->activeInHierarchy(); }

}  // namespace

// A null button becomes an empty name, which matches neither the map buttons nor the table and so
// ends in the unrecognized branch.
void InterfaceScript::OnButton(GameObject* aButton) { OnButton(aButton ? aButton->name : std::string()); }

// Tries a name in three steps: the two map buttons, then the table, then the receivers on the
// visible panels. A name that the table knows never reaches a panel's receiver, so a panel's own
// buttons need names that are not in the table.
void InterfaceScript::OnButton(const std::string& aButtonName) {
  Debug::Log("[InterfaceScript] OnButton received: " + aButtonName);
  // The map buttons are not in the table, so without this early branch they would be logged as
  // unrecognized.
  if (aButtonName == "MapButton" || aButtonName == "MapBackButton") {
    MapButton(aButtonName == "MapButton");
    return;
  }
  auto found = ButtonTable().find(aButtonName);
  if (found == ButtonTable().end()) {
    Debug::Log("[InterfaceScript] OnButton did not recognize it.");
    // The loop does not stop at the first match: each of these four panels that is visible and has
    // a receiver gets the name.
    for (const Panel* p : {&settingsPanel, &controlsPanel, &missionSelectPanel, &shopPanel})
      if (Visible(*p))
        if (auto* receiver = (*p)->GetComponent<PanelButtonReceiver>()) receiver->OnButton(aButtonName);
    return;
  }
  // May be null, so the cases that mute sound check it before use.
  AudioManager* audio = Scripts::audioManager.get();
  using A = ButtonAction;
  switch (found->second) {
    case A::Play:
      HidePanels({menuPanel, optionsPanel});
      // True only with exactly one mission unlocked, and written again on each press, so an old
      // value does not linger once a second mission opens.
      GameData::skipMissionSelect = GameData::unlockedMissions == 1;
      // Only mission 1 to play: straight into it.
      if (GameData::skipMissionSelect || !missionSelectPanel) {
        // Also the way in when there is no mission select panel, so that Play still leads to a
        // level.
        EndMenu();
      } else {
        GoToMenuPanel(missionSelectPanel);
        Fade("FadeWhiteFlash");
        ApplyAmbient("Level1");
        MoveCamera("MissionSelectCamera_Dummy", "MenuNoShake");
      }
      // Played on both paths, whether the level starts or the mission list opens.
      for (const char* s : {"Interface/Select", "Interface/StartGame", "Weapons/FiftyCaliberFire", "Effects/JetPackIgnition"})
        PlaySFX(s);
      break;
    case A::MissionSelectBack:
      HidePanels({missionSelectPanel});
      BackToMenu();
      break;
    case A::QuitApplication:
      PlaySFX("Interface/Select");
      QuitApplication();
      break;
    case A::MenuSkip:
      if (menuPanel)
        if (auto* menu = menuPanel->GetComponent<MenuPanel>()) menu->SkipMenuPanelSequence();
      PlaySFX("Interface/Select");
      break;
    case A::Branding:
      OpenURL("BrandingURL");
      PlaySFX("Interface/Select");
      break;
    case A::MoreGames:
      OpenURL("BrandingMoreGamesURL");
      PlaySFX("Interface/Select");
      break;
    case A::Splash:
      OpenURL("BrandingSplashURL");
      PlaySFX("Interface/Select");
      break;
    case A::Pause:
      if (InterfaceLinks::pauseGame) InterfaceLinks::pauseGame();
      break;
    case A::PauseQuit:
      HidePanels({pausePanel, optionsPanel});
      if (confirmationPanel) confirmationPanel->SetActive(true);
      // "No" is preselected, so a second confirm press by habit goes back to the pause menu
      // instead of dropping the mission.
      SelectByName("ConfirmationNoButton");
      // No advert is shown at this point. The flag waits until the menu is reached, where
      // StartMenu shows the advert and clears the flag if the menu has no MenuPanel component.
      if (AdvertisingSample* ads = Scripts::advertising.get()) ads->forceShowInterstitial = true;
      PlaySFX("Interface/Back");
      break;
    case A::PauseResume:
      if (InterfaceLinks::unPauseGame) InterfaceLinks::unPauseGame();
      break;
    case A::ConfirmationYes:
      HidePanels({confirmationPanel});
      // Set before the abort, so that whatever the abort sets off already finds the mission over.
      // The pause and options panels need no hiding, since PauseQuit did that before the question
      // appeared.
      missionOver_ = true;
      InterfaceLinks::AbortMission();
      EndGame();
      PlaySFX("Interface/Quit");
      break;
    case A::ConfirmationNo:
      // Undoes PauseQuit: the two panels it hid come back and the selection returns to the resume
      // button.
      HidePanels({confirmationPanel});
      if (pausePanel) pausePanel->SetActive(true);
      SelectByName("PauseResumeButton");
      if (optionsPanel) optionsPanel->SetActive(true);
      PlaySFX("Interface/Back");
      break;
    case A::Retry:
      HidePanels({pausePanel, gameOverPanel, resultsPanel});
      RetryGame();
      PlaySFX("Interface/Retry");
      break;
    case A::Continue:
      ContinueGame();
      PlaySFX("Interface/Select");
      PlaySFX("Interface/StartGame");
      break;
    case A::Quit:
      EndGame();
      PlaySFX("Interface/Quit");
      break;
    case A::EndGame:
      // Must be set before the menu starts: StartMenu reads it to choose the end game panel over
      // the title menu. EndGameBack clears it, or the next StartMenu would land on the end game
      // panel again.
      GameData::skipToEndGame = true;
      EndGame();
      PlaySFX("Interface/Select");
      break;
    case A::EndGameBack:
      GameData::skipToEndGame = false;
      HidePanels({endGamePanel});
      BackToMenu();
      break;
    case A::Shop:
      OpenPanelFromMenu(shopPanel, "Level1", "ShopCamera_Dummy");
      break;
    case A::ShopBack:
      HidePanels({shopPanel});
      BackToMenu();
      break;
    case A::Achievements:
      // This is the full page opened from the menu. The pop-up for a single medal lives under
      // achievementPanel and is filled by DisplayAchievement.
      OpenPanelFromMenu(achievementsOverviewPanel, "Level6", "AchievementsCamera_Dummy");
      break;
    case A::AchievementsBack:
      HidePanels({achievementsOverviewPanel});
      BackToMenu();
      break;
    case A::Credits:
      OpenPanelFromMenu(creditsPanel, "Level3", "CreditsCamera_Dummy");
      break;
    case A::CreditsBack:
      HidePanels({creditsPanel});
      BackToMenu();
      break;
    case A::Settings:
      SettingsOrHelp(settingsPanel, "SettingsCamera_Dummy");
      break;
    case A::SettingsBack:
      BackFromSettingsOrHelp(settingsPanel);
      break;
    case A::Help:
      SettingsOrHelp(helpPanel, "HelpCamera_Dummy");
      break;
    case A::HelpBack:
      BackFromSettingsOrHelp(helpPanel);
      break;
    case A::AudioToggle:
      // One switch drives three flags: from unmuted, muteAllSound turns true while sfx and music
      // both turn false, and the next press reverses all three.
      Data::muteAllSound = !Data::muteAllSound;
      Data::sfx = Data::music = !Data::muteAllSound;
      if (audio) {
        audio->MuteSFX(Data::muteAllSound);
        audio->MuteMusic(Data::muteAllSound);
      }
      // The click is heard only when the press has just turned sound back on.
      if (!Data::muteAllSound) PlaySFX("Interface/Select");
      UserData::Save();
      SettingsPanel::SavePreferences();
      break;
    case A::FullscreenToggle:
      Options::ToggleFullScreen();
      SettingsPanel::SavePreferences();
      PlaySFX("Interface/Select");
      break;
    case A::EffectsQualityToggle:
      // Steps round a ring: Fastest, Simple, Fantastic, then Fastest again. Any other value stays
      // as it is, yet is still applied and saved below.
      if (Data::quality == "Fastest")
        Data::quality = "Simple";
      else if (Data::quality == "Simple")
        Data::quality = "Fantastic";
      else if (Data::quality == "Fantastic")
        Data::quality = "Fastest";
      Options::SetVisuals();
      UserData::Save();
      SettingsPanel::SavePreferences();
      PlaySFX("Interface/Select");
      break;
    case A::Leaderboards:
      PlaySFX("Interface/Select");
      // The check matters because the call is a toggle: in a window it would switch to full screen
      // instead of leaving it.
      if (engine::Screen::fullScreen) Options::ToggleFullScreen();
      break;
    case A::Submit:
      // The sound goes off before the video is asked for, so the game is not heard over it. The
      // player's own flags in Data are not changed here.
      if (audio) {
        audio->MuteSFX(true);
        audio->MuteMusic(true);
      }
      if (AdvertisingSample* ads = Scripts::advertising.get()) ads->ShowVideo();
      // With the button gone, the same results screen cannot be submitted a second time. The cash
      // display goes with it.
      if (GameObject* submit = GenericFunctionsScript::FindChild(gameObject(), "SubmitButton")) submit->SetActive(false);
      if (resultsPanel)
        if (auto* results = resultsPanel->GetComponent<ResultsPanel>())
          if (results->cash) results->cash->SetActive(false);
      break;
    // These five only let go. ButtonOnPointerDown made the press, and without the release here the
    // virtual button would stay held unless the finger slid off the button.
    case A::Fire1: VirtualInput::SetButtonUp("Fire1"); break;
    case A::Fire2: VirtualInput::SetButtonUp("Fire2"); break;
    case A::Jump: VirtualInput::SetButtonUp("Jump"); break;
    case A::Crouch: VirtualInput::SetButtonUp("Crouch"); break;
    case A::GorsanTime: VirtualInput::SetButtonUp("GorsanTime"); break;
    // Use and the weapon change are absent from the held list, so nothing has pressed them before
    // this point and the press itself is made here.
    case A::Use: VirtualInput::SetButtonDown("Use"); break;
    case A::CycleWeapon: VirtualInput::SetButtonDown("NextPrimaryWeapon"); break;
    // The controls page stands in the settings' place, in the menu and in the pause alike.
    case A::Controls:
      // Checked before anything is hidden, so that without a controls page the settings stay on
      // screen.
      if (!controlsPanel) break;
      HidePanels({settingsPanel});
      controlsPanel->SetActive(true);
      SelectByName("JumpKeyButton");
      PlaySFX("Interface/Select");
      break;
    case A::ControlsBack:
      HidePanels({controlsPanel});
      if (settingsPanel) settingsPanel->SetActive(true);
      // Puts the selection back on the button that opened the page, so keyboard or gamepad players
      // continue where they were.
      SelectByName("ControlsButton");
      PlaySFX("Interface/Back");
      break;
  }
}

// First half of a touch hold: presses the virtual button while OnButton or ButtonOnPointerExit
// releases it later. Away from mobile it does nothing, so a mouse click on these buttons presses
// nothing here.
void InterfaceScript::ButtonOnPointerDown(GameObject* aButton) {
  if (!GameData::mobile || !aButton) return;
  if (const char* held = HeldVirtualButton(aButton->name)) VirtualInput::SetButtonDown(held);
}

// Covers the finger that slides off the button, a case in which the release in OnButton cannot be
// relied on.
void InterfaceScript::ButtonOnPointerExit(GameObject* aButton) {
  if (!GameData::mobile || !aButton) return;
  if (const char* held = HeldVirtualButton(aButton->name)) VirtualInput::SetButtonUp(held);
}

void InterfaceScript::OnRollover(GameObject*) { PlaySFX("Interface/RollOver"); }
void InterfaceScript::OnRollover(const std::string&) { PlaySFX("Interface/RollOver"); }

// Hides the menu, opens `panel` 1.5 s later and flies the camera to its anchor.
void InterfaceScript::OpenPanelFromMenu(GameObject* panel, const std::string& ambient, const std::string& anchor) {
  HidePanels({optionsPanel, menuPanel});
  GoToMenuPanel(panel);
  Fade("FadeWhiteFlash");
  ApplyAmbient(ambient);
  MoveCamera(anchor, "MenuNoShake");
  PlaySFX("Interface/GadgetBulletTime");
  PlaySFX("Interface/Select");
}

// Serves both the main menu and the pause menu, so it hides the panels of both. The flash,
// ambience and camera flight run only in the menu scene; during a level the camera stays with the
// pause view.
void InterfaceScript::SettingsOrHelp(GameObject* panel, const std::string& anchor) {
  HidePanels({optionsPanel, menuPanel, pausePanel});
  GoToMenuPanel(panel);
  if (Data::scene == "Menu") {
    Fade("FadeWhiteFlash");
    ApplyAmbient("Level1");
    MoveCamera(anchor, "MenuNoShake");
    PlaySFX("Interface/GadgetBulletTime");
  }
  PlaySFX("Interface/Select");
}

void InterfaceScript::OpenMapScreen(bool fromPause) {
  if (!mapPanel) return;
  // Remembered for the back button: MapButton uses it to choose between the pause menu and the
  // running game.
  mapFromPause_ = fromPause;
  HidePanels({pausePanel, optionsPanel});
  mapPanel->SetActive(true);
  SelectByName("MapBackButton");
  PlaySFX("Interface/Select");
}

// Hides the map and nothing more; bringing back the pause menu or the game is left to the caller.
void InterfaceScript::CloseMapScreen() { HidePanels({mapPanel}); }

// The pause menu's map button, and the map's back button: to where it was opened from.
void InterfaceScript::MapButton(bool open) {
  if (open) {
    OpenMapScreen(true);
    return;
  }
  // The map was opened straight from play, so going back means resuming the game through the link.
  // Only when no link is set is the map just hidden.
  if (!mapFromPause_) {
    if (InterfaceLinks::unPauseGame) InterfaceLinks::unPauseGame();
    else CloseMapScreen();
    return;
  }
  CloseMapScreen();
  if (pausePanel) pausePanel->SetActive(true);
  // Selects the map button rather than the resume button, since that is where the player left the
  // pause menu.
  SelectByName("MapButton");
  if (optionsPanel) optionsPanel->SetActive(true);
  PlaySFX("Interface/Back");
}

bool InterfaceScript::MapScreenShown() const { return Visible(mapPanel); }

// The way back from SettingsOrHelp, split by the same scene test. The early return also keeps the
// back sound from playing twice, because BackToMenu plays it itself.
void InterfaceScript::BackFromSettingsOrHelp(GameObject* panel) {
  HidePanels({panel});
  if (Data::scene == "Menu") {
    BackToMenu();
    return;
  }
  if (pausePanel) pausePanel->SetActive(true);
  SelectByName("PauseResumeButton");
  if (optionsPanel) optionsPanel->SetActive(true);
  PlaySFX("Interface/Back");
}

}  // namespace gorsan
