#pragma once
// The battle tank (one turret, one long barrel) and the mammoth tank (twin cannons and twin
// grenade launchers on a bigger turret). Both drive on tracks; a controller turns the turret,
// lifts the barrels and fires.
#include <string>

#include "game/vehicles/tanks/TankData.h"
#include "game/vehicles/tanks/TrackedVehicle.h"

namespace gorsan {

class Tank final : public TrackedVehicle {
  GORSAN_CLONEABLE(Tank)
 public:
  TankData tankData;
  engine::Ref<engine::GameObject> tank;  // the root

  std::string ClassName() const override { return "Tank"; }
  void InitializeSpecific() override;
  engine::GameObject* TurretObject() const override { return tankData.turret.get(); }
  engine::AudioSource* DrivingSound() const override { return tankData.drivingSound.get(); }
  engine::AudioSource* AimingSound() const override { return tankData.aimingSound.get(); }
};

class MammothTank final : public TrackedVehicle {
  GORSAN_CLONEABLE(MammothTank)
 public:
  MammothTankData mammothTankData;
  engine::Ref<engine::GameObject> mammothTank;  // the root

  std::string ClassName() const override { return "MammothTank"; }
  void InitializeSpecific() override;
  engine::GameObject* TurretObject() const override { return mammothTankData.turret.get(); }
  engine::AudioSource* DrivingSound() const override { return mammothTankData.drivingSound.get(); }
  engine::AudioSource* AimingSound() const override { return mammothTankData.aimingSound.get(); }
};

}  // namespace gorsan
