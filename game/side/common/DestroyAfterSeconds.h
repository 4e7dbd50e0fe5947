#pragma once
// Effects and shots of the side scenes that clean themselves up.
#include "engine/core/Behaviour.h"

namespace gorsan {

class DestroyAfterSeconds final : public engine::Behaviour {
  GORSAN_CLONEABLE(DestroyAfterSeconds)
 public:
  float lifetime = 1.0f;
  void Start() override;
};

// Goes once its particle system has stopped playing.
class DestroyFinishedParticles final : public engine::Behaviour {
  GORSAN_CLONEABLE(DestroyFinishedParticles)
 public:
  void Update() override;
};

}  // namespace gorsan
