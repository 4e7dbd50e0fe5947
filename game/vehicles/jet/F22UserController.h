#pragma once
// The hero flies the jet: pitch and roll from the stick, boost and brake on the jump and crouch
// buttons, missiles at what is under the screen centre and bombs on what is below.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/vehicles/VehicleInputController.h"
#include "game/vehicles/jet/F22.h"

namespace gorsan {

class F22UserController final : public VehicleInputController {
  GORSAN_CLONEABLE(F22UserController)
 public:
  engine::Ref<F22> f22;
  F22Data* f22Data = nullptr;
  bool boost = false;
  bool brake = false;
  float multiply = 1.0f;  // the flying sound's pitch
  float rof2 = 2.0f;      // seconds between bombs
  float currentRof2 = 0.0f;
  int currentLauncher = 1;
  float maxSpeed = 65.0f;
  float rotX = 0.0f;  // roll, degrees per frame
  float rotY = 0.0f;  // pitch, degrees per frame
  float deltaTime = 0.0f;

  // Boost adds and the brake takes this much from the top speed.
  static constexpr float BoostSpeed = 35.0f;

  void Initialize() override;
  void Update() override;
  void Reset() override {}
  void Destroy() override;
  // Reads this frame's sticks and buttons into the controller's fields.
  void ReadInput();
  void UserInput();
  // Turns, pushes and fires for one frame with the inputs already read.
  void Step(float aDeltaTime);
  void Fire1(engine::GameObject* aMuzzleFlash);
  void Fire2();
  engine::GameObject* GetCurrentLauncher();
  engine::GameObject* GetBombTarget();
  engine::GameObject* GetMissileTarget();
  float TargetSpeed() const;

 private:
  void Leave();
};

}  // namespace gorsan
