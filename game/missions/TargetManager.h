#pragma once
// Where the player's current body is (the hero, or the vehicle he sits in) and how far it is
// from an asking object. Read by the AI, spawners and pick-ups every frame.
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "game/data/TargetData.h"

namespace gorsan {

class TargetManager {
 public:
  static void Initialize() {}
  static TargetData GetTargetData(const engine::GameObject* anObject);
  // The same answer measured from a point, for callers without an object.
  static TargetData GetTargetData(const engine::Vector3& aPosition);
};

}  // namespace gorsan
