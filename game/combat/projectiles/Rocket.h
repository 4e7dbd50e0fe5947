#pragma once
#include <limits>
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
  // Closest approach to the aimed point so far; starts unmeasured, so the first frame never
  // counts as passing it however far the point is.
  float distance = std::numeric_limits<float>::infinity();

  void InitializeSpecific() override;
  void Update() override;
  void Explode();
  void Destroy() override;
};

}  // namespace gorsan
