#pragma once
// Rockets of the launcher and the tank: they home on the aimed point of the launch and explode
// on a hit or once they pass that point.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/combat/projectiles/Projectile.h"

namespace gorsan {

class Rocket final : public Projectile {
  GORSAN_CLONEABLE(Rocket)
 public:
  Rocket() = default;
  engine::Ref<engine::GameObject> trail;
  bool trailEnabled = false;
  bool homeTo = true;
  float distance = 500.0f;

  void InitializeSpecific() override;
  void Update() override;
  void Explode();
  void Destroy() override;
};

}  // namespace gorsan
