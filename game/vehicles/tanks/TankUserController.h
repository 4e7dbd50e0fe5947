#pragma once
// The hero at the controls of a tank: the stick drives, the look input turns the turret, the
// barrel points at what lies under the screen centre, fire shoots. In the mammoth tank the
// second fire button lobs grenades at that point.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/vehicles/VehicleInputController.h"
#include "game/vehicles/tanks/Tank.h"

namespace gorsan {

class TankUserControllerBase : public VehicleInputController {
 public:
  bool continuesX = true;
  float storedY = 0.0f;
  float maxAngle = 45.0f;
  float lerpFactor = 0.7f;
  float deltaTime = 0.0f;
  // The look input of this frame ("Mouse X"); set by UserInput, or by a test before Step.
  float mouseX = 0.0f;
  // Where the aim ray of the last Aim() ended.
  engine::Vector3 aimPoint{0.0f};

  void Initialize() override;
  void Update() override;
  void Reset() override;
  void Destroy() override;
  void UserInput();
  // Turns, fires and aims for one frame with the inputs already read.
  void Step(float aDeltaTime);
  // The point under the screen centre: a hit of the active camera's view ray, or 1000 units
  // along it; a hit on the tank's own hull counts as none. False without a camera.
  bool AimPoint(engine::Vector3& aPoint);

 protected:
  virtual TrackedVehicle* Tracked() const = 0;
  virtual engine::GameObject* Barrel() const = 0;
  virtual void Weapons() = 0;
  virtual void Aim() = 0;
  // Lifts the barrels to the aim point, at most 20 degrees up.
  void PointBarrel(engine::GameObject* aBarrel, engine::Vector3 aPoint);
};

class TankUserController final : public TankUserControllerBase {
  GORSAN_CLONEABLE(TankUserController)
 public:
  engine::Ref<Tank> tank;
  TankData* tankData = nullptr;

  void Initialize() override;
  void Aim() override;
  void Fire();

 protected:
  TrackedVehicle* Tracked() const override { return tank.get(); }
  engine::GameObject* Barrel() const override { return tankData ? tankData->barrel.get() : nullptr; }
  void Weapons() override;
};

class MammothTankUserController final : public TankUserControllerBase {
  GORSAN_CLONEABLE(MammothTankUserController)
 public:
  engine::Ref<MammothTank> mammothTank;
  MammothTankData* mammothTankData = nullptr;
  engine::Ref<engine::GameObject> grenadeTarget;
  int currentBarrel1 = 0;
  int currentBarrel2 = 0;

  void Initialize() override;
  void Aim() override;
  void Fire1(engine::GameObject* aMuzzleFlash);
  void Fire2(engine::GameObject* aMuzzleFlash, engine::GameObject* aTarget);

 protected:
  TrackedVehicle* Tracked() const override { return mammothTank.get(); }
  engine::GameObject* Barrel() const override { return mammothTankData ? mammothTankData->barrel.get() : nullptr; }
  void Weapons() override;
};

}  // namespace gorsan
