#pragma once
// The heads-up display of a running mission: the get-ready intro, then every frame the hero's
// weapon, explosive, gadgets, health and bullet time, the mission's score, targets and time and
// the player's cash; pick-up and kill-streak notices, the hit overlay, the crosshair, and on
// phones the touch controls per vehicle kind.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/math/Math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace gorsan {

class QTweenScale;
class QTweenAlpha;
class QTweenColor;
class QTweenBlink;
class Vehicle;

struct MissionData;

enum class Joysticks { Left = 0, Right = 1 };
enum class JoystickLayout { Normal = 0, Flipped = 1 };
enum class JoystickSets { Normal = 0, Car = 1, Plane = 2, Turret = 3 };

class GamePanel : public engine::Behaviour {
  GORSAN_CLONEABLE(GamePanel)
 public:
  using Object = engine::Ref<engine::GameObject>;

  Object brandingButton;
  bool gamePanelSequenceInProgress = false;
  Object controls;
  Object weapon;
  std::string currentWeapon, oldWeapon, weaponIconName;
  engine::Ref<engine::Image> weaponIconImage;
  engine::Ref<engine::Text> weaponAmmo;
  Object weaponInfinityIcon;
  engine::Ref<QTweenScale> weaponTween;
  Object crosshair;
  engine::GameObject* currentObjectUnderMouse = nullptr;
  engine::Ref<engine::Image> crosshairImage;
  engine::Ref<QTweenScale> crosshairTweenScale;
  engine::Ref<QTweenAlpha> crosshairTweenAlpha;
  Object explosive;
  std::string explosiveIconName;
  engine::Ref<engine::Image> explosiveIconImage;
  engine::Ref<engine::Text> explosiveAmmo;
  Object explosiveInfinityIcon;
  engine::Ref<QTweenScale> explosiveTween;
  Object gadgets;
  engine::Ref<QTweenBlink> gadgetTween;
  Object getReady, go, mission, progress;
  Object score;
  engine::Ref<engine::Text> scoreValueText;
  engine::Ref<QTweenScale> scoreTween;
  Object killStreak;
  int killStreakAmount = 0;
  engine::Ref<engine::Text> killStreakText;
  engine::Ref<QTweenScale> killStreakTweenScale;
  engine::Ref<QTweenAlpha> killStreakTweenAlpha;
  float killStreakTimer = 0.0f;
  Object target;
  engine::Ref<QTweenScale> targetTween;
  engine::Ref<engine::Image> targetIcon;
  engine::Ref<engine::Text> targetValue;
  int targetsLeft = 0, oldTargetsLeft = -1;
  Object player;
  engine::Ref<engine::Image> playerIcon;
  Object health;
  engine::Ref<QTweenColor> healthTween;
  float healthAsPercentage = 1.0f;
  engine::Vector3 healthScale{1.0f};
  bool healthWarning = false;
  Object bulletTime;
  engine::Ref<QTweenColor> bulletTimeTween;
  float bulletTimeAsPercentage = 1.0f;
  engine::Vector3 bulletTimeScale{1.0f};
  bool bulletTimeWarning = false;
  Object hit;
  engine::Ref<engine::Image> hitImage;
  int hitAmount = 0;
  bool hitLooping = false;
  int hitTimes = 0;
  Object cash;
  engine::Ref<engine::Text> cashValueText;
  engine::Ref<QTweenScale> cashTweenScale;
  int cashMultiplier = 1;
  Object message;
  engine::Ref<engine::Text> messageText;
  Object pickUps;
  Object pickUpTemplate;
  Object vehicle, vehicleEnter, vehicleExit;
  bool inVehicleRange = false, inVehicle = false;
  std::string inVehicleName;
  // The driven vehicle's health bar ("BarFill"), in the hero's health bar's place.
  Object vehicleHealth;
  engine::Vector3 vehicleHealthScale{1.0f};
  Object time, timeValue;
  engine::Ref<engine::Text> timeValueText;
  Object minimap;
  // A boss's taunt as a caption: his name over the line, for long enough to read it.
  Object taunt;
  engine::Ref<engine::Text> tauntSpeaker, tauntLine;
  float tauntTimer = 0.0f;
  Object mobileButtons;
  Object joystickLeft, joystickRight;
  Object touchInputRig;
  Object jumpButton, crouchButton, primaryFireButton, secondaryFireButton, driftButton, pauseButton,
      gorsanTimeButton, cycleWeaponButton;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void UpdateJoystickSet(JoystickSets aSet);
  void SetJoystick(Joysticks joystick, bool aState);
  void SetJoystickLayout(JoystickLayout layout);
  void PickUp(const std::string& pickUpName, int aScore);
  void PickUp(const std::string& pickUp) { PickUp(pickUp, 0); }
  // The "Score" notice for points already added to the mission (a kill): shows, adds nothing.
  void ShowScoreGain(int aScore);
  void AddCash(int amount);
  void AddKillStreakKill();
  void ActivateHit(int amount);
  void ActivateHit() { ActivateHit(3); }
  void CheckProgress(engine::GameObject* aProgress);
  // Shows what a boss of aBossType says; a new line replaces the one shown.
  void ShowTaunt(const std::string& aBossType, const std::string& aLine);
  // How long a caption of aLine stays up (seconds of real time).
  static float TauntSeconds(const std::string& aLine);
  void GamePanelObjectsSetActive(bool state);

  void ScoreAnimation();
  void CashAnimation();
  void WeaponAnimation();
  void CrosshairAnimation();
  void ExplosiveAnimation();
  void TargetAnimation();
  void HealthAnimation();
  void GadgetAnimation() {}

  // The per-frame mirror, in the order the HUD reads (public for tests and the benchmark).
  void UpdateHud();

 private:
  void Notice(const std::string& pickUpName, int aScore, bool countScore);
  engine::Sequence GamePanelSequence();
  engine::Sequence HitSequence(int amount);
  void UpdateWeapon();
  void UpdateCrosshair();
  void UpdateExplosive();
  void UpdateGadgets();
  void UpdateTarget();
  void UpdateKillStreak();
  void UpdateScoreAndCash();
  void UpdatePlayer();
  void UpdateHealth();
  void UpdateMessage();
  void UpdateTime();
  void UpdateVehicle();
  void ShowHeroGroups();
  void UpdateVehicleHealth();
  void UpdateTouchButtons();
  void UpdateBulletTime();
  void UpdateTaunt();
  void SetTextIfChanged(engine::Text* text, int value, int& last, std::string_view prefix);

  engine::SequenceHandle intro_;
  engine::SequenceHandle hitSequence_;
  bool introRan_ = false;
  // What the texts show now, so unchanged values build no strings.
  int shownAmmo_ = -1, shownExplosiveAmmo_ = -1, shownScore_ = -1, shownCash_ = -1, shownTargets_ = -1;
  int shownSeconds_ = -1;
  std::string_view shownCrosshair_;
  bool shownCrosshairOn_ = false;
  std::string shownPlayerIcon_;
  std::string shownMessageVehicle_;
  size_t shownGadgets_ = size_t(-1);
  bool wasInBulletTime_ = false;
  bool crosshairShown_ = false;
  const engine::GameObject* drivenObject_ = nullptr;
  engine::Ref<Vehicle> driven_;
};

}  // namespace gorsan
