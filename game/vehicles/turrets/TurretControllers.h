#pragma once
// Who works an emplacement: the AI (aims at the hero or his vehicle within range, fires bursts
// from alternating muzzles, swings back to rest) or the hero (turns it with the look input,
// aims at the point under the screen centre).
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/data/HitData.h"
#include "game/characters/EnemyLinks.h"
#include "game/vehicles/VehicleInputController.h"
#include "game/vehicles/turrets/Turret.h"

namespace gorsan {

class TurretAIControllerBase : public VehicleInputController {
 public:
  enum class State { INACTIVE = 0, IDLE = 1, AIM = 2, FIRE = 3, COOLDOWN = 4 };

  TargetData targetData;
  State state = State::IDLE;
  int currentBarrel = -1;
  int cooldown = 0;
  float cooldownTimer = 0.0f;
  float deltaTime = 0.0f;

  void Initialize() override;
  void Update() override;
  void Reset() override {}
  void Aim();
  // One frame of the given length (the component's Update uses the frame time).
  void Step(float aDeltaTime);

 protected:
  virtual TurretVehicle* Emplacement() const = 0;
  virtual int Cooldown() const = 0;
  virtual float CooldownTime() const = 0;
  // Height above the target's position the barrel aims at.
  virtual float AimHeight() const = 0;
  virtual void Fire(engine::GameObject* aMuzzleFlash, engine::GameObject* aTarget) = 0;
};

class TurretAIController final : public TurretAIControllerBase {
  GORSAN_CLONEABLE(TurretAIController)
 public:
  engine::Ref<Turret> turret;
  TurretData* turretData = nullptr;
  void Initialize() override;
  void Fire(engine::GameObject* aMuzzleFlash, engine::GameObject* aTarget) override;

 protected:
  TurretVehicle* Emplacement() const override { return turret.get(); }
  int Cooldown() const override { return 3; }
  float CooldownTime() const override { return 1.0f; }
  float AimHeight() const override { return 1.0f; }
};

class MissileTurretAIController final : public TurretAIControllerBase {
  GORSAN_CLONEABLE(MissileTurretAIController)
 public:
  engine::Ref<MissileTurret> missileTurret;
  MissileTurretData* missileTurretData = nullptr;
  void Initialize() override;
  void Fire(engine::GameObject* aMuzzleFlash, engine::GameObject* aTarget) override;

 protected:
  TurretVehicle* Emplacement() const override { return missileTurret.get(); }
  int Cooldown() const override { return 4; }
  float CooldownTime() const override { return 2.0f; }
  float AimHeight() const override { return 0.0f; }
};

class TurretUserControllerBase : public VehicleInputController {
 public:
  float deltaTime = 0.0f;
  int currentBarrel = 0;
  bool continuesX = true;
  float storedY = 0.0f;
  float maxAngle = 35.0f;
  float lerpFactor = 0.7f;
  // The look input of this frame ("Mouse X"); set by UserInput, or by a test before Step.
  float mouseX = 0.0f;

  void Initialize() override;
  void Update() override;
  void Reset() override {}
  void Destroy() override;
  void UserInput();
  // Turns, fires and aims for one frame with the inputs already read.
  void Step(float aDeltaTime);
  virtual void Aim() = 0;

 protected:
  virtual TurretVehicle* Emplacement() const = 0;
  virtual void FireFrom(engine::GameObject* aMuzzleFlash) = 0;
  // The aim point along the active camera's view; false without a camera.
  bool AimPoint(float aStartAhead, engine::Vector3& aPoint, engine::RaycastHit* aHit);
};

class TurretUserController final : public TurretUserControllerBase {
  GORSAN_CLONEABLE(TurretUserController)
 public:
  engine::Ref<Turret> turret;
  TurretData* turretData = nullptr;
  HitData hitData;
  void Initialize() override;
  void Aim() override;
  void Fire(engine::GameObject* aMuzzleFlash);

 protected:
  TurretVehicle* Emplacement() const override { return turret.get(); }
  void FireFrom(engine::GameObject* aMuzzleFlash) override { Fire(aMuzzleFlash); }
};

class MissileTurretUserController final : public TurretUserControllerBase {
  GORSAN_CLONEABLE(MissileTurretUserController)
 public:
  engine::Ref<MissileTurret> missileTurret;
  MissileTurretData* missileTurretData = nullptr;
  void Initialize() override;
  void Aim() override;
  engine::GameObject* GetTarget();
  void Fire(engine::GameObject* aMuzzleFlash, engine::GameObject* aTarget);

 protected:
  TurretVehicle* Emplacement() const override { return missileTurret.get(); }
  void FireFrom(engine::GameObject* aMuzzleFlash) override { Fire(aMuzzleFlash, GetTarget()); }
};

}  // namespace gorsan
