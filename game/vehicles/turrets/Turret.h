#pragma once
// Fixed emplacements: the gun turret (twin guns) and the missile turret (twin pods). They never
// move; a controller turns the head and the barrel and fires alternating muzzles.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/DataRecord.h"
#include "game/vehicles/Vehicle.h"

namespace gorsan {

struct TurretData {
  engine::Ref<engine::GameObject> turret;  // the turning head
  engine::Ref<engine::GameObject> barrel;  // guns or pods
  engine::Ref<engine::GameObject> muzzleFlash1;
  engine::Ref<engine::GameObject> muzzleFlash2;
  engine::Ref<engine::Rigidbody> rigidBody;
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::AudioSource> aimingSound;
  float idleToAimRange = 0.0f;
  float aimSpeed = 0.0f;
  float aimToFireAngle = 0.0f;
  float rof = 0.0f;
  float currentRof = 0.0f;
  std::string projectile;
  std::string muzzleFlash;
  std::string sound;

  GORSAN_FIELDS(idleToAimRange, aimSpeed, aimToFireAngle, rof, projectile, muzzleFlash, sound)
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
