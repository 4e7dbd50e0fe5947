#include "game/combat/projectiles/Rocket.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/effects/AreaDamageManager.h"
#include "game/combat/effects/ExplosionManager.h"
#include "game/combat/projectiles/TrailControl.h"
#include "game/startup/Data.h"

using namespace engine;

void Rocket::InitializeSpecific() {
  homeTo = projectileData.target.get() != nullptr;
  if (homeTo) {
    transform()->Rotate(Vector3(float(Random::Range(-15, -5)), 0.0f, 0.0f));
    transform()->Rotate(Vector3(0.0f, 0.0f, float(Random::Range(-7, 7))));
    projectileData.direction = transform()->up();
  }
  trail = AttachTrail("Effects/RocketTrail_Prefab", gameObject());
}

void Rocket::Update() {
  if (Data::pause || finished_) return;
  const float dt = Time::deltaTime;
  if (!trailEnabled) {
    SetTrailEmission(trail.get(), true);
    trailEnabled = true;
  }
  if (LookAhead(projectileData.speed * dt + 0.1f)) {
    Explode();
    return;
  }
  Transform* t = transform();
  if (homeTo) {
    // Steers to the point aimed at launch; once it is passed, the rocket goes off.
    const Quaternion previous = t->rotation();
    t->LookAt(projectileData.endPosition);
    t->Rotate(Vector3(90.0f, 0.0f, 0.0f));
    t->set_rotation(Quat::Slerp(previous, t->rotation(), 5.0f * dt));
    projectileData.direction = t->up();
    const float d = Vec3::Distance(t->position(), projectileData.endPosition);
    if (d < distance) {
      distance = d;
    } else if (d > distance) {
      Explode();
      return;
    }
  } else {
    t->Rotate(Vector3(0.0f, 45.0f * dt, 0.0f));
  }
  t->set_position(t->position() + projectileData.direction * projectileData.speed * dt);
  projectileData.position = t->position();
  if (AgeOneFrame(dt)) Destroy();
}

void Rocket::Explode() {
  const Vector3 at = transform()->position();
  ExplosionManager::AddExplosion(projectileData.explosion, at);
  AreaDamageManager::AddAreaDamage(projectileData.areaDamage, at, projectileData.sender.get());
  Destroy();
}

void Rocket::Destroy() {
  if (finished_) return;
  finished_ = true;
  ReleaseTrail(trail, 3.0f);
  StopSound();
  ReturnBody();
}
