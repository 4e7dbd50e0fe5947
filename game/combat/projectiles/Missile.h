#pragma once
// Homing missiles: they follow a target on a building, the hero or a vehicle; otherwise they
// spin along a straight line. They explode on the first hit and fizzle out at the end of life.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/combat/projectiles/Projectile.h"

namespace gorsan {

class Missile : public Projectile {
  GORSAN_CLONEABLE(Missile)
 public:
  Missile() = default;
  engine::Ref<engine::GameObject> trail;
  bool trailEnabled = false;
  bool homeTo = true;

  void InitializeSpecific() override;
  void Update() override;
  virtual void Explode();
  void Destroy() override;

 protected:
  static bool IsHomingLayer(int layer);
};

class F22Missile final : public Missile {
  GORSAN_CLONEABLE(F22Missile)
 public:
  F22Missile() = default;
};

}  // namespace gorsan
