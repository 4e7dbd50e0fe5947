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

}  // namespace gorsan
