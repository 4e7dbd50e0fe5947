#pragma once
// The hero at the controls: sticks fly, the look input yaws, the gun aims at the point under the
// screen centre; "Use" gets him out, and the rotorcraft drops.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "game/vehicles/VehicleInputController.h"
#include "game/vehicles/helicopters/Helicopter.h"
#include "game/vehicles/helicopters/RotorFlight.h"

namespace gorsan {

class RotorcraftUserController : public VehicleInputController {
 public:
  engine::RaycastHit rayCastHit;
  float deltaTime = 0.0f;
  bool continuesX = true;
  float storedY = 0.0f;
  float maxAngle = 25.0f;
  float lerpFactor = 0.7f;
  // This frame's look input ("Mouse X"); set by UserInput, or by a test before Step.
  float mouseX = 0.0f;

  void Initialize() override;
  void Update() override;
  void Reset() override {}
  // Reads this frame's sticks and buttons into the controller's fields.
  virtual void ReadInput();
  // Flies, aims and fires for one frame with the inputs already read.
  virtual void Step(float aDeltaTime) = 0;
  // The point under the screen centre, seen past the rotorcraft.
  engine::Vector3 AimPoint();

 protected:
  virtual Rotorcraft* Craft() const = 0;
  void Yaw(float aLook);
  void Leave();
};

class HelicopterUserController final : public RotorcraftUserController {
  GORSAN_CLONEABLE(HelicopterUserController)
 public:
  engine::Ref<Helicopter> helicopter;
  HelicopterData* helicopterData = nullptr;
  int currentBarrel = 0;

  void Initialize() override;
  void UserInput();
  void Step(float aDeltaTime) override;

 protected:
  Rotorcraft* Craft() const override { return helicopter.get(); }
};

class ApacheUserController final : public RotorcraftUserController {
  GORSAN_CLONEABLE(ApacheUserController)
 public:
  engine::Ref<Apache> apache;
  ApacheData* apacheData = nullptr;
  float maxSpeed = 50.0f;
  engine::Vector3 accelerationMultiplier{1.4f, 1.4f, 1.4f};
  engine::Vector3 dragMultiplier{0.9f, 0.95f, 0.9f};
  float maxPitchAngle = 25.0f;
  float maxRollAngle = 25.0f;
  int currentLauncher = 1;

  void Initialize() override;
  void ReadInput() override;
  void UserInput();
  void Aim();
  void Fire1();
  void Fire2(engine::GameObject* aMuzzleFlash);
  void Step(float aDeltaTime) override;

 protected:
  Rotorcraft* Craft() const override { return apache.get(); }
};

}  // namespace gorsan
