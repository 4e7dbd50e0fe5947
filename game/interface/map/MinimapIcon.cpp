/*
 * Places and turns one rim pointer each frame from the map's current target, the tracked item, and
 * the view radius and rim radius that the owning Minimap holds.
 */
#include "game/interface/map/MinimapIcon.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/map/Map.h"
#include "game/interface/map/MapIconRules.h"
#include "game/interface/map/Minimap.h"

namespace gorsan {

void MinimapIcon::LateUpdate() {
  Minimap* owner = minimap;
  Map* map = owner ? owner->map.get() : nullptr;
  if (!map) return;
  mapTargetTransform = map->mapTargetTransform;
  engine::Transform* target = mapTargetTransform;
  if (!target) return;
  const float yaw = target->eulerAngles().y;
  // This branch comes before the item check, so a stickNorth icon needs no itemTransform; at yaw
  // 90 its rotation is 0.
  if (stickNorth) {
    transform()->set_localEulerAngles({0.0f, 0.0f, yaw - 90.0f});
    return;
  }
  if (!itemTransform) {
    engine::Destroy(gameObject());
    return;
  }
  const engine::Vector3 item = itemTransform->position(), from = target->position();
  const RimPointer p = RimPointerFor(item, from, target->forward(), target->right(), owner->minimapViewRadius);
  itemDirection = {item.x - from.x, 0.0f, item.z - from.z};
  itemDistance = p.distance;
  if (image && image->enabled() != p.shown) image->set_enabled(p.shown);
  if (!p.shown) return;
  itemAngle = p.angle;
  // On the rim in the thing's direction (up is the hero's forward), its arrow turned outwards.
  const float a = itemAngle * 0.01745329f;
  // Angle 0 points up, hence sine for x and cosine for y: with rimRadius 100, an angle of 90 gives
  // (100, 0) and a z rotation of -90.
  if (auto* rt = gameObject()->GetComponent<engine::RectTransform>())
    rt->anchoredPosition = {owner->rimRadius * std::sin(a), owner->rimRadius * std::cos(a)};
  transform()->set_localEulerAngles({0.0f, 0.0f, -itemAngle});
}

}  // namespace gorsan
