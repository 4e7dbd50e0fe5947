#pragma once
// A target figure on the enemies' layer: flinches when hit, falls when its health is gone and
// stands up again after a while.
#include "game/characters/Character.h"

namespace content {

class SandboxTarget final : public gorsan::Character {
  GORSAN_CLONEABLE(SandboxTarget)
 public:
  SandboxTarget() = default;
  float standUpAfter = 5.0f;

  void Setup(float aHealth);
  bool Damage(const gorsan::ProjectileData& aProjectileData, const gorsan::HitData& aHitData) override;
  bool IsEnemy() const override { return true; }
  void Kill();
  void StandUp();
};

}  // namespace content
