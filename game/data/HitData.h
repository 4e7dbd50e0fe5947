#pragma once
// The result of one aim ray or one hit. A default record stands for "nothing hit": straight up
// and infinitely far, so any real hit compares as nearer.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace gorsan {

struct HitData {
  bool result = false;
  engine::Ref<engine::GameObject> gameObject;
  engine::Vector3 direction{0.0f, 1.0f, 0.0f};  // after a ray hit: the surface normal
  engine::Vector3 position{0.0f};
  float distance = engine::Mathf::Infinity;
};

}  // namespace gorsan
