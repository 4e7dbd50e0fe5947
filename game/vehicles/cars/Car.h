#pragma once
// Every road vehicle: one rigid body floating on a downward ray per wheel, with spring, damping,
// drive, braking, steering torque, sideways grip and rolling drag applied as forces. Parked, it
// rests frozen (kinematic) until someone drives it.
#include <array>

#include "engine/core/Layers.h"
#include "game/data/GameLayers.h"
#include "game/vehicles/cars/CarData.h"
#include "game/vehicles/cars/HoverVehicle.h"

namespace gorsan {

class Skidmarks;

class Car : public HoverVehicle {
  GORSAN_CLONEABLE(Car)
 public:
  Car()
      : HoverVehicle(engine::Layers::Bit(engine::Layers::Default) | engine::Layers::Bit(GameLayers::Destructibles) |
                     engine::Layers::Bit(GameLayers::Buildings)) {}

  CarData carData;
  std::array<engine::Ref<engine::GameObject>, MaxWheels> pSkidMarkObject;
  std::array<engine::Ref<Skidmarks>, MaxWheels> pSkidMarkScript;
  std::array<int, MaxWheels> pSkidMarkLastIndex{};
  bool skidMarksActive = false;
  std::array<engine::Ref<engine::GameObject>, MaxWheels> pDriftSmokeObject;
  bool driftSmokeActive = false;
  engine::Ref<engine::GameObject> car;
  bool vehicleSlip = false;
  float vehicleAdjGrip = 3.0f;
  float vehicleWheelTurn = 0.0f;
  float vehicleWheelSpin = 0.0f;
  float deltaTime = 0.0f;
  engine::Vector3 lastGroundedPosition{0.0f};

  std::string ClassName() const override { return "Car"; }
  void InitializeSpecific() override;
  void UpdateSpecific() override;
  void FixedUpdateSpecific() override;
  void EnterVehicleSpecific() override;
  void ExitVehicleSpecific() override;
  void KillSpecific(const ProjectileData& aProjectileData, const HitData& aHitData) override;
  void CreateSkidMarks();
  void DestroySkidMarks();
  void UpdateSkidMarks();
  void CreateDriftSmoke();
  void DestroyDriftSmoke();
  void UpdateDriftSmoke();

  // Someone (the hero or an AI controller) is driving, so the body stays awake.
  bool IsDriven() const;
  // Wakes a frozen body (entering, or an AI controller taking over); a body that physics has not
  // stepped yet wakes after its first steps.
  void Wake();
  void OnDestroy() override;

 private:
  bool DriftHeld() const { return controller && controller->drift; }
  void WakeNow();
  int frozenSteps_ = 0;
  int wheelStep_ = 0;
  bool wakeRequested_ = false;
};

}  // namespace gorsan
