#pragma once
// Aircraft the mission counts (helicopters, the jet): the nearest one in the air or on the ground,
// shot from the street below at its body, from far enough that its gun bursts scatter and, with
// rockets in hand, beyond their own blast.
#include "game/startup/autoplay/AutoplayTactic.h"

namespace gorsan {

class Vehicle;

class AirTargetTactic : public AutoplayTactic {
 public:
  // Ground distance kept from a hovering aircraft: near enough to hit it, not right below it.
  static constexpr float Near = 35.0f;
  static constexpr float Far = 60.0f;
  // An aircraft the mission does not count is fought only this near.
  static constexpr float Threat = 60.0f;
  // Beyond this a shot is wasted.
  static constexpr float Reach = 160.0f;
  // What lies this near (a rifle, health the soldiers dropped) is fetched before the fight goes
  // on: a pistol at a hovering gunship's height loses the long exchange.
  static constexpr float PickUpReach = 30.0f;

  AutoplayTarget Choose(AutoplayBot& bot) override;
  bool StillThere(engine::GameObject& aTarget) const override;
  void Fight(AutoplayBot& bot, engine::GameObject& aTarget) override;
  std::string Label(engine::GameObject& aTarget) const override;
  // In sight and in reach: shot from where he stands, never walked round the blocks to.
  bool NeedsRoute(AutoplayBot& bot, engine::GameObject& aTarget) const override;

  // How far he walks for a parked helicopter: from it the gunships are fought beyond their guns.
  static constexpr float HelicopterReach = 250.0f;
  // Taken off an aircraft's distance while he flies: the gunships first, the armour cannot reach
  // him up there.
  static constexpr float FlyingBonus = 150.0f;

  // From a tank: ground distance at least TankNear and TankSlope times the aircraft's height
  // (the gun lifts about twenty degrees), at most TankBand beyond that.
  static constexpr float TankNear = 25.0f;
  static constexpr float TankSlope = 3.0f;
  static constexpr float TankBand = 25.0f;

 private:
  void FromTank(AutoplayBot& bot, Vehicle& aTank, Vehicle& aTarget);
  float tankStuck_ = 0.0f;
  float tankEscape_ = 0.0f;
  float tankEscapeThrottle_ = 0.0f;
  float blockedFor_ = 0.0f;
  float outLogged_ = -1.0f;
};

}  // namespace gorsan
