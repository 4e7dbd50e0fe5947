#pragma once
// Where the player's current body is (the hero, or the vehicle he sits in) and how far it is
// from an asking object. Read by the AI, spawners and pick-ups every frame.
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace gorsan {

struct TargetData {
  bool target = false;  // a player body exists
  engine::GameObject* gameObject = nullptr;
  engine::Vector3 position{0.0f};
  float distance = std::numeric_limits<float>::infinity();
  // Horizontal: the body taken at the asking object's height.
  float distanceLeveled = std::numeric_limits<float>::infinity();
  // The asking object's height minus the body's.
  float verticalOffset = std::numeric_limits<float>::infinity();
};

class TargetManager {
 public:
  static void Initialize() {}
  static TargetData GetTargetData(const engine::GameObject* anObject);
  // The same answer measured from a point, for callers without an object.
  static TargetData GetTargetData(const engine::Vector3& aPosition);
};

}  // namespace gorsan
