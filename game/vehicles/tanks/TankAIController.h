#pragma once
// Tanks under the AI: turn the turret to the hero (or his vehicle) once he is in range, fire a
// burst, then rest. The tank drives while it rests (forward first, then back and forth); the
// mammoth tank stays put and follows its cannon burst with grenades.
#include "engine/core/Object.h"
#include "game/characters/EnemyLinks.h"
#include "game/vehicles/VehicleInputController.h"
#include "game/vehicles/tanks/Tank.h"

namespace gorsan {

class TankAIController final : public VehicleInputController {
  GORSAN_CLONEABLE(TankAIController)
 public:
  enum class State { INACTIVE = 0, IDLE = 1, AIM = 2, FIRE = 3, COOLDOWN = 4 };
  // Nearer than this the tank cannot bring its gun down on the target.
  static constexpr float MinRange = 8.0f;
  static constexpr int BurstShots = 5;
  static constexpr float DriveAcceleration = 10.0f;

  engine::Ref<Tank> tank;
  TankData* tankData = nullptr;
  TargetData targetData;
  State state = State::IDLE;
  float driveTimer = 5.0f;
  float driveDirection = 1.0f;
  int cooldown = BurstShots;
  float deltaTime = 0.0f;

  void Initialize() override;
  void Update() override;
  void Reset() override {}
  bool Drives() const override { return true; }
  // One frame of the given length (Update uses the frame time).
  void Step(float aDeltaTime);
  void Aim();
  void Fire();

 private:
  void Rest();
};

class MammothTankAIController final : public VehicleInputController {
  GORSAN_CLONEABLE(MammothTankAIController)
 public:
  enum class State { INACTIVE = 0, IDLE = 1, AIM = 2, FIRE1 = 3, FIRE2 = 4, COOLDOWN = 5 };
  static constexpr float MinRange = 15.0f;
  static constexpr int Cycle = 6;
  // The launchers fire while fewer cannon shots than this are left in the cycle.
  static constexpr int GrenadesBelow = 4;
  static constexpr float LauncherTilt = 60.0f;

  engine::Ref<MammothTank> mammothTank;
  MammothTankData* mammothTankData = nullptr;
  TargetData targetData;
  State state = State::IDLE;
  float driveTimer = 5.0f;
  float driveDirection = 1.0f;
  int currentWeaponSide = -1;
  float cooldownTimer = 5.0f;
  int cooldown = Cycle;
  float deltaTime = 0.0f;

  void Initialize() override;
  void Update() override;
  void Reset() override {}
  bool Drives() const override { return true; }
  void Step(float aDeltaTime);
  void Aim();
  void Fire1(engine::GameObject* aMuzzleFlash);
  void Fire2(engine::GameObject* aMuzzleFlash, engine::GameObject* aTarget);
};

}  // namespace gorsan
