#pragma once
// The map screen: the map camera over the whole screen, the city north up with every icon,
// and the hero's arrow where he stands. Opened from the pause menu or the map key.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace gorsan {

class Map;

class MapScreen : public engine::Behaviour {
  GORSAN_CLONEABLE(MapScreen)
 public:
  engine::Ref<Map> map;
  // Covers the screen: the camera's picture is under it, the hero's arrow on it.
  engine::Ref<engine::RectTransform> mapView;
  engine::Ref<engine::RectTransform> heroMarker;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Where a point of the city lies on a view `viewHeight` units tall showing `halfSize` metres
  // either side of `centre`, from the view's centre (north up, east right).
  static engine::Vector2 ViewPoint(engine::Vector3 world, engine::Vector3 centre, float halfSize, float viewHeight);
};

}  // namespace gorsan
