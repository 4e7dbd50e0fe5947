/*
 * Replaces the base projectile's straight flight with a curved, trailed one that ends in a blast
 * on a hit or quietly at the end of life.
 */
#pragma once
// Helicopter rockets: a spun, slowly pitching path.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/combat/projectiles/Projectile.h"

namespace gorsan {

class ApacheRocket final : public Projectile {
  GORSAN_CLONEABLE(ApacheRocket)
 public:
  ApacheRocket() = default;
  engine::Ref<engine::GameObject> trail;
  bool trailEnabled = false;

  void InitializeSpecific() override;
  void Update() override;
  void Explode();
  void Destroy() override;
};

}  // namespace gorsan
