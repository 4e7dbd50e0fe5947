#pragma once
// The rotorcraft: the light `Helicopter` with a twin gun and the `Apache` with a nose gun and four
// rocket pods. The root carries a rigid body without gravity and with its rotation frozen; the
// controllers fly it, and the visible body leans with speed.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/helicopters/HelicopterData.h"
#include "game/vehicles/helicopters/RotorFlight.h"

namespace gorsan {

class Rotorcraft : public Vehicle {
 public:
  virtual RotorcraftData& Rotor() = 0;
  void EnterVehicleSpecific() override;
  void SetRotorSound(bool on);
  // Main rotor about its vertical, tail rotor about its x axis at twice the rate.
  void SpinRotors(float aDegrees);
  // The hero left or the rotor stopped: gravity back, constraints off.
  void Drop();

 protected:
  engine::GameObject* Part(const std::string& aPath);
  // The muzzle effect snapped to an anchor; null without an anchor or an effect name.
  engine::GameObject* MuzzleFlashAt(engine::GameObject* aAnchor);
  // Rigid body on the root, convex body collider, the rotor loop (off until a controller starts).
  void SetUpBody(const char* aRotorSound);
};

class Helicopter final : public Rotorcraft {
  GORSAN_CLONEABLE(Helicopter)
 public:
  HelicopterData helicopterData;
  float maxSpeed = 50.0f;
  engine::Vector3 accelerationMultiplier{1.4f, 1.4f, 1.4f};
  engine::Vector3 dragMultiplier{0.9f, 0.95f, 0.9f};
  float maxPitchAngle = 25.0f;
  float maxRollAngle = 25.0f;

  std::string ClassName() const override { return "Helicopter"; }
  RotorcraftData& Rotor() override { return helicopterData; }
  FlightTuning Tuning() const;
  void InitializeSpecific() override;
  void UpdateSpecific() override;
  // One frame of flight with the current controller's sticks.
  void Fly(float aDeltaTime);
  void Aim(engine::Vector3 aTargetPosition);
  void Fire(engine::GameObject* aMuzzleFlash);
  void Fire(engine::GameObject* aMuzzleFlash, engine::GameObject* aTarget) { (void)aTarget; Fire(aMuzzleFlash); }
};

class Apache final : public Rotorcraft {
  GORSAN_CLONEABLE(Apache)
 public:
  ApacheData apacheData;

  std::string ClassName() const override { return "Apache"; }
  RotorcraftData& Rotor() override { return apacheData; }
  void InitializeSpecific() override;
  // Only the rotors: the Apache's user controller flies it.
  void UpdateSpecific() override;
};

}  // namespace gorsan
