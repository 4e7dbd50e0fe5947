// The screens between launch and the end of a mission: menu, level, pause, game over, results,
// and leaving or retrying a level.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ads/AdvertisingSample.h"
#include "game/camera/AmbientManager.h"
#include "game/camera/CameraData.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Gorsan.h"
#include "game/interface/InterfaceLinks.h"
#include "game/interface/InterfaceScript.h"
#include "game/interface/MenuPanel.h"
#include "game/services/AudioManager.h"
#include "game/services/CursorManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/Scripts.h"

namespace gorsan {

using engine::Debug;
using engine::GameObject;
using engine::Time;

namespace {
// The camera's current target object, or none.
engine::Transform* CameraTarget() {
  CameraSettingValue v = CameraManager::GetSetting("target");
  // The setting can hold other types than a transform; those give null instead of an exception.
  if (auto* t = std::get_if<engine::Transform*>(&v)) return *t;
  return nullptr;
}
bool HeroInVehicle() {
  Gorsan* hero = Scripts::gorsan.get();
  return hero && hero->vehicleData.isInVehicle;
}
}  // namespace

// Null entries are skipped, so callers can list panels that a scene may not have.
void InterfaceScript::HidePanels(std::initializer_list<GameObject*> panels) {
  for (GameObject* p : panels)
    if (p) p->SetActive(false);
}

void InterfaceScript::ApplyAmbient(const std::string& style) {
  if (Data::SharedDict("AmbientStyle")) AmbientManager::SetAmbientStyle(style);
}

// A missing anchor leaves the camera as it was and logs a warning, so a mistyped name shows up as
// a camera that does not move.
void InterfaceScript::MoveCamera(const std::string& anchor, const std::string& setting) {
  if (!CameraManager::activeCamera) return;
  GameObject* target = GameObject::Find(anchor);
  if (!target) {
    Debug::LogWarning("[InterfaceScript] Camera anchor not found: " + anchor);
    return;
  }
  CameraManager::UpdateSettings(setting, target);
}

// There is a single memory, shared by the pause and the cinematic shots, and each call overwrites
// it. Call it before the camera is changed. Without camera data, "Gorsan" is stored as the setting
// to return to.
void InterfaceScript::RememberCamera() {
  CameraData* data = CameraManager::activeCameraData();
  previousCameraSetting = data ? data->settings : std::string("Gorsan");
  engine::Transform* target = CameraTarget();
  previousCameraObject = engine::Ref<GameObject>(target ? target->gameObject() : nullptr);
}

void InterfaceScript::StartPreloader() {
  Debug::Log("[InterfaceScript] StartPreloader called.");
  Data::preloader = false;
  if (preloaderPanel) preloaderPanel->SetActive(true);
}

void InterfaceScript::StartSplash() {
  Debug::Log("[InterfaceScript] StartSplash called.");
  Data::splash = false;
  HidePanels({preloaderPanel});
  if (splashPanel) splashPanel->SetActive(true);
  Invoke("StartMenu", 2.5f, [this] { StartMenu(); });
  PlaySFX("Interface/Submit");
}

void InterfaceScript::StartMenu() {
  Debug::Log("[InterfaceScript] StartMenu called.");
  Data::scene = "Menu";
  ApplyAmbient("Level1");
  HidePanels({preloaderPanel, splashPanel});
  CursorManager::SetCursor(true);
  GameObject* first = GameData::skipToEndGame ? endGamePanel.get() : menuPanel.get();
  if (first) first->SetActive(true);
  MoveCamera("StartMenuCamera_Dummy", "Instant");
  Fade("FadeInMenu");
  // The title panel shows its buttons, the options and the pause-quit advert itself; a menu
  // without one is shown whole at once.
  if (GameData::skipToEndGame || (menuPanel && menuPanel->GetComponent<MenuPanel>())) return;
  if (optionsPanel) optionsPanel->SetActive(true);
  SelectByName("PlayButton");
  if (AdvertisingSample* ads = Scripts::advertising.get(); ads && ads->forceShowInterstitial) {
    // The flag is cleared after showing, so one request gives one advert and later visits to the
    // menu show none.
    ads->ShowInterstitial();
    ads->forceShowInterstitial = false;
  }
}

void InterfaceScript::StartGame() {
  Debug::Log("[InterfaceScript] StartGame called. Mission: " + std::to_string(GameData::mission));
  Data::scene = "Level";
  // Cleared before the level starts, because UnPauseGame and GamePanelSetActive keep the HUD
  // hidden while it is true.
  missionOver_ = false;
  if (InterfaceLinks::startLevel) InterfaceLinks::startLevel();
  // Asked for only after the level start, so the style can come from the mission that is now
  // running.
  ApplyAmbient(InterfaceLinks::MissionAmbientStyle());
  Fade("FadeInGame");
  if (gamePanel) gamePanel->SetActive(true);
}

void InterfaceScript::EndMenu() {
  Debug::Log("[InterfaceScript] EndMenu called.");
  MusicFadeOut();
  Fade("FadeOutMenu");
  HidePanels({missionSelectPanel, menuPanel, optionsPanel});
  MoveCamera("EndMenuCamera_Dummy", "MenuNoShake");
  Invoke("StartGame", 1.0f, [this] { StartGame(); });
}

// Only one target is remembered: a second call before the delay is over replaces the panel that
// will open.
void InterfaceScript::GoToMenuPanel(GameObject* panel) {
  goToPanel = engine::Ref<GameObject>(panel);
  // At time scale 1 the delay is 1.5, at 0.5 it is 3. At 0, as in a game that has been stopped,
  // the test avoids a division by zero and the delay is 0.
  float delay = Time::timeScale > 0.0f ? 1.5f / Time::timeScale : 0.0f;
  Invoke("OpenMenuPanel", delay, [this] { OpenMenuPanel(); });
}

void InterfaceScript::OpenMenuPanel() {
  GameObject* panel = goToPanel.get();
  if (!panel) return;
  panel->SetActive(true);
  const std::string& name = panel->name;
  // Relies on the naming of the objects: "SettingsPanel" leads to "SettingsBackButton". A name
  // without "Panel" is kept whole and gets "BackButton" added, so renaming a panel also changes
  // which button is selected.
  std::string back = name == "ShopPanel" ? std::string("ShopBackButton") : name.substr(0, name.find("Panel")) + "BackButton";
  SelectByName(back);
  PlaySFX("Interface/Respawn");
}

// Does not hide the page the player comes from; the callers do that first.
void InterfaceScript::BackToMenu() {
  if (menuPanel) menuPanel->SetActive(true);
  SelectByName("PlayButton");
  if (optionsPanel) optionsPanel->SetActive(true);
  Fade("FadeInBack");
  ApplyAmbient("Level1");
  MoveCamera("MenuCamera_Dummy", "Instant");
  PlaySFX("Interface/Back");
}

void InterfaceScript::PauseGame() {
  SetMusicVolume(0.1f);
  HidePanels({gamePanel});
  PlaySFX("Interface/Pause");
  if (optionsPanel) optionsPanel->SetActive(true);
  if (pausePanel) pausePanel->SetActive(true);
  SelectByName("PauseResumeButton");
  // Taken before the switch to the "Pause" setting, which would otherwise be what UnPauseGame
  // restores. The remembered target is also what the pause camera looks at.
  RememberCamera();
  if (CameraManager::activeCamera) CameraManager::UpdateSettings("Pause", previousCameraObject.get());
}

// Back at the player's own music volume, not full volume.
void InterfaceScript::UnPauseGame() {
  SetMusicVolume(Data::musicVolume);
  // Lists each page that can be open on top of the pause, since the game may be resumed from any
  // of them and not only from the pause panel.
  HidePanels({pausePanel, optionsPanel, confirmationPanel, settingsPanel, controlsPanel, helpPanel, mapPanel});
  PlaySFX("Interface/UnPause");
  if (gamePanel && !missionOver_) gamePanel->SetActive(true);
  if (CameraManager::activeCamera && !previousCameraSetting.empty())
    CameraManager::UpdateSettings(previousCameraSetting, previousCameraObject.get());
}

void InterfaceScript::GameOver() {
  // Set at once, not after the delay, so that a shot or a HUD return still waiting to fire finds
  // the mission over and leaves the controls and the HUD alone.
  missionOver_ = true;
  HidePanels({gamePanel});
  if (Scripts::audioManager) Scripts::audioManager->StopAllMusic();
  PlaySFX("Interface/DeathJingle");
  Invoke("GameOverInvoke", 2.0f, [this] { GameOverInvoke(); });
}

void InterfaceScript::GameOverInvoke() {
  Debug::Log("[InterfaceScript] GameOver called.");
  // The setting is chosen after the two seconds, so it follows whether the hero is in a vehicle at
  // that moment. With no hero the on-foot setting is used.
  if (CameraManager::activeCamera)
    CameraManager::UpdateSettings(HeroInVehicle() ? "VehicleGameOver" : "GorsanGameOver", CameraTarget());
  HidePanels({gamePanel});
  if (gameOverPanel) gameOverPanel->SetActive(true);
}

void InterfaceScript::Results() {
  missionOver_ = true;
  if (GameData::mobile) ResetDynamicallySetButtons();
  HidePanels({gamePanel});
  if (Scripts::audioManager) Scripts::audioManager->StopAllMusic();
  PlaySFX("Interface/VictoryJingle");
  // The two seconds leave the jingle and the scene to themselves before the results cover them.
  Invoke("ResultsInvoke", 2.0f, [this] { ResultsInvoke(); });
}

void InterfaceScript::ResultsInvoke() {
  Debug::Log("[InterfaceScript] Results called.");
  if (CameraManager::activeCamera)
    CameraManager::UpdateSettings(HeroInVehicle() ? "VehicleResults" : "GorsanResults", CameraTarget());
  if (resultsPanel) resultsPanel->SetActive(true);
}

void InterfaceScript::EndGame() {
  missionOver_ = true;
  HidePanels({resultsPanel, gameOverPanel, gamePanel});
  MusicFadeOut();
  Fade("FadeOutGame");
  Data::scene = "Menu";
  // The level may be left from the pause or from slow motion, so normal speed is put back before
  // the delayed quit is queued.
  Time::timeScale = 1.0f;
  if (CameraManager::activeCamera) CameraManager::UpdateSettings("GorsanSky", CameraTarget());
  // The wait lets the fade started above run before the level is taken down.
  Invoke("LevelQuitGame", 0.9f, [this] { LevelQuitGame(); });
}

// Runs like EndGame, but the scene stays "Level" and the delayed call goes to the retry link
// instead of the quit link.
void InterfaceScript::RetryGame() {
  missionOver_ = true;
  HidePanels({pausePanel, resultsPanel, gameOverPanel, gamePanel});
  MusicFadeOut();
  Fade("FadeOutGame");
  Data::scene = "Level";
  Time::timeScale = 1.0f;
  if (CameraManager::activeCamera) CameraManager::UpdateSettings("GorsanSky", CameraTarget());
  Invoke("LevelRetryGame", 0.9f, [this] { LevelRetryGame(); });
}

void InterfaceScript::ContinueGame() {
  HidePanels({resultsPanel});
  Fade("FadeOutGame");
  // Both calls are queued together and their order rests on the delays alone: the old level quits
  // at 0.9 and the next starts at 2.0. Keep the first well below the second, or the new level
  // would be the one that is closed.
  Invoke("LevelQuitGame", 0.9f, [this] { LevelQuitGame(); });
  Invoke("StartGame", 2.0f, [this] { StartGame(); });
}

// Without a link set, the call does nothing.
void InterfaceScript::LevelQuitGame() {
  if (InterfaceLinks::quitGame) InterfaceLinks::quitGame();
}

void InterfaceScript::LevelRetryGame() {
  if (InterfaceLinks::retryGame) InterfaceLinks::retryGame();
}

}  // namespace gorsan
