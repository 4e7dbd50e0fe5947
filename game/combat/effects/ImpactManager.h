#pragma once
// The small effects where a shot hits (blood, ricochets, sparks) and the knock-back push of a
// body blown away.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/data/HitData.h"

namespace engine {
class Rigidbody;
}

namespace gorsan {

class ImpactManager {
 public:
  static inline int impactCounter = 0;
  static inline engine::Ref<engine::GameObject> impactHolder;  // "Effects"

  static void Initialize();
  static engine::GameObject* AddImpact(const std::string& anImpact, const HitData& aHitData,
                                       bool aDelete = true);
  static void ImpactForce(engine::Rigidbody* aRigidBody, engine::Vector3 aDirection, float aStrength);
  // Back to the state before Initialize (mission end, the process reset).
  static void Reset();
};

}  // namespace gorsan
