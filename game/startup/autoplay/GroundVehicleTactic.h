#pragma once
// Tanks, emplacements and army trucks as targets. On foot the bot takes a parked tank when one
// stands within reach and drives it into range; without one it fights them with what it holds.
#include <string>

#include "engine/core/GameObject.h"
#include "game/startup/autoplay/AutoplayTactic.h"

namespace gorsan {

class Vehicle;

class GroundVehicleTactic final : public AutoplayTactic {
 public:
  // How far he walks for a parked tank.
  static constexpr float TankReach = 220.0f;
  // In a tank: closes in beyond this, backs off inside MinRange, else holds and fires.
  static constexpr float FireRange = 45.0f;
  static constexpr float MinRange = 22.0f;
  // A wreck's burst reaches this far: on foot he holds his fire at anything nearer.
  static constexpr float WreckSafe = 11.0f;
  // Taken off a target's distance while he drives a tank.
  static constexpr float InTankBonus = 150.0f;
  // Below this share of its health a tank is left (and not taken).
  static constexpr float LeaveBelow = 0.25f;

  // Whether the gun of the tank he drives reaches aTarget: nothing in between but the two.
  static bool GunReaches(AutoplayBot& bot, Vehicle& aOwn, engine::GameObject& aTarget);
  // The next corner on the way along the streets from aFrom to aTo.
  static engine::Vector3 NextWaypoint(engine::Vector3 aFrom, engine::Vector3 aTo);

  AutoplayTarget Choose(AutoplayBot& bot) override;
  bool StillThere(engine::GameObject& aTarget) const override;
  void Fight(AutoplayBot& bot, engine::GameObject& aTarget) override;
  std::string Label(engine::GameObject& aTarget) const override;
  // Driving, or on the way to a parked tank, he finds his own way along the streets: the bot's
  // walking route would steer a tank like a man on foot.
  bool NeedsRoute(AutoplayBot& bot, engine::GameObject& aTarget) const override;

 private:
  void OnFoot(AutoplayBot& bot, engine::GameObject& aTarget);
  void InTank(AutoplayBot& bot, Vehicle& aTank, engine::GameObject& aTarget);
  float stuck_ = 0.0f;
  float reverse_ = 0.0f;
};

}  // namespace gorsan
