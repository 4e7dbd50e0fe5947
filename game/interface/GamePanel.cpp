// The HUD's set-up, its get-ready intro, the groups it shows and hides, its tween triggers and
// the touch joysticks.
#include "game/interface/GamePanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/Gorsan.h"
#include "game/interface/AtlasSprites.h"
#include "game/interface/InterfaceLinks.h"
#include "game/interface/MobileJoystick.h"
#include "game/interface/QTweenAlpha.h"
#include "game/interface/QTweenBlink.h"
#include "game/interface/QTweenColor.h"
#include "game/interface/QTweenPosition.h"
#include "game/missions/MissionManager.h"
#include "game/services/AudioManager.h"
#include "game/services/CursorManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/services/QLocalization.h"
#include "game/data/Scripts.h"

namespace gorsan {

using engine::Debug;
using engine::GameObject;

namespace {
GameObject* Child(const GamePanel::Object& parent, std::string_view name) {
  return GenericFunctionsScript::FindChild(parent.get(), name);
}
// Null when the child or its component is missing, so the fields filled from it may stay null and
// are tested before use.
template <class T>
T* ChildComponent(const GamePanel::Object& parent, std::string_view name) {
  GameObject* go = Child(parent, name);
  return go ? go->GetComponent<T>() : nullptr;
}
void Show(const GamePanel::Object& go, bool on) {
  if (go) go->SetActive(on);
}
// Switches the tween off and on so that it is enabled anew even if it was still running. A missing
// tween is ignored, which lets the animation calls below skip their own checks.
template <class Tween>
void Restart(Tween* tween) {
  if (!tween) return;
  tween->set_enabled(false);
  tween->set_enabled(true);
}
AudioManager* Audio() { return Scripts::audioManager.get(); }
}  // namespace

// Finds the HUD's pieces by child name, resets its state and ends with the groups hidden. A group
// that is not set leaves its fields null. The names must match the layout, since a wrong one gives
// a null field and no error here.
void GamePanel::Awake() {
  const MissionData& data = MissionManager::missionData;
  weaponIconImage = ChildComponent<engine::Image>(weapon, "WeaponIcon");
  weaponAmmo = ChildComponent<engine::Text>(weapon, "WeaponAmmo");
  weaponInfinityIcon = Child(weapon, "InfinityIcon");
  if (weapon) weaponTween = weapon->GetComponent<QTweenScale>();
  if (crosshair) {
    crosshairImage = crosshair->GetComponent<engine::Image>();
    crosshairTweenScale = crosshair->GetComponent<QTweenScale>();
    crosshairTweenAlpha = crosshair->GetComponent<QTweenAlpha>();
  }
  explosiveIconImage = ChildComponent<engine::Image>(explosive, "ExplosiveIcon");
  explosiveAmmo = ChildComponent<engine::Text>(explosive, "ExplosiveAmmo");
  explosiveInfinityIcon = Child(explosive, "InfinityIcon");
  if (explosive) explosiveTween = explosive->GetComponent<QTweenScale>();
  if (gadgets) {
    gadgetTween = gadgets->GetComponent<QTweenBlink>();
    for (engine::Transform* icon : gadgets->transform()->children()) {
      // The icons start at zero size as well as inactive, so one that is switched on stays unseen
      // until something scales it up.
      icon->set_localScale(engine::Vector3(0.0f));
      icon->gameObject()->SetActive(false);
    }
  }
  scoreValueText = ChildComponent<engine::Text>(score, "ScoreValue");
  if (score) scoreTween = score->GetComponent<QTweenScale>();
  killStreakText = ChildComponent<engine::Text>(killStreak, "Text");
  if (killStreak) {
    killStreakTweenScale = killStreak->GetComponent<QTweenScale>();
    killStreakTweenAlpha = killStreak->GetComponent<QTweenAlpha>();
  }
  targetValue = ChildComponent<engine::Text>(target, "TargetValue");
  targetIcon = ChildComponent<engine::Image>(target, "Icon");
  if (target) targetTween = target->GetComponent<QTweenScale>();
  Debug::Log("[GamePanel] InterfacePanel attempting to find target icon: " + data.target);
  // The mission's target name is the sprite name: target "X" looks for "Targets/X".
  if (targetIcon) targetIcon->sprite = AtlasSprites::Get("Targets", data.target);
  playerIcon = ChildComponent<engine::Image>(player, "Icon");
  healthTween = ChildComponent<QTweenColor>(health, "BarFill");
  bulletTimeTween = ChildComponent<QTweenColor>(bulletTime, "BarFill");
  if (hit) hitImage = hit->GetComponent<engine::Image>();
  cashValueText = ChildComponent<engine::Text>(cash, "CashValue");
  if (cash) cashTweenScale = cash->GetComponent<QTweenScale>();
  messageText = ChildComponent<engine::Text>(message, "Text");
  tauntSpeaker = ChildComponent<engine::Text>(taunt, "Speaker");
  tauntLine = ChildComponent<engine::Text>(taunt, "Line");
  tauntTimer = 0.0f;
  vehicleEnter = Child(vehicle, "VehicleEnter");
  vehicleExit = Child(vehicle, "VehicleExit");
  timeValue = Child(time, "Value");
  if (timeValue) timeValueText = timeValue->GetComponent<engine::Text>();

  killStreakAmount = 0;
  if (killStreakText) killStreakText->text.clear();
  healthScale = bulletTimeScale = engine::Vector3(1.0f);
  healthWarning = bulletTimeWarning = false;
  // Just the image is switched off. The hit object is among the groups shown with the HUD, and
  // would otherwise cover the view as soon as they appear.
  if (hitImage) hitImage->set_enabled(false);
  // 2 when "ShopItem9" has been bought, otherwise 1. Worked out once here, so a later purchase
  // does not change it until Awake runs for a new panel.
  cashMultiplier = std::find(GameData::boughtShopItems.begin(), GameData::boughtShopItems.end(), "ShopItem9") !=
                           GameData::boughtShopItems.end()
                       ? 2
                       : 1;
  inVehicle = inVehicleRange = false;
  inVehicleName.clear();
  // Hides the direct children and not the panel, whose coroutine still has to run. The sequence
  // and GamePanelObjectsSetActive bring them back.
  for (engine::Transform* child : gameObject()->transform()->children()) child->gameObject()->SetActive(false);
}

void GamePanel::OnEnable() {
  if (!introRan_) {
    // Set before the coroutine starts, so the intro is started once however often the panel is
    // shown.
    introRan_ = true;
    intro_ = StartCoroutine(GamePanelSequence());
    return;
  }
  // Shown again while the intro ran: the intro was cut, so the HUD comes up as it is.
  if (gamePanelSequenceInProgress) {
    GamePanelObjectsSetActive(true);
    gamePanelSequenceInProgress = false;
    if (!InterfaceLinks::MissionInProgress()) Debug::Log("Reverting to game but mission has not been started yet!");
  }
}

// With the get-ready part the timeline is: mission card and progress at 1 second, hidden at 4.5,
// "get ready" at 5, "go" and the mission's start at 7, the HUD at 10. With skipGetReady set there
// is no wait at all, and the HUD and the mission come up together.
engine::Sequence GamePanel::GamePanelSequence() {
  Debug::Log("[GamePanel] GamePanelSequence started.");
  // Set before the first wait, because OnEnable reads it to tell whether the intro was cut.
  gamePanelSequenceInProgress = true;
  CursorManager::SetCursor(false);
  Data::pausingAllowed = false;
  // Both names start out equal, so the weapon the hero begins with does not stand as a change.
  // Without a hero they keep what they had.
  if (Gorsan* hero = Scripts::gorsan.get()) currentWeapon = oldWeapon = std::string(EnumName(hero->currentWeapon));
  if (Audio()) {
    Audio()->StopAllMusic();
    Audio()->PlaySFX("Misc/AmbientTraffic", 0.4f, -1);
  }
  if (GameData::skipGetReady) {
    if (Audio()) Audio()->PlayMusic("GameMusic", 1.0f, -1);
  } else {
    // Written while the object is still hidden, five seconds before it shows; the true asks for
    // the text in spite of that.
    if (auto* text = getReady ? getReady->GetComponentInChildren<engine::Text>(true) : nullptr) text->text = "GET READY !";
    if (Audio()) Audio()->PlaySFX("Interface/GetReadyJingle");
    co_await engine::Wait(1.0f);

    // The number is part of the language keys: mission 3 reads "Mission3HeaderText" and
    // "Mission3DescriptionText", and its header begins with the word for mission, then "3: ".
    std::string n = std::to_string(MissionManager::missionData.mission);
    Show(mission, true);
    if (auto* header = ChildComponent<engine::Text>(mission, "Header"))
      header->text = QLocalization::Get("MissionText") + " " + n + ": " + QLocalization::Get("Mission" + n + "HeaderText");
    if (auto* description = ChildComponent<engine::Text>(mission, "Description"))
      description->text = QLocalization::Get("Mission" + n + "DescriptionText");
    Show(progress, true);
    CheckProgress(progress.get());
    co_await engine::Wait(3.5f);

    Show(mission, false);
    Show(progress, false);
    co_await engine::Wait(0.5f);

    if (Audio()) Audio()->PlaySFX("Interface/Unlocked");
    Show(getReady, true);
    co_await engine::Wait(2.0f);

    if (Audio()) Audio()->PlaySFX("Interface/Warning");
    Show(getReady, false);
    Show(go, true);
    if (Audio()) Audio()->PlayMusic("GameMusic", 1.0f, -1);
    // The mission starts while "go" is on screen, three seconds before the HUD is shown, so play
    // is already under way when the groups appear.
    InterfaceLinks::StartMission();
    co_await engine::Wait(3.0f);
    Show(go, false);
  }
  GamePanelObjectsSetActive(true);
  // The counterpart of the start inside the intro: exactly one of the two runs, provided
  // skipGetReady does not change during the waits. Here the HUD is up first.
  if (GameData::skipGetReady) InterfaceLinks::StartMission();
  Debug::Log("[GamePanel] GamePanelSequence ended.");
  gamePanelSequenceInProgress = false;
}

void GamePanel::GamePanelObjectsSetActive(bool state) {
  // The explosive group is not in this list; ExplosiveAnimation shows it when it is needed.
  for (const Object* o : {&weapon, &crosshair, &gadgets, &controls, &pickUps, &score, &cash, &message, &target,
                          &time, &player, &bulletTime, &health, &hit, &minimap, &brandingButton})
    Show(*o, state);
  // From here on it is touch controls, which other platforms do not show.
  if (!GameData::mobile) return;
  Show(mobileButtons, true);
  SetJoystick(Joysticks::Left, state);
  SetJoystick(Joysticks::Right, state);
  SetJoystickLayout(JoystickLayout::Normal);
  for (const Object* o : {&jumpButton, &crouchButton, &pauseButton}) Show(*o, true);
  // Has to come after the loop, which has just switched this group by the state: with touch
  // controls it stays hidden.
  Show(controls, false);
  Show(touchInputRig, true);
}

void GamePanel::ScoreAnimation() { Restart(scoreTween.get()); }
void GamePanel::CashAnimation() { Restart(cashTweenScale.get()); }
void GamePanel::WeaponAnimation() { Restart(weaponTween.get()); }
void GamePanel::CrosshairAnimation() {
  // The crosshair has a fade and a scale tween, restarted together so that they keep in step.
  Restart(crosshairTweenAlpha.get());
  Restart(crosshairTweenScale.get());
}
void GamePanel::ExplosiveAnimation() {
  // Shown first, since the group starts hidden and the tween is meant to be seen.
  Show(explosive, true);
  Restart(explosiveTween.get());
}
void GamePanel::TargetAnimation() { Restart(targetTween.get()); }
void GamePanel::HealthAnimation() {
  // Looked up on each call because the kept healthTween is the colour tween of the bar's fill, not
  // the scale tween of the whole group.
  if (health) Restart(health->GetComponent<QTweenScale>());
}

// Chooses the sticks for what the player is steering. A case that does not mention a stick or the
// layout leaves it as it was: cars and planes keep the layout, and the turret does not touch the
// right stick.
void GamePanel::UpdateJoystickSet(JoystickSets aSet) {
  switch (aSet) {
    case JoystickSets::Normal:
      // The left stick walks the hero (there is no other touch rig), so on foot both show.
      SetJoystick(Joysticks::Left, true);
      SetJoystick(Joysticks::Right, true);
      SetJoystickLayout(JoystickLayout::Normal);
      break;
    case JoystickSets::Car:
    case JoystickSets::Plane:
      SetJoystick(Joysticks::Left, true);
      SetJoystick(Joysticks::Right, false);
      break;
    case JoystickSets::Turret:
      SetJoystick(Joysticks::Left, true);
      SetJoystickLayout(JoystickLayout::Normal);
      break;
  }
}

void GamePanel::SetJoystick(Joysticks joystick, bool aState) {
  Show(joystick == Joysticks::Left ? joystickLeft : joystickRight, aState);
}

// Normal: left stick bottom-left, right stick bottom-right; Flipped swaps the sides.
void GamePanel::SetJoystickLayout(JoystickLayout layout) {
  // Moves a stick to the left or right bottom corner by its anchors and mirrors its horizontal
  // offset; the height above the edge is not changed.
  auto place = [](const Object& stick, bool left) {
    auto* rt = stick ? stick->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return;
    // The size of the offset without its sign, so placing a stick again gives the same result. An
    // offset of 120 becomes 120 from the left edge or -120 from the right one, and flipping twice
    // returns to the start.
    float x = std::abs(rt->anchoredPosition.x);
    rt->anchorMin = rt->anchorMax = {left ? 0.0f : 1.0f, 0.0f};
    rt->anchoredPosition.x = left ? x : -x;
    // Called after the move, so that the start position is taken from the new place and not the
    // old one.
    if (auto* js = stick->GetComponentInChildren<MobileJoystick>(true)) js->SetStartPosition();
  };
  // The two sticks get opposite sides in either layout, so they cannot end up in the same corner.
  bool flipped = layout == JoystickLayout::Flipped;
  place(joystickLeft, !flipped);
  place(joystickRight, flipped);
}

}  // namespace gorsan
