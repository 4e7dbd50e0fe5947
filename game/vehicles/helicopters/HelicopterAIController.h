#pragma once
// The rotorcraft AI: lift off, hover near five way points, turn towards the hero (or the vehicle
// he drives), fire in bursts, move on to the next way point.
#include <array>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/characters/EnemyLinks.h"
#include "game/vehicles/VehicleInputController.h"
#include "game/vehicles/helicopters/Helicopter.h"

namespace gorsan {

// The pattern both AIs share: way points, lift-off and the aim of body and gun.
class RotorcraftAIController : public VehicleInputController {
 public:
  TargetData targetData;
  int fired = 0;
  int cooldown = 5;
  float cooldownTimer = 2.0f;
  bool clearPath = false;
  int currentPosition = 0;
  std::array<engine::Vector3, 5> movingPositions{};
  float movementTimer = 0.0f;
  engine::Vector3 startPosition{0.0f};
  float deltaTime = 0.0f;

  void Initialize() override;
  void Update() override;
  void Reset() override {}
  bool Drives() const override { return true; }
  // One frame of the given length (the component's Update uses the frame time).
  virtual void Step(float aDeltaTime) = 0;
  void SetPositions();
  void CalculateNewPosition();

 protected:
  virtual Rotorcraft* Craft() const = 0;
  // The body and the given gun towards the target; true once the body is within aimToFireAngle.
  bool AimParts(engine::GameObject* aGun);
  // Spins the rotor up by aStep a frame until aFullSpeed, then rises 25 above where it stood;
  // true once it hovers there.
  bool LiftOff(float aStep, float aFullSpeed);
  // Flies to the next clear way point; true on arrival.
  bool MoveToWayPoint();
  virtual void AimWhileMoving() = 0;
  engine::Vector3 Position() const;
  void SetPosition(engine::Vector3 aPosition);
};

class HelicopterAIController final : public RotorcraftAIController {
  GORSAN_CLONEABLE(HelicopterAIController)
 public:
  enum class State { INACTIVE = 0, IDLE = 1, AIM = 2, FIRE = 3, COOLDOWN = 4, MOVING = 5, LIFTOFF = 6 };

  engine::Ref<Helicopter> helicopter;
  HelicopterData* helicopterData = nullptr;
  State state = State::LIFTOFF;

  void Initialize() override;
  void Step(float aDeltaTime) override;
  void AimAI();
  void Fire(engine::GameObject* aMuzzleFlash, engine::GameObject* aTarget);

 protected:
  Rotorcraft* Craft() const override { return helicopter.get(); }
  void AimWhileMoving() override { AimAI(); }
};

class ApacheAIController final : public RotorcraftAIController {
  GORSAN_CLONEABLE(ApacheAIController)
 public:
  enum class State { INACTIVE = 0, IDLE = 1, AIM = 2, FIRE = 3, FIRE2 = 4, COOLDOWN = 5, MOVING = 6, LIFTOFF = 7 };

  engine::Ref<Apache> apache;
  ApacheData* apacheData = nullptr;
  State state = State::LIFTOFF;
  float rof2 = 0.0f;
  float currentRof2 = 0.0f;
  int currentLauncher = -1;
  float upAndDownTimer = 0.0f;
  float upAndDownMovement = 0.25f;

  void Initialize() override;
  void Step(float aDeltaTime) override;
  void Aim();
  void Fire1();
  void Fire2(engine::GameObject* aMuzzleFlash);

 protected:
  Rotorcraft* Craft() const override { return apache.get(); }
  void AimWhileMoving() override { Aim(); }
};

}  // namespace gorsan
