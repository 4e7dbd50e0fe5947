#pragma once
// The four-state movement of the platform players (idle, walk, jump, fall) on a capsule
// controller. The first player stands on the package's controller, which runs the update message
// and the collisions itself; the second runs both on the game's own controller.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/side/platform/PlayerInput.h"
#include "game/side/platform/package/SuperStateMachine.h"

namespace engine {
class AudioSource;
}

namespace gorsan {

class CustomController;

enum class PlayerStates { Idle = 0, Walk = 1, Jump = 2, Fall = 3 };

class PlatformPlayerMachine : public SuperStateMachine {
 public:
  engine::Transform* AnimatedMesh = nullptr;
  float WalkSpeed = 4.0f;
  float WalkAcceleration = 30.0f;
  float JumpAcceleration = 5.0f;
  float JumpHeight = 3.0f;
  float Gravity = 25.0f;
  engine::Vector3 moveDirection{0};
  engine::Vector3 lookDirection{0, 0, 1};
  PlayerInputSource* input = nullptr;
  // Sounds of a jump and a landing, when the scene gives them.
  engine::AudioSource* jumpSound = nullptr;
  engine::AudioSource* landSound = nullptr;

  void Awake() override;
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

  PlayerStates state() const { return PlayerStates(currentState()); }
  void SetState(PlayerStates s) { set_currentState(int(s)); }
  virtual CustomController* capsule() const = 0;
  virtual engine::Vector3 Up() const = 0;

  void RotateGravity(engine::Vector3 up);
  static float CalculateJumpSpeed(float jumpHeight, float gravity);
  engine::Vector3 LocalMovement() const;
  bool AcquiringGround() const { return GroundTest(false, 0.01f); }
  bool MaintainingGround() const { return GroundTest(true, 0.5f); }

 protected:
  PlatformPlayerMachine() = default;
  PlatformPlayerMachine(const PlatformPlayerMachine& o) = default;
  virtual bool GroundTest(bool clamped, float distance) const = 0;
  virtual PlayerInputSource* FindInput() const = 0;
  virtual void FindController() = 0;
  const char* StateName(int state) const override;
  void EarlyGlobalSuperUpdate() override;
  void LateGlobalSuperUpdate() override;

  void Idle_EnterState();
  void Idle_SuperUpdate();
  void Idle_ExitState() {}
  void Walk_SuperUpdate();
  void Jump_EnterState();
  void Jump_SuperUpdate();
  void Fall_EnterState();
  void Fall_SuperUpdate();

 private:
  void Land();
  const NimboPlayerInput& Current() const;
};

class SuperCharacterController;

// The first player, on the platform package's controller.
class NimboPlayerMachine final : public PlatformPlayerMachine {
  GORSAN_CLONEABLE(NimboPlayerMachine)
 public:
  SuperCharacterController* controller = nullptr;
  CustomController* capsule() const override;
  engine::Vector3 Up() const override;

 protected:
  bool GroundTest(bool clamped, float distance) const override;
  PlayerInputSource* FindInput() const override;
  void FindController() override;
};

// The second player, on the game's own controller, running its update itself.
class TarlekPlayerMachine final : public PlatformPlayerMachine {
  GORSAN_CLONEABLE(TarlekPlayerMachine)
 public:
  CustomController* controller = nullptr;
  void Update() override;
  CustomController* capsule() const override { return controller; }
  engine::Vector3 Up() const override;

 protected:
  bool GroundTest(bool clamped, float distance) const override;
  PlayerInputSource* FindInput() const override;
  void FindController() override;
};

}  // namespace gorsan
