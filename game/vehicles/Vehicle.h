#pragma once
// The component every vehicle carries (cars, and later tanks, helicopters, turrets, the jet): its
// record, its driver, its one controller, and its life from creation to wreck. The driving and
// flight models live in the subclasses.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/DamageReceiver.h"
#include "game/data/HitData.h"
#include "game/data/ProjectileData.h"
#include "game/data/SpawnData.h"
#include "game/vehicles/VehicleData.h"
#include "game/vehicles/VehicleInputController.h"
#include "game/vehicles/VehicleTypes.h"

namespace gorsan {

class Vehicle : public engine::Behaviour, public DamageReceiver {
 public:
  using CONTROLLER = VEHICLE_CONTROLLER;

  bool vehicleActive = false;
  bool allowInput = false;
  engine::Ref<VehicleInputController> controller;
  VehicleInUseData vehicleInUseData;
  VehicleData vehicleData;
  float fullHealth = 0.0f;  // the record's health at creation, for health bars
  engine::Ref<engine::Rigidbody> rigidBody;
  engine::Vector3 speed{0.0f};
  engine::Ref<engine::GameObject> vehicle;       // the body: the child named after the prefab
  engine::Ref<engine::GameObject> boundsObject;  // the same body; its bounds place the hero on exit
  engine::Ref<engine::GameObject> spawner;       // the child "Spawners"
  SpawnData spawnData;
  // Parked for the hero to take: on his side, so its loss is no mission's kill.
  bool playerUnit = false;

  // The class name the vehicle goes by ("Car").
  virtual std::string ClassName() const = 0;

  void Initialize(const VehicleData& aVehicleData, CONTROLLER aController, const SpawnData& aSpawnData);
  virtual bool EnterVehicle(CONTROLLER aController, engine::GameObject* aDriver);
  virtual void ExitVehicle();
  virtual void InitializeSpecific() {}
  // After the root stands at its spawn pose (InitializeSpecific runs before it is placed).
  virtual void PlacedSpecific() {}
  virtual void FixedUpdateSpecific() {}
  virtual void UpdateSpecific() {}
  virtual void EnterVehicleSpecific() {}
  virtual void ExitVehicleSpecific() {}
  virtual void KillSpecific(const ProjectileData&, const HitData&) {}
  virtual void SetVehicleActive(bool aBool) { vehicleActive = aBool; }

  Kind ReceiverKind() const override { return Kind::Vehicle; }
  void Damage(const ProjectileData& aProjectileData, const HitData& aHitData) override;
  std::string ImpactName() const override { return vehicleData.impact.empty() ? "None" : vehicleData.impact; }
  void Kill();
  void Kill(const ProjectileData& aProjectileData, const HitData& aHitData);

  void AddController(CONTROLLER aController);
  void AddDamageEffect();
  void Relocate();

  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& aCollision) override;
  void OnTriggerEnter(engine::Collider* aOther) override;

  // Frame the driver got in: that frame's "Use" press must not count as getting out.
  int EnterFrame() const { return enterFrame_; }

  // Impact speed (m/s) from which a collision is logged as a crash.
  static constexpr float CrashSpeed = 6.0f;
  // Height at or below which a driven vehicle is put back at its spawn point.
  static constexpr float RelocateHeight = -25.0f;

 private:
  void BreakIntoDebris(const ProjectileData& aProjectileData);
  engine::Transform* CameraTarget(const std::string& aSetting);
  int enterFrame_ = -1;
  int exitFrame_ = -1;


};

}  // namespace gorsan
