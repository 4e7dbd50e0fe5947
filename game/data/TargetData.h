#pragma once
// Where the player's current body is, seen from one asking object: the hero, or the vehicle he
// sits in. Without a hero nothing is there and every distance is infinite.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace gorsan {

struct TargetData {
  bool target = false;
  engine::Ref<engine::GameObject> gameObject;
  engine::Vector3 position{0.0f};
  float distance = engine::Mathf::Infinity;         // straight line to the asking object
  float distanceLeveled = engine::Mathf::Infinity;  // on the asking object's level
  float verticalOffset = engine::Mathf::Infinity;   // asker's height minus the body's height
};

}  // namespace gorsan
