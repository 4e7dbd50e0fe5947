// Short cinematic camera shots started by trigger volumes, and the medal pop-up.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraData.h"
#include "game/camera/CameraManager.h"
#include "game/interface/InterfaceLinks.h"
#include "game/interface/InterfaceScript.h"
#include "game/interface/OverlayPanel.h"
#include "game/interface/QTweenAlpha.h"
#include "game/interface/QTweenPosition.h"
#include "game/interface/AtlasSprites.h"
#include "game/data/Data.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/services/QLocalization.h"

namespace gorsan {

using engine::Debug;
using engine::GameObject;
using engine::Time;

namespace {
constexpr float kCinematicTimeScale = 0.1f;
// Scaled down with the time scale: 0.02 times 0.1 is 0.002, so physics still takes 50 steps per
// real second and slow motion stays smooth. Change one of these values and the other must follow.
constexpr float kCinematicFixedStep = 0.002f;
constexpr float kNormalFixedStep = 0.02f;

void Overlay(GameObject* overlayPanel, const char* type) {
  if (!overlayPanel) return;
  if (auto* overlay = overlayPanel->GetComponent<OverlayPanel>()) overlay->ActivateOverlay(type);
}

void SetChildText(GameObject* parent, const char* child, const std::string& text) {
  if (GameObject* go = GenericFunctionsScript::FindChild(parent, child))
    if (auto* t = go->GetComponent<engine::Text>()) t->text = text;
}

// Switched off first, so that switching on is a real change even for a tween that was left
// enabled, and the animation plays again.
template <class Tween>
void Restart(GameObject* go) {
  if (auto* tween = go->GetComponent<Tween>()) {
    tween->set_enabled(false);
    tween->set_enabled(true);
  }
}
}  // namespace

// Every name starts a shot, known or not. The two names listed here only escape the log line.
void InterfaceScript::Trigger(const std::string& triggerName) {
  if (triggerName != "Katie" && triggerName != "BigBoss")
    Debug::Log("[InterfaceScript] Trigger not recognized, trying to activate cinematic: " + triggerName);
  ActivateCinematicShot(triggerName);
}

void InterfaceScript::ActivateCinematicShot(const std::string& name) {
  Debug::Log("[InterfaceScript] ActivateCinematicShot received: " + name);
  cinematicInProgress = true;
  // "Katie" becomes "KatieCamera_Dummy", while a name that already contains "Camera_Dummy" is used
  // as it stands.
  std::string anchor = name.find("Camera_Dummy") == std::string::npos ? name + "Camera_Dummy" : name;
  HidePanels({gamePanel});
  Overlay(overlayPanel.get(), "BarsIn");
  // Has to come before MoveCamera, or the shot's own camera would be saved as the one to return
  // to.
  RememberCamera();
  MoveCamera(anchor, "Cinematic");
  PlaySFX("Interface/GadgetBulletTime");
  SetMusicVolume(0.1f);
  InterfaceLinks::MissionInput(false);
  // PauseGame also calls RememberCamera, so a pause in the middle of a shot would overwrite the
  // saved camera with the cinematic one.
  Data::pausingAllowed = false;
  Time::timeScale = kCinematicTimeScale;
  Time::fixedDeltaTime = kCinematicFixedStep;
  Invoke("DeactivatCinematicShot", 0.3f, [this] { DeactivatCinematicShot(); });
}

// A shot that ends after the mission ended (the hero died or won meanwhile) lifts the bars and the
// slow motion but hands back neither input, pausing nor the HUD: the closing screens own them.
void InterfaceScript::DeactivatCinematicShot() {
  Overlay(overlayPanel.get(), "BarsOut");
  Time::timeScale = 1.0f;
  Time::fixedDeltaTime = kNormalFixedStep;
  cinematicInProgress = false;
  if (missionOver_) return;
  if (CameraManager::activeCamera && !previousCameraSetting.empty())
    CameraManager::UpdateSettings(previousCameraSetting, previousCameraObject.get());
  PlaySFX("Interface/Unlocked");
  SetMusicVolume(Data::musicVolume);
  Data::pausingAllowed = true;
  InterfaceLinks::MissionInput(true);
  // The HUD waits one second more than the controls, which are already back at this point.
  Invoke("GamePanelSetActive", 1.0f, [this] { GamePanelSetActive(); });
}

void InterfaceScript::GamePanelSetActive() {
  // Asked again because the mission can end during that second, after DeactivatCinematicShot made
  // its own check.
  if (missionOver_) return;
  if (CameraManager::activeCamera) CameraManager::UpdateSetting("lerp", CameraSettingValue(false));
  if (gamePanel) gamePanel->SetActive(true);
}

// The number picks both texts and the picture: 7 gives "Achievement7HeaderText",
// "Achievement7DescriptionText" and the sprite "Achievement7". Without the pop-up object nothing
// happens, not even the sound.
void InterfaceScript::DisplayAchievement(int number) {
  GameObject* popup = GenericFunctionsScript::FindChildSimple(achievementPanel.get(), "Achievement");
  if (!popup) return;
  popup->SetActive(true);
  // Restarted on each call, so a second medal that arrives while the pop-up is still showing plays
  // the animation from the start.
  Restart<QTweenPosition>(popup);
  Restart<QTweenAlpha>(popup);
  std::string n = std::to_string(number);
  SetChildText(popup, "Header", QLocalization::Get("Achievement" + n + "HeaderText"));
  SetChildText(popup, "Description", QLocalization::Get("Achievement" + n + "DescriptionText"));
  SetChildText(popup, "Progress", QLocalization::Get("AchievementUnlockedText"));
  if (GameObject* icon = GenericFunctionsScript::FindChild(popup, "Icon"))
    if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = AtlasSprites::Get("Icons", "Achievement" + n);
  PlaySFX("Interface/Achievement");
}

}  // namespace gorsan
