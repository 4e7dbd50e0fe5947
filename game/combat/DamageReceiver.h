#pragma once
// Anything besides a character that shots and area damage can hurt: vehicles and destructibles
// derive from it next to their component base, and the router finds them by layer.
#include <string>

#include "game/data/HitData.h"
#include "game/data/ProjectileData.h"

namespace gorsan {

class DamageReceiver {
 public:
  enum class Kind { Vehicle, Destructible };
  virtual ~DamageReceiver() = default;
  virtual Kind ReceiverKind() const = 0;
  virtual void Damage(const ProjectileData& aProjectileData, const HitData& aHitData) = 0;
  // The impact shown where a projectile hits it (from the receiver's own data); "None" for none.
  virtual std::string ImpactName() const { return "None"; }
  // Destroyed outright, with no shot (a collapsing building kills what stands on it).
  virtual void Kill() {}
};

}  // namespace gorsan
