/*
 * Keeps an icon over the thing it marks and destroys it once that thing is gone. Start records the
 * height and scale given by the creator; later frames work from those records, so repeated zooming
 * does not compound.
 */
#include "game/interface/map/MapIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/Scripts.h"
#include "game/interface/map/Map.h"

namespace gorsan {

void MapIcon::Start() {
  if (!itemTransform) {
    engine::Destroy(gameObject());
    return;
  }
  initialHeight = transform()->localPosition().y;
  baseScale_ = transform()->localScale();
  Follow();
  Zoom();
}

void MapIcon::LateUpdate() {
  if (!itemTransform) {
    engine::Destroy(gameObject());
    return;
  }
  // Zooming comes before the staticItem test because icons that stay put must still grow and
  // shrink with the overview.
  Zoom();
  if (!staticItem) Follow();
}

void MapIcon::Zoom() {
  Map* map = Scripts::map.get();
  const float zoom = map ? map->iconZoom() : 1.0f;
  // zoom_ starts at 1, so an icon made while the overview is open is enlarged on its first call.
  if (zoom == zoom_) return;
  zoom_ = zoom;
  transform()->set_localScale({baseScale_.x * zoom, baseScale_.y, baseScale_.z * zoom});
}

void MapIcon::Follow() {
  const engine::Vector3 p = itemTransform->position();
  const engine::Vector3 at = transform()->localPosition();
  // Most things stand still: leave the icon's transform clean when nothing moved.
  if (at.x == p.x && at.z == p.z && at.y == initialHeight) return;
  transform()->set_localPosition({p.x, initialHeight, p.z});
}

}  // namespace gorsan
