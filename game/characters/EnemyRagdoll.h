#pragma once
// Switches a body between animated (bodies kinematic, limb colliders triggers, animator on) and
// limp (bodies dynamic, colliders solid, animator off). Starts animated.
#include "engine/core/Behaviour.h"

namespace gorsan {

class EnemyRagdoll : public engine::Behaviour {
  GORSAN_CLONEABLE(EnemyRagdoll)
 public:
  EnemyRagdoll() = default;
  void Awake() override { SetRagdoll(false); }
  void SetRagdoll(bool aState);
};

}  // namespace gorsan
