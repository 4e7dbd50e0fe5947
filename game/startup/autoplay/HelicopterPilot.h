#pragma once
// The bot at a helicopter's controls, through a player's inputs: the stick moves it along and
// across, "Jump" and "Crouch" climb and sink, the look input turns it. Its gun fires at what lies
// under the screen centre and the view does not tilt, so the pilot lifts and lowers the aim by
// flying higher or lower. Everything is fought from just beyond the reach of its own guns (out
// of it gunships hover and armour waits), from a side where nothing stands in the line of fire.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace gorsan {

class AutoplayBot;
class Rotorcraft;
class Vehicle;

class HelicopterPilot {
 public:
  // He lands this far from the vehicle he goes down for, and gets in within BoardWithin seconds.
  static constexpr float LandBeside = 7.0f;
  static constexpr float BoardWithin = 15.0f;
  // Kept this much beyond an aircraft's reach (straight line, metres).
  static constexpr float Margin = 15.0f;
  // What has no reach of its own on record is fought from this far (straight line).
  static constexpr float StandOff = 90.0f;
  // Never lower than this over the ground or a roof (metres).
  static constexpr float Clearance = 10.0f;
  // Fighting one target this long without once having it under the sights, he is held off.
  static constexpr float HeldOffAfter = 25.0f;
  // Fastest climb, sink and flight he asks for (m/s).
  static constexpr float ClimbSpeed = 10.0f;
  static constexpr float CruiseSpeed = 14.0f;
  // Bearings looked at either side for a clear line, over half a turn.
  static constexpr int VantageSteps = 8;
  // Below this share of its health he sets it down and gets out before it burns.
  static constexpr float LeaveBelow = 0.3f;

  // The rotorcraft the hero flies, or null.
  static Rotorcraft* Flying(AutoplayBot& bot);
  // The parked rotorcraft nobody sits in within aReach of aHere, or null.
  static Rotorcraft* FreeNear(engine::Vector3 aHere, float aReach);
  // Whether an aircraft the mission counts is still up (or on the ground, to take off).
  static bool AircraftToFight();

  // On foot: walks to aCraft along the streets and gets in.
  void Board(AutoplayBot& bot, Rotorcraft& aCraft);

  // One frame against aTarget: up to the line, in or out to the stand-off, turned on it, fire.
  void Attack(AutoplayBot& bot, Rotorcraft& aOwn, engine::GameObject& aTarget);
  // Sets it down beside aFor and gets out (aWhy is logged).
  void LandNear(AutoplayBot& bot, Rotorcraft& aOwn, Vehicle& aFor, const std::string& aWhy);
  // What he is setting down beside.
  engine::GameObject* LandingBy() const { return landingBy_.get(); }
  // What he just landed beside, to get into at once (null a while after).
  engine::GameObject* LandedBy() const;
  // Whether the fight with aTarget has gone on a while without a clear line to it.
  bool HeldOff(const engine::GameObject& aTarget) const;
  // Nothing to fight: hovers where he is, safe above the roofs, and looks round.
  void Hold(AutoplayBot& bot, Rotorcraft& aOwn);

 private:
  // Climbs or sinks towards aHeight (never below the clearance), the stick at aForward.
  void Fly(AutoplayBot& bot, Rotorcraft& aOwn, float aHeight, float aForward, float aSide);
  // A point round aTarget at aStandOff (straight line) or farther, on the line of slope aSlope
  // that is aAbove it at his distance now, with nothing between it and the target; the nearest
  // way round. False when there is none.
  bool FindVantage(engine::GameObject& aTarget, engine::Vector3 aHere, float aAbove, float aSlope, float aStandOff);
  // Down to the ground where it hovers, then out (logged with aWhy once).
  void Land(AutoplayBot& bot, Rotorcraft& aOwn, const std::string& aWhy);

  // The rotorcraft last walked to (logged once), and when "Use" was last pressed at it: a second
  // press before he is in takes him out again.
  engine::Ref<engine::GameObject> boarding_;
  float pressedAt_ = -1.0f;
  // The target he attacks, and when he last had it under the sights.
  engine::Ref<engine::GameObject> attacking_;
  float lastOnIt_ = 0.0f;
  // How far below its middle he aims, so that the shots (not the crosshair) meet it.
  float aimLower_ = 0.0f;
  // The last target he opened fire on (logged once).
  engine::Ref<engine::GameObject> tracked_;
  // His gun's bullet and how far it flies.
  std::string bulletOf_;
  float bulletRange_ = 0.0f;
  // How long something has stood in the line of fire, and the point with a clear line he goes to.
  float blockedFor_ = 0.0f;
  bool hasVantage_ = false;
  engine::Vector3 vantage_{0.0f};
  // The vehicle he goes down beside, where, and the one he got out by and when.
  engine::Ref<engine::GameObject> landingBy_;
  engine::Vector3 landingSpot_{0.0f};
  engine::Ref<engine::GameObject> landedBy_;
  float landedAt_ = -1000.0f;
  // The rotorcraft he is setting down, until he is out of it.
  engine::Ref<engine::GameObject> landingIn_;
  std::string landingFor_;
};

}  // namespace gorsan
