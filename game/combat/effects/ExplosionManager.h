#pragma once
// Explosion effects with their sound, and the camera shake that falls off with distance.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace gorsan {

class ExplosionManager {
 public:
  static inline int explosionCounter = 0;
  static inline engine::Ref<engine::GameObject> explosionHolder;  // "Effects"

  static void Initialize();
  static engine::GameObject* AddExplosion(const std::string& anExplosion, engine::Vector3 aPosition,
                                          bool aDelete = true);
  // (1 - min(1, distance / range)) * shake; no shake for a range of 0 or less.
  static float ShakeAtDistance(float aDistance, float aRange, float aShake);
  // Back to the state before Initialize (mission end, the process reset).
  static void Reset();
};

}  // namespace gorsan
