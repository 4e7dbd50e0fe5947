#pragma once
// The bot at a helicopter's controls, through a player's inputs: the stick moves it along and
// across, "Jump" and "Crouch" climb and sink, the look input turns it. Its gun fires at what lies
// under the screen centre and the view does not tilt, so the pilot lifts and lowers the aim by
// flying higher or lower. Gunships are fought from just beyond the reach of their own guns (out
// of it they hover and wait), armour from high over the reach of its guns.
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
  static constexpr float Clearance = 18.0f;
  // Fastest climb, sink and flight he asks for (m/s).
  static constexpr float ClimbSpeed = 10.0f;
  static constexpr float CruiseSpeed = 14.0f;
  static constexpr float CircleSpeed = 8.0f;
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
  // What he just landed beside, to get into at once (null a while after).
  engine::GameObject* LandedBy() const;
  // Nothing to fight: hovers where he is, safe above the roofs, and looks round.
  void Hold(AutoplayBot& bot, Rotorcraft& aOwn);

 private:
  // Climbs or sinks towards aHeight (never below the clearance), the stick at aForward.
  void Fly(AutoplayBot& bot, Rotorcraft& aOwn, float aHeight, float aForward, float aSide);
  // Down to the ground where it hovers, then out (logged with aWhy once).
  void Land(AutoplayBot& bot, Rotorcraft& aOwn, const std::string& aWhy);

  // The rotorcraft last walked to (logged once), and when "Use" was last pressed at it: a second
  // press before he is in takes him out again.
  engine::Ref<engine::GameObject> boarding_;
  float pressedAt_ = -1.0f;
  // The last target he opened fire on (logged once).
  engine::Ref<engine::GameObject> tracked_;
  float bulletRange_ = 0.0f;
  // How long something has stood in the line of fire; circling round it, which way, how long.
  float blockedFor_ = 0.0f;
  bool circling_ = false;
  float circleSide_ = 1.0f;
  float circleFor_ = 0.0f;
  std::string bulletOf_;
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
