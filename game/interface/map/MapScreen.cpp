/*
 * Borrows the map camera for a full-screen overview and places the hero's marker on it. Opening
 * and closing flip the map's overview flag, which Map::LateUpdate reads to frame the picture. The
 * marker is placed from the same centre and size as that picture, so the two agree.
 */
#include "game/interface/map/MapScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/interface/map/Map.h"
#include "game/interface/map/Minimap.h"

namespace gorsan {

using engine::Debug;

engine::Vector2 MapScreen::ViewPoint(engine::Vector3 world, engine::Vector3 centre, float halfSize, float viewHeight) {
  if (halfSize <= 0.0f) return {0.0f, 0.0f};
  // With halfSize 272 and a view 720 high this is 360 / 272, about 1.32, so a point 100 metres
  // east lands about 132 units right of the centre.
  const float unitsPerMetre = viewHeight * 0.5f / halfSize;
  return {(world.x - centre.x) * unitsPerMetre, (world.z - centre.z) * unitsPerMetre};
}

void MapScreen::OnEnable() {
  Map* m = map;
  if (!m) {
    Debug::LogWarning("[MapScreen] No map in this scene; nothing to show");
    return;
  }
  m->overview = true;
  if (m->mapCamera) {
    m->mapCamera->rect = {0.0f, 0.0f, 1.0f, 1.0f};
    m->mapCamera->set_enabled(true);
  }
  Debug::Log("[MapScreen] Opened");
}

void MapScreen::OnDisable() {
  Map* m = map;
  if (!m) return;
  m->overview = false;
  // The minimap takes the camera back when the HUD shows again.
  Minimap* mini = m->minimap;
  const bool minimapUp = mini && mini->enabled() && mini->gameObject()->activeInHierarchy();
  // The camera stays on only if an active minimap can still show its picture.
  if (m->mapCamera) m->mapCamera->set_enabled(minimapUp);
  Debug::Log("[MapScreen] Closed");
}

void MapScreen::LateUpdate() {
  Map* m = map;
  engine::RectTransform* marker = heroMarker;
  if (!m || !marker) return;
  engine::Transform* target = m->mapTargetTransform;
  marker->gameObject()->SetActive(target != nullptr);
  if (!target) return;
  // Without a mapView the marker is placed as if the view were 720 units tall.
  const float height = mapView ? mapView->rect().height : 720.0f;
  marker->anchoredPosition = ViewPoint(target->position(), m->overviewCentre, m->overviewSize, height);
  // His forward is his yaw clockwise from north; the interface turns counter-clockwise.
  marker->transform()->set_localEulerAngles({0.0f, 0.0f, -target->eulerAngles().y});
}

}  // namespace gorsan
