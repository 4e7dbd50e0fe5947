#pragma once
// One icon on the map layer, shadowing a thing of the city at its own height (later icons lie
// above earlier ones); it goes when the thing goes.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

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
};

}  // namespace gorsan
