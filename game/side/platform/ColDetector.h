#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace gorsan {

class PlatformPlayerMachine;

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
