#pragma once
// The volume that wakes the boss of the running mission when the hero, or the vehicle he sits
// in, comes into it. Until that boss exists it stays armed; once it has woken him it is gone.
#include "engine/core/Behaviour.h"

namespace gorsan {

class Boss;

class BossActivationTrigger : public engine::Behaviour {
  GORSAN_CLONEABLE(BossActivationTrigger)
 public:
  // How often a hero standing inside looks again for a boss that is not there yet (seconds).
  static constexpr float RetryEvery = 0.25f;

  void OnTriggerEnter(engine::Collider* other) override;
  // The hero may already stand inside when the boss arrives.
  void OnTriggerStay(engine::Collider* other) override;

  // Whether this collider belongs to the hero's body: his own on foot, his vehicle's in one.
  static bool IsHeroCollider(const engine::Collider* aCollider);
  // The sleeping boss the running mission is after, or null (none yet, or a category target).
  static Boss* MissionBoss();

 private:
  void TryWake(engine::Collider* other);
  float nextTry_ = -1.0f;
};

}  // namespace gorsan
