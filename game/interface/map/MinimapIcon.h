#pragma once
// A pointer on the minimap's rim towards a thing outside the map's view; hidden while the map
// shows the thing itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"

namespace gorsan {

class Minimap;

class MinimapIcon : public engine::Behaviour {
  GORSAN_CLONEABLE(MinimapIcon)
 public:
  engine::Ref<Minimap> minimap;
  engine::Ref<engine::Transform> itemTransform;
  engine::Ref<engine::Transform> mapTargetTransform;
  bool stickNorth = false;
  engine::Vector3 itemDirection{0};
  float itemAngle = 0.0f;
  float itemDistance = 0.0f;
  engine::Ref<engine::Image> image;

  void LateUpdate() override;
};

}  // namespace gorsan
