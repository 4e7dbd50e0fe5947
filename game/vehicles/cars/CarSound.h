#pragma once
// The engine-sound mixer of a driven car: idle, driving and tyre loops, faded and pitched by the
// speed through five gears.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace gorsan {

class Car;
class VehicleInputController;

class CarSound final : public engine::Behaviour {
  GORSAN_CLONEABLE(CarSound)
 public:
  engine::Ref<Car> carData;  // the car whose CarData is read
  engine::Ref<VehicleInputController> controller;
  bool drift = false;
  engine::Ref<engine::AudioSource> driftSound;
  engine::Ref<engine::AudioSource> idleSound;
  engine::Ref<engine::AudioSource> drivingSound;
  float currentVolume = 1.0f;
  int currentGear = 1;
  float gearSwitch = 0.0f;
  float rpm = 0.0f;

  void Initialize(Car* aCarData, VehicleInputController* aController);
  void Update() override;
  void ShiftGear();
  void Destroy();
};

}  // namespace gorsan
