#pragma once
// The hero at the wheel: steering, throttle and brake, drift on "Jump", leaving on "Use".
#include "engine/core/Object.h"
#include "game/vehicles/VehicleInputController.h"

namespace gorsan {

class Car;

class CarUserController final : public VehicleInputController {
  GORSAN_CLONEABLE(CarUserController)
 public:
  engine::Ref<Car> car;

  void Initialize() override;
  void Update() override { UserInput(); }
  void UserInput();
  void Reset() override;
  void Destroy() override;
};

}  // namespace gorsan
