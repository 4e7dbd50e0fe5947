#pragma once
// The platform players' follow camera: behind the player along his facing, raised, pitched by
// the look input.
#include "engine/core/Behaviour.h"

namespace gorsan {

class PlatformPlayerMachine;
class PlayerInputSource;
class CustomController;

class TarlekPlayerCamera final : public engine::Behaviour {
  GORSAN_CLONEABLE(TarlekPlayerCamera)
 public:
  float Distance = 5.0f;
  float Height = 2.0f;
  engine::GameObject* PlayerTarget = nullptr;
  PlayerInputSource* input = nullptr;
  engine::Transform* target = nullptr;
  PlatformPlayerMachine* machine = nullptr;
  float yRotation = 0.0f;
  CustomController* controller = nullptr;
  bool pitchInput = true;  // off for the snowboard-style camera

  void Start() override;
  void LateUpdate() override;
};

// Drives the "jump" flag of an animator from the first player's ground state.
class PlayerAnim final : public engine::Behaviour {
  GORSAN_CLONEABLE(PlayerAnim)
 public:
  engine::Behaviour* anim = nullptr;  // the animator
  bool jump = false;
  CustomController* player = nullptr;
  bool isGrounded = false;
  void Start() override;
  void Update() override;
};

// Surfaces under the player: a "JumpPlatform" throws him up, "Snow" shows the snow spray.
class ColDetector final : public engine::Behaviour {
  GORSAN_CLONEABLE(ColDetector)
 public:
  PlatformPlayerMachine* machine = nullptr;
  bool inPlatform = false;
  engine::GameObject* snowParticles = nullptr;
  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace gorsan
