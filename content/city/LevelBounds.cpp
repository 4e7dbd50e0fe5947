/*
 * Boxes a level in with four tall static colliders that have no renderer, placed just outside the
 * given limits so that their inner faces lie exactly on them.
 */
#include "content/city/LevelBounds.h"

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace content {

using namespace engine;

namespace {

constexpr float kThickness = 4.0f;
constexpr float kBottom = -30.0f;
constexpr float kTop = 1000.0f;

void Wall(GameObject* parent, const char* name, Vector3 centre, Vector3 size) {
  GameObject* go = GameObject::Create(name, parent);
  // Outside the shots' mask: a bullet flying out of the level is not stopped in mid-air.
  go->layer = Layers::IgnoreRaycast;
  go->transform()->set_position(centre);
  go->AddComponent<BoxCollider>()->set_size(size);
}

}  // namespace

void BuildLevelBounds(World& world, float minX, float maxX, float minZ, float maxZ) {
  GameObject* bounds = world.CreateObject("LevelBounds");
  bounds->layer = Layers::IgnoreRaycast;
  const float h = kTop - kBottom, y = (kTop + kBottom) * 0.5f, t = kThickness;
  // The extra 2 * t lets the walls overlap at the corners, leaving no gap: with minX = -100 and
  // maxX = 100, w is 208, reaching the outer faces of the west and east walls.
  const float w = maxX - minX + 2 * t, d = maxZ - minZ + 2 * t;
  const float cx = (minX + maxX) * 0.5f, cz = (minZ + maxZ) * 0.5f;
  Wall(bounds, "BoundWest", {minX - t * 0.5f, y, cz}, {t, h, d});
  Wall(bounds, "BoundEast", {maxX + t * 0.5f, y, cz}, {t, h, d});
  Wall(bounds, "BoundSouth", {cx, y, minZ - t * 0.5f}, {w, h, t});
  Wall(bounds, "BoundNorth", {cx, y, maxZ + t * 0.5f}, {w, h, t});
}

}  // namespace content
