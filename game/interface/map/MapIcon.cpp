#include "game/interface/map/MapIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace gorsan {

void MapIcon::Start() {
  if (!itemTransform) {
    engine::Destroy(gameObject());
    return;
  }
  initialHeight = transform()->localPosition().y;
  Follow();
}

void MapIcon::LateUpdate() {
  if (!itemTransform) {
    engine::Destroy(gameObject());
    return;
  }
  if (!staticItem) Follow();
}

void MapIcon::Follow() {
  const engine::Vector3 p = itemTransform->position();
  const engine::Vector3 at = transform()->localPosition();
  // Most things stand still: leave the icon's transform clean when nothing moved.
  if (at.x == p.x && at.z == p.z && at.y == initialHeight) return;
  transform()->set_localPosition({p.x, initialHeight, p.z});
}

}  // namespace gorsan
