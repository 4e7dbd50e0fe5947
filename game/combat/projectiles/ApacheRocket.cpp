/*
 * Flies a rocket along its own up axis, bending the path a little each frame, until the look-ahead
 * ray hits or its lifetime runs out. A hit goes through Explode, old age straight to Destroy.
 */
#include "game/combat/projectiles/ApacheRocket.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/projectiles/TrailControl.h"
#include "game/data/Data.h"

namespace gorsan {

using namespace engine;

void ApacheRocket::InitializeSpecific() {
  trail = AttachTrail("Effects/MissileTrail_Prefab", gameObject());
  // This rolls the body about its flight axis, so the constant pitch in Update bends each rocket's
  // path towards a random side.
  transform()->Rotate(Vector3(0.0f, float(Random::Range(0, 360)), 0.0f));
}

void ApacheRocket::Update() {
  if (Data::pause || finished_) return;
  const float dt = Time::deltaTime;
  if (TrailedLookAhead(trail.get(), trailEnabled, dt)) {
    Explode();
    return;
  }
  Transform* t = transform();
  t->set_position(t->position() + t->up() * projectileData.speed * dt);
  // A pitch every frame curves the path.
  t->Rotate(Vector3(0.15f, 0.0f, 0.0f));
  // The look-ahead ray follows the curved path.
  projectileData.direction = t->up();
  projectileData.position = t->position();
  if (AgeOneFrame(dt)) Destroy();
}

void ApacheRocket::Explode() {
  Blast(projectileData.explosion, "Small");
  Destroy();
}

void ApacheRocket::Destroy() {
  // FinishTrailed is true once per flight, which keeps the body from being returned twice.
  if (FinishTrailed(trail, 2.0f)) ReturnBody();
}

}  // namespace gorsan
