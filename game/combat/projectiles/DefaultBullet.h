#pragma once
// Bullets of every gun: the plain straight flight.
#include "game/combat/projectiles/Projectile.h"

namespace gorsan {

class DefaultBullet final : public Projectile {
  GORSAN_CLONEABLE(DefaultBullet)
 public:
  DefaultBullet() = default;
};

}  // namespace gorsan
