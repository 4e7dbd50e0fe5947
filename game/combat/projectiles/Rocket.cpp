/*
 * Steers a rocket to a fixed point and sets it off on a hit or as soon as it starts to move away
 * from that point. Without a target it rolls along a straight line. Running out of life ends it
 * without a blast.
 */
#include "game/combat/projectiles/Rocket.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/projectiles/TrailControl.h"
#include "game/data/Data.h"

namespace gorsan {

using namespace engine;

void Rocket::InitializeSpecific() {
  // The target only switches homing on; steering uses endPosition, which does not follow a moving
  // target.
  homeTo = projectileData.target.get() != nullptr;
  distance = std::numeric_limits<float>::infinity();  // pooled bodies keep the last flight's
  if (homeTo) RandomKick();
  trail = AttachTrail("Effects/RocketTrail_Prefab", gameObject());
}

void Rocket::Update() {
  if (Data::pause || finished_) return;
  const float dt = Time::deltaTime;
  if (TrailedLookAhead(trail.get(), trailEnabled, dt)) {
    Explode();
    return;
  }
  Transform* t = transform();
  if (homeTo) {
    // Steers to the point aimed at launch; once it is passed, the rocket goes off.
    SteerTowards(projectileData.endPosition, dt);
    const float d = Vec3::Distance(t->position(), projectileData.endPosition);
    // Distances of 12, 9, 7 and then 8 explode the rocket at 8; an equal distance changes nothing.
    if (d < distance) {
      distance = d;
    } else if (d > distance) {
      Explode();
      return;
    }
  } else {
    t->Rotate(Vector3(0.0f, 45.0f * dt, 0.0f));
  }
  FlyOn(dt);
}

void Rocket::Explode() {
  Blast(projectileData.explosion, projectileData.areaDamage);
  Destroy();
}

void Rocket::Destroy() {
  if (FinishTrailed(trail, 3.0f)) ReturnBody();
}

}  // namespace gorsan
