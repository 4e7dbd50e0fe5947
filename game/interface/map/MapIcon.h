#pragma once
// One icon on the map layer, shadowing a thing of the city at its own height (later icons lie
// above earlier ones); it goes when the thing goes.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace gorsan {

class MapIcon : public engine::Behaviour {
  GORSAN_CLONEABLE(MapIcon)
 public:
  engine::Ref<engine::Transform> itemTransform;
  bool staticItem = false;
  float initialHeight = 0.0f;

  void Start() override;
  void LateUpdate() override;

 private:
  void Follow();
  void Zoom();
  engine::Vector3 baseScale_{1.0f, 1.0f, 1.0f};
  float zoom_ = 1.0f;
};

}  // namespace gorsan
