#pragma once
// A stand-in player for unattended runs (gorsan --autoplay): it drives the hero through the same
// named axes and buttons a player's devices feed (move, turn and aim, fire, grenades, the
// jetpack), queued as input events for the next frame, towards the mission's current targets.
// The core reads the targets, moves, aims and fires; what to do against each kind of target is
// a tactic's (AutoplayTactic.h).
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Math.h"
#include "game/startup/autoplay/AutoplayTactic.h"
#include "game/startup/autoplay/HelicopterPilot.h"

namespace engine {
class Collider;
class InputModule;
}

namespace gorsan {

class Gorsan;

class AutoplayBot : public engine::Behaviour {
  GORSAN_CLONEABLE(AutoplayBot)
 public:
  AutoplayBot() = default;
  AutoplayBot(const AutoplayBot&);
  ~AutoplayBot() override;

  // Fires when the aim is this close to the target (degrees).
  static constexpr float FireCone = 2.5f;
  static constexpr float RethinkEvery = 0.25f;
  // Where a thrown grenade lands safely away from him and still near its mark (metres).
  static constexpr float GrenadeMin = 14.0f;
  static constexpr float GrenadeMax = 20.0f;
  // Nothing that bursts a grenade may stand this near him when he throws (metres).
  static constexpr float ReleaseClear = 3.0f;
  // Faster than this (m/s) he throws none.
  static constexpr float GrenadeMaxSpeed = 4.0f;
  // A rocket bursting nearer than this takes the hero with it.
  static constexpr float RocketSafe = 16.0f;
  // A car, a red barrel or a shot-down prop bursting nearer than this hurts him: on foot he
  // shoots none that close.
  static constexpr float BurstSafe = 8.0f;
  // With the shotgun he fires not at all with a prop weaker than one blast this near (metres).
  static constexpr float ElbowRoom = 5.0f;
  static constexpr float ShotgunBlast = 80.0f;
  // In a fight he keeps this far from a car or a prop (a tree, a lamp, a hydrant) shot down to
  // ShotUpHealth or smoking, and from what its burst sets off (metres).
  static constexpr float ShotUpCarSafe = 10.0f;
  static constexpr float ShotUpHealth = 40.0f;
  // Fuses further than this are left out; a burst sets off what stands ChainStep from it with
  // less health than ChainBursts (the heart of a prop's or car's burst), at most ChainLinks
  // of them followed; looked at again every ChainEvery seconds.
  static constexpr float FuseReach = 25.0f;
  static constexpr float ChainStep = 6.0f;
  static constexpr float ChainBursts = 130.0f;
  static constexpr size_t ChainLinks = 40;
  static constexpr float ChainEvery = 0.2f;
  // Stopped this often lately (see blockedLately_), he stops keeping clear of such props.
  static constexpr float PinnedAfter = 2.0f;
  // A target further than this with the blocks in between is walked to along the streets.
  static constexpr float RouteBeyond = 40.0f;
  // Below this share of his health he runs for a full medical kit within HealthReach, fight or
  // no fight.
  static constexpr float BadlyHurt = 0.3f;
  static constexpr float HealthReach = 25.0f;
  // Nearly gone, he runs this far for one: staying is worse.
  static constexpr float DyingReach = 40.0f;
  // How far ahead of a step he feels for ground (metres).
  static constexpr float StepProbe = 1.5f;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

  // --- The moves a tactic fights with ---
  Gorsan& Hero() const { return *hero_; }
  engine::Vector3 HeroPosition() const;
  bool IsCurrentTarget(const engine::GameObject* go) const { return go && go == target_.get(); }
  engine::GameObject* CurrentTarget() const { return target_.get(); }
  // Turns the view towards aPoint; returns how far off the aim still is (degrees).
  float Aim(engine::Vector3 aPoint);
  // Closes in beyond aFar, backs off inside aNear, strafes in between; steps round cover and
  // goes up and over what blocks him.
  void KeepDistance(float aDistance, float aNear, float aFar);
  // Whether the aim ray reaches something aDistance away: nothing hit, a hit on aLayer, or the
  // hit at or beyond that distance.
  bool ClearShot(float aDistance, int aLayer) const;
  // Holds the trigger when wanted and the shot is clear (never a rocket into something close).
  // A shot blocked for a while makes KeepDistance step aside.
  void Shoot(bool aWanted, bool aClear);
  // Throws a grenade at anAt when it is in range, the aim lands near it and nothing is in the
  // way; then he holds still until it bursts. Returns whether he threw.
  bool ThrowGrenade(engine::Vector3 anAt, float aDistance, float anError);
  // Turns towards aPoint, then walks straight there.
  void GoTo(engine::Vector3 aPoint);
  // As GoTo, turning by his own heading: he walks where his body faces, and the view looks past
  // his shoulder at a slant (more so after a cinematic shot), which on a long walk carries him
  // off the line.
  void WalkTo(engine::Vector3 aPoint);
  void Stand();
  // Drives the vehicle he sits in: the movement axes as they are, no aiming or side steps.
  void Steer(float aVertical, float aHorizontal);
  // Holds the jetpack ("Jump") or lets go of it; at a rotorcraft's controls it climbs.
  void Jetpack(bool aOn);
  // Holds "Crouch" or lets go of it: a rotorcraft sinks.
  void Crouch(bool aOn);
  // Flies the rotorcraft he sits in (one pilot for every tactic).
  HelicopterPilot& Pilot() { return pilot_; }
  // Presses "Use" for one frame: gets in the vehicle he stands by, or out of his own.
  void PressUse();
  // Stops and gets out of the vehicle he sits in (one press, however often it is asked for).
  void GetOut();
  // Takes the weapon before the one in hand (at most once a second, while the last switch lands).
  void PreviousWeapon();
  // How near he may stand to what he shoots at with the weapon in hand.
  float NearestSafeShot() const;
  // Whether aPoint is dry land (not over the harbour's water).
  bool GroundAt(engine::Vector3 aPoint) const;

