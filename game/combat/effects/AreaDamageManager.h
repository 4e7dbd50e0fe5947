#pragma once
// Short-lived growing damage spheres, and the routing of one touch to what it touched.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/data/HitData.h"
#include "game/data/ProjectileData.h"

namespace gorsan {

class AreaDamageManager {
 public:
  static inline int areaDamageCounter = 0;
  static inline engine::Ref<engine::GameObject> areaDamageHolder;  // "Effects"
  static inline bool areaDamageDebug = false;

  static void Initialize();
  // The new area object, or null when the set has no entry.
  static engine::GameObject* AddAreaDamage(const std::string& aSet, engine::Vector3 aPosition,
                                           engine::GameObject* aSender = nullptr);
  // One touch of aHitData.gameObject, by its layer.
  static void AreaDamage(const ProjectileData& aProjectileData, const HitData& aHitData);
  // Back to the state before Initialize (mission end, the process reset).
  static void Reset();
};

}  // namespace gorsan
