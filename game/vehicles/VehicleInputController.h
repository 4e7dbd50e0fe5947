#pragma once
// The one input controller of a vehicle, swapped at run time: a user controller while the hero
// drives, an AI controller for units and traffic, the empty controller when parked or wrecked.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace gorsan {

class Vehicle;

class VehicleInputController : public engine::Behaviour {
 public:
  std::string type = "Empty";
  float verAxis = 0.0f;
  float horAxis = 0.0f;
  bool verAxisAsBool = false;
  bool horAxisAsBool = false;
  bool drift = false;
  bool primaryFire = false;
  bool secondaryFire = false;
  bool use = false;
  bool up = false;
  bool down = false;
  // Set by the vehicle before Initialize.
  engine::Ref<Vehicle> vehicle;

  virtual void Initialize() {}
  // The per-frame step; runs while the component is enabled.
  void Update() override {}
  virtual void Reset() {}
  // Removes the controller.
  virtual void Destroy();
  // Whether this controller drives the vehicle on its own (keeps a car awake).
  virtual bool Drives() const { return false; }
  // The vehicle took a hit (a shot, a blast or a crash).
  virtual void Hit(const engine::Vector3& aFrom) { (void)aFrom; }
};

class EmptyVehicleController final : public VehicleInputController {
  GORSAN_CLONEABLE(EmptyVehicleController)
 public:
  void Initialize() override {}
  void Update() override {}
  void Reset() override {}
};

}  // namespace gorsan
