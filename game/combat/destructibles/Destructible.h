#pragma once
// A prop of the city that shots, blasts and cars can break: at zero health it is blown into a
// free body of debris, releases what it holds and counts as a mission target once.
#include <string>

#include "engine/core/Behaviour.h"
#include "game/combat/DamageReceiver.h"
#include "game/combat/destructibles/DestructibleData.h"

namespace gorsan {

class Destructible : public engine::Behaviour, public DamageReceiver {
  GORSAN_CLONEABLE(Destructible)
 public:
  Destructible() = default;

  std::string destructible = "Default";
  DestructibleData destructibleData;

  void Initialize(const DestructibleData& aDestructibleData);
  virtual void InitializeSpecific() {}
  void Damage(const ProjectileData& aProjectileData, const HitData& aHitData) override;
  void Kill() override;
  virtual void Kill(const ProjectileData& aProjectileData, const HitData& aHitData);

  Kind ReceiverKind() const override { return Kind::Destructible; }
  std::string ImpactName() const override { return destructibleData.impact; }
  bool IsDestroyed() const { return destructibleData.destroyed; }

 protected:
  // Spawners, pick-ups and the target report, shared by props and buildings.
  void Release(engine::Vector3 aPosition, float aPickUpRadius);
};

}  // namespace gorsan
