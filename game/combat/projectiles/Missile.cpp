#include "game/combat/projectiles/Missile.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/combat/effects/AreaDamageManager.h"
#include "game/combat/effects/ExplosionManager.h"
#include "game/combat/projectiles/TrailControl.h"
#include "game/startup/Data.h"

using namespace engine;

bool Missile::IsHomingLayer(int layer) {
  return layer == Layers::Buildings || layer == Layers::Gorsan || layer == Layers::Vehicles;
}

void Missile::RandomKick() {
  transform()->Rotate(Vector3(float(Random::Range(-15, -5)), 0.0f, 0.0f));
  transform()->Rotate(Vector3(0.0f, 0.0f, float(Random::Range(-7, 7))));
  projectileData.direction = transform()->up();
}

void Missile::SteerTowards(Vector3 aimPoint, float dt) {
  Transform* t = transform();
  const Quaternion previous = t->rotation();
  t->LookAt(aimPoint);
  t->Rotate(Vector3(90.0f, 0.0f, 0.0f));
  t->set_rotation(Quat::Slerp(previous, t->rotation(), 5.0f * dt));
  projectileData.direction = t->up();
}

void Missile::InitializeSpecific() {
  GameObject* target = projectileData.target.get();
  homeTo = target && IsHomingLayer(target->layer);
  if (homeTo) RandomKick();
  trail = AttachTrail("Effects/MissileTrail_Prefab", gameObject());
}

void Missile::Update() {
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
    GameObject* target = projectileData.target.get();
    if (target && IsHomingLayer(target->layer)) projectileData.endPosition = target->transform()->position();
    SteerTowards(projectileData.endPosition, dt);
  } else {
    t->Rotate(Vector3(0.0f, 45.0f * dt, 0.0f));
  }
  t->set_position(t->position() + projectileData.direction * projectileData.speed * dt);
  projectileData.position = t->position();
  if (AgeOneFrame(dt)) Destroy();
}

void Missile::Explode() {
  const Vector3 at = transform()->position();
  ExplosionManager::AddExplosion("DefaultSmall", at);
  AreaDamageManager::AddAreaDamage("Small", at, projectileData.sender.get());
  Destroy();
}

void Missile::Destroy() {
  if (finished_) return;
  finished_ = true;
  ReleaseTrail(trail, 2.0f);
  StopSound();
  engine::Destroy(gameObject());
}
