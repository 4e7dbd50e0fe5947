#pragma once
// Fixed emplacements: the gun turret (twin guns) and the missile turret (twin pods). They never
// move; a controller turns the head and the barrel and fires alternating muzzles.
#include <string>

#include "game/vehicles/GunSettings.h"
#include "game/vehicles/Vehicle.h"

namespace gorsan {

struct TurretData : GunMount {
  engine::Ref<engine::GameObject> muzzleFlash2;
};
using MissileTurretData = TurretData;

// What both emplacements share; the two differ in part names only.
class TurretVehicle : public Vehicle {
 public:
  virtual TurretData& Record() = 0;
  // "Turret" or "MissileTurret": the prefix of the part names.
  virtual const char* PartPrefix() const = 0;
  virtual const char* BarrelName() const = 0;
  void InitializeSpecific() override;
  void UpdateSpecific() override {}
  void SetAimingSound(bool on);
};

class Turret final : public TurretVehicle {
  GORSAN_CLONEABLE(Turret)
 public:
  TurretData turretData;
  std::string ClassName() const override { return "Turret"; }
  TurretData& Record() override { return turretData; }
  const char* PartPrefix() const override { return "Turret"; }
  const char* BarrelName() const override { return "TurretGuns"; }
};

class MissileTurret final : public TurretVehicle {
  GORSAN_CLONEABLE(MissileTurret)
 public:
  MissileTurretData missileTurretData;
  std::string ClassName() const override { return "MissileTurret"; }
  TurretData& Record() override { return missileTurretData; }
  const char* PartPrefix() const override { return "MissileTurret"; }
  const char* BarrelName() const override { return "MissileTurretPods"; }
};

}  // namespace gorsan
