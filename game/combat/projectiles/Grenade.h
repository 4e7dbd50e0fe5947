#pragma once
// A thrown grenade: arcs onto the aimed point (or 35 units ahead of the camera) and explodes on
// the first contact or after its fuse.
#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"
#include "engine/math/Ray.h"
#include "game/data/GameLayers.h"
#include "game/data/HitData.h"
#include "game/data/ProjectileData.h"

namespace gorsan {

class Grenade final : public engine::Behaviour {
  GORSAN_CLONEABLE(Grenade)
 public:
  Grenade() = default;
  ProjectileData projectileData;
  HitData hitData;
  int layerMask = GameLayers::ProjectileMask;
  engine::Ray ray;
  float deltaTime = 0.0f;
  float lifeTime = 5.0f;
  float maxRange = 35.0f;

  void Initialize(const ProjectileData& aProjectileData, const HitData& aHitData);
  void Update() override;
  void Explode();

 private:
  bool exploded_ = false;
};

}  // namespace gorsan
