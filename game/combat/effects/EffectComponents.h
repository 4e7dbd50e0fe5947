#pragma once
// Small helpers on effect objects.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

namespace gorsan {

// Gives a pooled effect back to its pool (or destroys it) once all its particles are gone.
class DestroyOnParticlesDone final : public engine::Behaviour {
  GORSAN_CLONEABLE(DestroyOnParticlesDone)
 public:
  DestroyOnParticlesDone() = default;
  std::string prefab;
  std::vector<engine::Ref<engine::ParticleSystem>> systems;

  void Initialize(const std::string& aPrefab);
  void Update() override;

 private:
  bool done_ = false;
};

// Destroys its object after `time` seconds (2 when 0).
class AutoDestruct final : public engine::Behaviour {
  GORSAN_CLONEABLE(AutoDestruct)
 public:
  AutoDestruct() = default;
  float time = 0.0f;
  void Start() override;
};

// Nudges its object up by a hair once, then removes itself.
class ParticleOffset final : public engine::Behaviour {
  GORSAN_CLONEABLE(ParticleOffset)
 public:
  ParticleOffset() = default;
  void Update() override;
};

}  // namespace gorsan
