#pragma once
// Shells and bombs: rigid bodies under gravity that face along their path and explode on
// the first thing ahead of them.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/combat/projectiles/Projectile.h"

namespace gorsan {

// The launch speed that carries a body from `from` to `to` at 45 degrees of elevation.
engine::Vector3 BallisticVelocity(engine::Vector3 from, engine::Vector3 to, float gravity);

class BallisticProjectile : public Projectile {
 public:
  engine::Vector3 previousPosition{0.0f};
  engine::Ref<engine::GameObject> trail;
  bool trailActive = false;

  void InitializeSpecific() override;
  void FixedUpdate() override;
  void Update() override;
  void Destroy() override;

 protected:
  BallisticProjectile() = default;
  virtual void Launch() = 0;
  virtual void Explode() = 0;
};

class Shell final : public BallisticProjectile {
  GORSAN_CLONEABLE(Shell)
 public:
  Shell() = default;

 protected:
  void Launch() override;
  void Explode() override;
};

class Bomb final : public BallisticProjectile {
  GORSAN_CLONEABLE(Bomb)
 public:
  Bomb() = default;

 protected:
  void Launch() override;
  void Explode() override;
};

}  // namespace gorsan