 private:
  // A shot-up car or prop (about to burst), or what its burst sets off in turn, within
  // ShotUpCarSafe: the flat way away from the nearest.
  bool BurstNear(engine::Vector3 aHere, engine::Vector3& anAway);
  void Walk(engine::Vector3 aPoint, bool aByHeading);
  // The turn towards aPoint by the view (aiming) or by his own heading (walking); the error left.
  float Turn(engine::Vector3 aPoint, bool aByHeading);
  AutoplayTactic* ChooseTarget();
  // A pick-up within aPickUpReach (only a full medical kit with aHealthOnly), else the nearest
  // spawner with enemies still to send.
  void FindDestination(float aPickUpReach, bool aHealthOnly = false);
  bool HealthKitWithin(float aReach) const;
  void BulletTime(bool aFighting);
  // His health once a second, where he is every BeatEvery seconds, and at his death what was
  // about him (for the log).
  static constexpr float BeatEvery = 30.0f;
  void SampleHealth(float aDt);
  void ReportDown();
  // With the rocket launcher in hand and the target too near for it: the weapon before it.
  void PutAwayRocketsNear(float aDistance);
  // The point to walk to on the way to aGoal (aGoal itself in plain sight), looked for again
  // when the bot rethinks; detour_ says whether it is a street point.
  engine::Vector3 RouteTo(engine::Vector3 aGoal, bool aRethink);
  // Lets go of every button and axis he holds (the mission is over).
  void ReleaseAll();
  void SetAxis(const char* aName, float aValue, float& aLast);
  void SetButton(const char* aName, bool aDown, bool& aLast);
  // The tactics were tuned with the hero acting on a press two frames after the bot decides
  // (he used to read his buttons a frame late); the bot keeps that reaction time, so a press is
  // held back one frame. The mouse goes at once: the turn was never late.
  void Send(const engine::InputEvent& anEvent);
  void SendHeldBack();

  std::vector<std::unique_ptr<AutoplayTactic>> tactics_;
  std::vector<engine::InputEvent> heldBack_;
  HelicopterPilot pilot_;
  engine::InputModule* input_ = nullptr;
  Gorsan* hero_ = nullptr;
  engine::Ref<engine::GameObject> target_;
  AutoplayTactic* tactic_ = nullptr;
  // The target was offered below priority 0: it cannot wait.
  bool targetUrgent_ = false;
  engine::Vector3 destination_{0.0f};
  bool hasDestination_ = false;
  engine::Vector3 routePoint_{0.0f};
  bool detour_ = false;
  // How often he has been stopped lately on the straight way (fades with time).
  float blockedLately_ = 0.0f;
  float rethink_ = 0.0f;
  float strafe_ = 1.0f;
  float strafeTimer_ = 0.0f;
  float stuckTime_ = 0.0f;
  float jetpackTime_ = 0.0f;
  float grenadeCooldown_ = 0.0f;
  float gotOutAt_ = -1.0f;
  float holdStill_ = 0.0f;
  float coverTime_ = 0.0f;
  bool grenadeHeld_ = false;
  float weaponSwitchWait_ = 0.0f;
  engine::Vector3 lastPosition_{0.0f};
  // What was last sent, so an unchanged control sends nothing.
  float vertical_ = 0.0f, horizontal_ = 0.0f, mouseX_ = 0.0f, mouseY_ = 0.0f;
  // The turn changing side frame after frame, half a round from the goal.
  static constexpr int SwingsToReport = 50;
  int turnSwappedAt_ = -2;
  int swings_ = 0;
  bool fire_ = false, fire2_ = false, jump_ = false, crouch_ = false, bulletTimeHeld_ = false, previousWeapon_ = false, use_ = false;
  bool bulletTime_ = false;
  bool holdsAxes_ = false;  // some axis was set since the last release
  float chainTimer_ = 0.0f;
  bool chainNear_ = false;
  engine::Vector3 chainAway_{0.0f};
  // BurstNear's working lists, kept so a look does not allocate.
  std::vector<engine::Vector3> chainLinks_;
  std::vector<const engine::GameObject*> chainSeen_;
  std::vector<engine::Collider*> chainColliders_;
  bool watching_ = false;  // the hero was alive in a mission last frame
  std::array<float, 6> healthSamples_{};
  float sampleTimer_ = 0.0f;
  float beatTimer_ = BeatEvery;
  engine::Vector3 lastSeenAt_{0.0f};
};

}  // namespace gorsan
