#pragma once
// A damage sphere growing from `start` to `end` while its damage falls to 0; it hurts and
// pushes every object inside it once.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "game/data/GameLayers.h"
#include "game/data/HitData.h"
#include "game/data/ProjectileData.h"
#include "game/combat/effects/EffectRecords.h"

namespace engine {
class Collider;
class Material;
}  // namespace engine

namespace gorsan {

class AreaDamage final : public engine::Behaviour {
  GORSAN_CLONEABLE(AreaDamage)
 public:
  AreaDamage() = default;
  AreaDamageData areaDamageData;
  std::vector<engine::Ref<engine::GameObject>> damagedList;
  ProjectileData projectileData;
  HitData hitData;
  int layerMask = GameLayers::ProjectileMask;
  engine::Ref<engine::GameObject> sphere;  // debug display only
  std::shared_ptr<engine::Material> sphereMaterial;

  void Initialize(const AreaDamageData& aData, engine::GameObject* aSender);
  void Update() override;
  void OnDestroy() override;

 private:
  bool AlreadyDamaged(const engine::GameObject* object) const;
  void Touch(engine::GameObject* object);
  std::vector<engine::Collider*> overlaps_;  // reused every frame
};

}  // namespace gorsan
