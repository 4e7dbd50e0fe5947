// The HUD's per-frame mirror of the hero, the mission and the cash. Texts and sprites change only
// when what they show changed, so a steady frame builds no strings.
#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/Gorsan.h"
#include "game/interface/AtlasSprites.h"
#include "game/interface/GamePanel.h"
#include "game/interface/InterfaceLinks.h"
#include "game/interface/QTweenColor.h"
#include "game/missions/MissionManager.h"
#include "game/vehicles/Vehicle.h"
#include "game/services/AudioManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/services/QLocalization.h"
#include "game/data/Scripts.h"

namespace gorsan {

using engine::GameObject;
using std::string_view;

namespace {

// The low-health warning starts below this fraction and ends above it: 33 health reads as 0.33 and
// starts it, 35 reads as 0.35 and ends it.
constexpr float kLowHealth = 0.34f;
const engine::Color kCrosshairOn{1.0f, 0.85f, 0.1f, 1.0f};

// Compares the object's own active flag first, so the update methods can call this every frame and
// SetActive runs only on a real change. An empty reference is ignored.
void Show(const GamePanel::Object& go, bool on) {
  if (go && go->activeSelf() != on) go->SetActive(on);
}

// Crosshair by the weapon in hand.
string_view WeaponCrosshair(string_view weapon) {
  // The result is the first half of a sprite name; UpdateCrosshair adds "On" or "Off", so "AK47"
  // ends as "SubMachineGunOff" while no target is under the mouse.
  if (weapon == "DesertEagle" || weapon == "Magnum") return "Default";
  if (weapon == "AK47") return "SubMachineGun";
  if (weapon == "Remington") return "Shotgun";
  if (weapon == "Rpg") return "RocketLauncher";
  // An empty name means no crosshair at all: UpdateCrosshair then hides the object.
  return {};
}

// The armed vehicles: a minigun crosshair and their help message.
bool ArmedVehicle(string_view type) {
  static constexpr std::array<string_view, 7> armed = {"Turret", "MissileTurret", "Tank", "MammothTank",
                                                       "Helicopter", "Apache", "F22"};
  // Matches the vehicle's type exactly, not its name. A type listed here also needs its own row in
  // TouchButtonsFor, or it gets the row for unarmed vehicles.
  for (string_view a : armed)
    if (a == type) return true;
  return false;
}

// One row of button states, applied by UpdateTouchButtons through ShowIf. A -1 keeps whatever the
// button showed before, so the outcome can depend on the previous row.
struct TouchLayout {
  int jump, crouch, primary, secondary, drift, gorsanTime;  // 1 on, 0 off, -1 unchanged
};
// On foot the type is ignored. A "Tank" turns the primary fire button on and jump, crouch and
// bullet time off, while secondary fire and drift stay as they were.
TouchLayout TouchButtonsFor(bool inVehicle, string_view type) {
  if (!inVehicle) return {1, 0, 0, 0, 0, 1};
  if (type == "Turret" || type == "MissileTurret" || type == "Tank") return {0, 0, 1, -1, -1, 0};
  if (type == "MammothTank") return {0, 0, 1, 1, -1, 0};
  if (type == "Helicopter") return {1, 1, 1, -1, -1, 0};
  if (type == "Apache" || type == "F22") return {1, 1, 1, 1, -1, 0};
  // Any other vehicle gets the drift button and loses jump, crouch and bullet time; both fire
  // buttons keep their state.
  return {0, 0, -1, -1, 1, 0};
}

void ShowIf(const GamePanel::Object& go, int state) {
  if (state >= 0) Show(go, state == 1);
}

// The caller's scale doubles as the record of what the bar shows, so an unchanged fraction costs
// no child lookup. Only x changes, which shortens the bar along one axis, and it starts at 1, a
// full bar.
void SetBar(const GamePanel::Object& bar, float fraction, engine::Vector3& scale) {
  if (scale.x == fraction) return;
  scale.x = fraction;
  if (!bar) return;
  if (engine::Transform* fill = bar->transform()->Find("BarFill")) fill->set_localScale(scale);
}

// Switching the tween off and on makes it begin again with the new colour and loop style, even if
// it was already enabled.
void StartWarningTween(QTweenColor* tween, engine::Color from) {
  if (!tween) return;
  tween->from = tween->startColor = from;
  tween->playStyle = QTweener::Style::Loop;
  tween->set_enabled(false);
  tween->set_enabled(true);
}

// Disabling a looping tween can leave the image at any colour of the pulse, so the image is set to
// the tween's end colour by hand.
void StopWarningTween(QTweenColor* tween) {
  if (!tween) return;
  tween->playStyle = QTweener::Style::Once;
  tween->from = tween->startColor = engine::Color::White();
  tween->set_enabled(false);
  if (auto* image = tween->gameObject()->GetComponent<engine::Image>()) image->color = tween->to;
}

}  // namespace

// The number is written into a stack buffer and appended to the text's own string, so 12 with the
// prefix "x " reads "x 12". The longest int takes 11 characters with its sign, so 16 are enough. A
// null text leaves last alone, and the value is written once a text exists.
void GamePanel::SetTextIfChanged(engine::Text* text, int value, int& last, string_view prefix) {
  if (!text || value == last) return;
  last = value;
  char digits[16];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text->text.assign(prefix);
  text->text.append(digits, end);
}

void GamePanel::Update() {
  // While the intro runs or no mission is in progress the HUD keeps its last state. UpdateHud
  // itself has no such guard.
  if (gamePanelSequenceInProgress || !InterfaceLinks::MissionInProgress()) return;
  UpdateHud();
}

// The order matters in places. The crosshair reads the weapon name set just before it, streak
// rewards reach the score before its text is refreshed, and the vehicle step sets inVehicle before
// the bullet-time step shows the hero's panels again.
void GamePanel::UpdateHud() {
  UpdateWeapon();
  UpdateCrosshair();
  UpdateExplosive();
  UpdateGadgets();
  UpdateTarget();
  UpdateKillStreak();
  UpdateScoreAndCash();
  UpdatePlayer();
  UpdateHealth();
  UpdateMessage();
  UpdateTime();
  UpdateVehicle();
  UpdateBulletTime();
  UpdateTaunt();
}

void GamePanel::UpdateWeapon() {
  Gorsan* hero = Scripts::gorsan.get();
  if (!hero) return;
  string_view name = EnumName(hero->currentWeapon);
  if (name != currentWeapon) currentWeapon.assign(name);
  // The name is recorded only together with the sprite, so without an image the change stays
  // pending.
  if (weaponIconName != currentWeapon && weaponIconImage) {
    weaponIconName = currentWeapon;
    weaponIconImage->sprite = AtlasSprites::Get("Icons", weaponIconName);
  }
  const Weapon* w = hero->weapon;
  bool unlimited = w && w->unlimitedAmmo;
  Show(weaponInfinityIcon, unlimited);
  if (weaponAmmo) {
    // The ammo number and the infinity symbol take turns. With no weapon object the number stays
    // visible and keeps its last text.
    Show(Object(weaponAmmo->gameObject()), !unlimited);
    if (!unlimited && w) SetTextIfChanged(weaponAmmo.get(), w->ammo, shownAmmo_, "");
  }
  // oldWeapon is separate from the icon's name, so the animations play once per change even when
  // there is no icon image.
  if (currentWeapon != oldWeapon) {
    WeaponAnimation();
    CrosshairAnimation();
    oldWeapon = currentWeapon;
  }
  if (GameData::mobile) Show(cycleWeaponButton, hero->amountOfWeapons >= 2 && !hero->vehicleData.isInVehicle);
}

void GamePanel::UpdateCrosshair() {
  Gorsan* hero = Scripts::gorsan.get();
  bool driving = hero && hero->vehicleData.isInVehicle;
  // In a vehicle its type decides and the weapon in hand is ignored, so an unarmed vehicle shows
  // no crosshair.
  string_view base = driving ? (ArmedVehicle(hero->vehicleData.type) ? string_view("MiniGun") : string_view())
                             : WeaponCrosshair(currentWeapon);
  // Kept in a member because UpdateBulletTime has to restore the crosshair after switching the
  // whole HUD on or off.
  crosshairShown_ = !base.empty();
  Show(crosshair, crosshairShown_);
  if (!crosshairShown_) return;
  currentObjectUnderMouse = GameData::currentObjectUnderMouse;
  // The layer numbers are looked up once, on the first call that gets this far, and reused from
  // then on.
  static const int units = engine::Layers::NameToLayer("Units");
  static const int enemies = engine::Layers::NameToLayer("Enemies");
  bool on = currentObjectUnderMouse &&
            (currentObjectUnderMouse->layer == units || currentObjectUnderMouse->layer == enemies);
  if (base == shownCrosshair_ && on == shownCrosshairOn_) return;
  // Storing a view is enough here, since every base name is a string literal and outlives the
  // panel.
  shownCrosshair_ = base;
  shownCrosshairOn_ = on;
  if (!crosshairImage) return;
  std::string sprite(base);
  sprite += on ? "On" : "Off";
  crosshairImage->sprite = AtlasSprites::Get("Crosshairs", sprite);
  crosshairImage->color = on ? kCrosshairOn : engine::Color::White();
}

void GamePanel::UpdateExplosive() {
  Gorsan* hero = Scripts::gorsan.get();
  // With no explosive the step leaves icon and number alone; ShowHeroGroups decides whether the
  // group is visible.
  if (!hero || !hero->explosive || hero->explosive->explosiveData.type == "None") return;
  string_view name = EnumName(hero->currentExplosive);
  if (explosiveIconName != name && explosiveIconImage) {
    explosiveIconName.assign(name);
    explosiveIconImage->sprite = AtlasSprites::Get("Icons", explosiveIconName);
  }
  const ExplosiveData& e = hero->explosive->explosiveData;
  if (e.unlimitedAmmo) {
    Show(explosiveInfinityIcon, true);
    if (explosiveAmmo) Show(Object(explosiveAmmo->gameObject()), false);
  } else if (e.ammo > 0) {
    Show(explosiveInfinityIcon, false);
    if (explosiveAmmo) {
      Show(Object(explosiveAmmo->gameObject()), true);
      SetTextIfChanged(explosiveAmmo.get(), e.ammo, shownExplosiveAmmo_, "");
    }
  } else {
    // Used-up ammo hides the whole group. ShowHeroGroups applies the same rule to zero ammo later
    // in the frame, so the two have to agree.
    Show(explosive, false);
  }
}

// Gadget icons appear as the hero gets them; looked at only when his gadget count changes.
void GamePanel::UpdateGadgets() {
  Gorsan* hero = Scripts::gorsan.get();
  // The remembered count starts at the largest size_t, so the first pass runs even for a hero with
  // no gadgets. Swapping one gadget for another at the same count is not noticed.
  if (!hero || !gadgets || hero->gadgets.size() == shownGadgets_) return;
  shownGadgets_ = hero->gadgets.size();
  for (const auto& g : hero->gadgets) {
    if (!g) continue;
    // The icon is the child named after the gadget's class, so renaming either side breaks the
    // match. Icons are only switched on here, never off.
    if (engine::Transform* icon = gadgets->transform()->Find(g->ClassName()))
      if (!icon->gameObject()->activeSelf()) {
        icon->set_localScale(engine::Vector3(1.0f));
        icon->gameObject()->SetActive(true);
      }
  }
}

void GamePanel::UpdateTarget() {
  targetsLeft = MissionManager::missionData.targetsLeft;
  SetTextIfChanged(targetValue.get(), targetsLeft, shownTargets_, "x ");
  if (targetsLeft != oldTargetsLeft) {
    // The old count starts at -1, so the first reading is recorded without an animation. After
    // that a change in either direction plays it.
    if (oldTargetsLeft >= 0) TargetAnimation();
    oldTargetsLeft = targetsLeft;
  }
}

void GamePanel::UpdateKillStreak() {
  if (killStreakTimer > 0.0f) killStreakTimer -= engine::Time::deltaTime;
  // The count is paid out once the timer has run out and the counter is visible. While the counter
  // is hidden, as in bullet time, the kills stay in killStreakAmount.
  if (killStreakTimer > 0.0f || !killStreak || !killStreak->activeSelf()) return;
  int count = killStreakAmount;
  if (count == 1) PickUp("OneKill");
  else if (count == 2) PickUp("DoubleKill");
  else if (count == 3) PickUp("TripleKill");
  else if (count > 3) {
    // From four kills on the rewards add up: 12 kills earn "MultiKill" and "UltraKill", 30 earn
    // "GodLikeKill" as well. Each notice removes the one before it, so the highest is called last.
    PickUp("MultiKill");
    if (count > 9) PickUp("UltraKill");
    if (count > 24) PickUp("GodLikeKill");
  }
  killStreakAmount = 0;
  killStreak->SetActive(false);
}

void GamePanel::UpdateScoreAndCash() {
  SetTextIfChanged(scoreValueText.get(), MissionManager::missionData.score, shownScore_, "");
  // The shown amount starts at -1, so a balance of zero is also written the first time.
  if (cashValueText && GameData::cash != shownCash_) {
    shownCash_ = GameData::cash;
    cashValueText->text = "$" + GenericFunctionsScript::AddSeparatorInInt(GameData::cash, ",");
  }
}

void GamePanel::UpdatePlayer() {
  Gorsan* hero = Scripts::gorsan.get();
  if (!hero || !playerIcon) return;
  string_view icon = "Gorsan";
  if (hero->vehicleData.isInVehicle) {
    const std::string& name = hero->vehicleData.name;
    // Every vehicle with "Traffic" in its name shares one icon; others use their full name as the
    // sprite name.
    icon = name.find("Traffic") != std::string::npos ? string_view("Traffic") : string_view(name);
  }
  // An icon without a sprite is looked up again even if the name is the same.
  if (icon == shownPlayerIcon_ && playerIcon->sprite) return;
  shownPlayerIcon_.assign(icon);
  playerIcon->sprite = AtlasSprites::Get("Targets", icon);
}

// Below a third of his health the bar pulses red and the hit overlay loops; exactly the
// threshold changes nothing either way.
void GamePanel::UpdateHealth() {
  Gorsan* hero = Scripts::gorsan.get();
  if (!hero || !hero->characterData) return;
  healthAsPercentage = hero->characterData->health * 0.01f;
  SetBar(health, healthAsPercentage, healthScale);
  // healthWarning makes this a one-time switch: the overlay loop, the sound and the pulse start
  // once when health drops past the threshold, not on each frame below it. The other branch undoes
  // all three.
  if (healthAsPercentage < kLowHealth && !healthWarning) {
    healthWarning = true;
    ActivateHit(-1);
    if (Scripts::audioManager) Scripts::audioManager->PlaySFX("Interface/LowHealth", 1.0f, -1);
    StartWarningTween(healthTween.get(), engine::Color::Red());
  } else if (healthAsPercentage > kLowHealth && healthWarning) {
    healthWarning = false;
    ActivateHit(0);
    if (Scripts::audioManager) Scripts::audioManager->StopSFX("Interface/LowHealth");
    StopWarningTween(healthTween.get());
  }
}

void GamePanel::UpdateMessage() {
  Gorsan* hero = Scripts::gorsan.get();
  bool armed = hero && hero->vehicleData.isInVehicle && ArmedVehicle(hero->vehicleData.type);
  // On foot, or in an unarmed vehicle, this is empty, which differs from the last type shown and
  // so clears the message once on leaving.
  string_view now = armed ? string_view(hero->vehicleData.type) : string_view();
  if (!messageText || now == shownMessageVehicle_) return;
  shownMessageVehicle_.assign(now);
  messageText->text.clear();
  if (!armed) return;
  // A key the table lacks reads as an empty line, not as the key.
  auto line = [](const std::string& key) {
    std::string text = QLocalization::Get(key);
    return text == key ? std::string() : text;
  };
  // A "Tank" looks up "TankHeaderText" and "TankDescriptionText" and puts them on two lines.
  messageText->text = line(shownMessageVehicle_ + "HeaderText") + "\n" + line(shownMessageVehicle_ + "DescriptionText");
}

void GamePanel::UpdateTime() {
  int ms = MissionManager::missionData.time;
  // Whole seconds are compared, so 61000 to 61999 ms all count as 61 and the string is built once
  // for that second.
  if (!timeValueText || ms / 1000 == shownSeconds_) return;
  shownSeconds_ = ms / 1000;
  timeValueText->text = GenericFunctionsScript::ConvertTimeToStringMSS(ms);
}

void GamePanel::UpdateVehicle() {
  Gorsan* hero = Scripts::gorsan.get();
  if (!hero) return;
  // These two flags are refreshed first because the three calls at the end of this method read
  // inVehicle.
  inVehicleRange = hero->vehicleData.canEnterVehicle;
  inVehicle = hero->vehicleData.isInVehicle;
  if (!inVehicle) {
    Show(vehicle, inVehicleRange);
    if (inVehicleRange) {
      Show(vehicleEnter, true);
      Show(vehicleExit, false);
    }
  } else {
    if (inVehicleName != hero->vehicleData.name) inVehicleName = hero->vehicleData.name;
    Show(vehicle, true);
    Show(vehicleEnter, false);
    Show(vehicleExit, true);
  }
  ShowHeroGroups();
  UpdateVehicleHealth();
  if (GameData::mobile) UpdateTouchButtons();
}

// Any kind of vehicle: its health against what it was built with.
void GamePanel::UpdateVehicleHealth() {
  Show(vehicleHealth, inVehicle);
  if (!inVehicle) return;
  // Relies on UpdateVehicle having already returned when there is no hero.
  const GameObject* object = Scripts::gorsan->vehicleData.vehicle.get();
  // The component is looked up only when the vehicle object changes, not on each frame of driving.
  if (object != drivenObject_) {
    drivenObject_ = object;
    driven_ = object ? object->GetComponent<Vehicle>() : nullptr;
  }
  const Vehicle* v = driven_.get();
  if (!v) return;
  // 150 of 200 health gives 0.75. A vehicle with no full health set shows a full bar, which also
  // avoids dividing by zero.
  float fraction = v->fullHealth > 0.0f ? std::clamp(v->vehicleData.health / v->fullHealth, 0.0f, 1.0f) : 1.0f;
  SetBar(vehicleHealth, fraction, vehicleHealthScale);
}

// The hero's own panels follow him every frame: health, weapon and the bullet-time meter while on
// foot (also in bullet time, when the fight needs them most), the explosive while he has some,
// the gadgets on foot outside bullet time.
void GamePanel::ShowHeroGroups() {
  Gorsan* hero = Scripts::gorsan.get();
  bool onFoot = !inVehicle;
  Show(bulletTime, onFoot);
  Show(health, onFoot);
  Show(weapon, onFoot);
  // wasInBulletTime_ must already hold the new state when this runs, so UpdateBulletTime sets it
  // before calling here.
  Show(gadgets, onFoot && !wasInBulletTime_);
  const Explosive* e = hero ? hero->explosive.get() : nullptr;
  Show(explosive, onFoot && e && (e->explosiveData.ammo != 0 || e->explosiveData.unlimitedAmmo));
}

void GamePanel::UpdateTouchButtons() {
  Gorsan* hero = Scripts::gorsan.get();
  TouchLayout t = TouchButtonsFor(inVehicle, hero ? string_view(hero->vehicleData.type) : string_view());
  ShowIf(jumpButton, t.jump);
  ShowIf(crouchButton, t.crouch);
  ShowIf(primaryFireButton, t.primary);
  ShowIf(secondaryFireButton, t.secondary);
  ShowIf(driftButton, t.drift);
  ShowIf(gorsanTimeButton, t.gorsanTime);
}

// Bullet time clears the HUD down to the portrait and the meter.
void GamePanel::UpdateBulletTime() {
  Gorsan* hero = Scripts::gorsan.get();
  if (!hero || !hero->characterData) return;
  bulletTimeAsPercentage = hero->characterData->bulletTimeAsPercentage;
  SetBar(bulletTime, bulletTimeAsPercentage, bulletTimeScale);
  // The flag turns the hero's state into two one-time steps, entering and leaving, so the music,
  // the tween and the group switches are not repeated on each frame.
  if (hero->isInBulletTime && !wasInBulletTime_) {
    wasInBulletTime_ = true;
    if (Scripts::audioManager) Scripts::audioManager->SetAllMusicVolume(0.1f);
    StartWarningTween(bulletTimeTween.get(), bulletTimeTween ? bulletTimeTween->from : engine::Color::White());
    GamePanelObjectsSetActive(false);
    // The sticks stay: slow motion is for aiming.
    if (GameData::mobile) {
      SetJoystick(Joysticks::Left, true);
      SetJoystick(Joysticks::Right, true);
    }
    // The blanket switch-off comes first, then the parts that stay are shown again. UpdateVehicle
    // has already run this frame, so without this call the hero's panels would wait for the next
    // one.
    Show(player, true);
    Show(killStreak, false);
    ShowHeroGroups();
    Show(crosshair, crosshairShown_);
  } else if (!hero->isInBulletTime && wasInBulletTime_) {
    wasInBulletTime_ = false;
    if (Scripts::audioManager) Scripts::audioManager->SetAllMusicVolume(Data::musicVolume);
    StopWarningTween(bulletTimeTween.get());
    GamePanelObjectsSetActive(true);
    // Kills made in slow motion are announced now, with their count.
    if (killStreakAmount > 0) {
      // The streak timer is not restarted. If it has already run out, the next UpdateKillStreak
      // pays out these kills and hides the counter again.
      if (killStreakText) killStreakText->text = "x" + std::to_string(killStreakAmount);
      Show(killStreak, true);
    }
    ShowHeroGroups();
    Show(crosshair, crosshairShown_);
  }
}

}  // namespace gorsan
