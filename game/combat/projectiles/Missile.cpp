/*
 * Flies missiles that steer towards a moving target, or roll along a straight line when there is
 * none to follow. Update tests the path ahead before it steers and moves, so a hit ends the frame
 * at once.
 */
#include "game/combat/projectiles/Missile.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/combat/projectiles/TrailControl.h"
#include "game/data/Data.h"
#include "game/data/GameLayers.h"

namespace gorsan {

using namespace engine;

bool Missile::IsHomingLayer(int layer) {
  return layer == GameLayers::Buildings || layer == GameLayers::Gorsan || layer == GameLayers::Vehicles;
}

void Missile::InitializeSpecific() {
  GameObject* target = projectileData.target.get();
  // The target's layer at launch decides the mode for the whole flight.
  homeTo = target && IsHomingLayer(target->layer);
  if (homeTo) RandomKick();
  trail = AttachTrail("Effects/MissileTrail_Prefab", gameObject());
}

void Missile::Update() {
  if (Data::pause || finished_) return;
  const float dt = Time::deltaTime;
  if (TrailedLookAhead(trail.get(), trailEnabled, dt)) {
    Explode();
    return;
  }
  if (homeTo) {
    GameObject* target = projectileData.target.get();
    // If the target vanishes or changes to another layer, the missile keeps steering to its last
    // known position.
    if (target && IsHomingLayer(target->layer)) projectileData.endPosition = target->transform()->position();
    SteerTowards(projectileData.endPosition, dt);
  } else {
    // A roll about the flight axis, one turn in 8 seconds; the direction is unchanged.
    transform()->Rotate(Vector3(0.0f, 45.0f * dt, 0.0f));
  }
  FlyOn(dt);
}

void Missile::Explode() {
  Blast("DefaultSmall", "Small");
  Destroy();
}

void Missile::Destroy() {
  // The body is destroyed here rather than pooled.
  if (FinishTrailed(trail, 2.0f)) engine::Destroy(gameObject());
}

}  // namespace gorsan
