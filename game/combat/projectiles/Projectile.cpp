#include "game/combat/projectiles/Projectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/combat/ProjectileManager.h"
#include "game/services/AudioManager.h"
#include "game/services/PoolManager.h"
#include "game/startup/Data.h"
#include "game/startup/Scripts.h"

using namespace engine;

void Projectile::Initialize(const ProjectileData& aProjectileData) {
  projectileData = aProjectileData;
  finished_ = false;
  Transform* t = transform();
  const Vector3 start = projectileData.startPosition;
  const Vector3 dir = projectileData.direction;
  t->set_position(start + dir * 2.2f);
  t->LookAt(start + dir * 10.0f);
  // Bodies point along their local up axis.
  t->Rotate(Vector3(90.0f, 0.0f, 0.0f));
  projectileData.position = t->position();
  gameObject()->layer = ProjectileManager::projectileLayer;
  InitializeSpecific();
}

bool Projectile::LookAhead(float distance) {
  const Vector3 origin = transform()->position();
  ray = Ray(origin, projectileData.direction);
  if (!Physics::Raycast(origin, projectileData.direction, rayCastHit, distance, layerMask)) return false;
  hitData = ProjectileManager::RayCastHitToHitData(rayCastHit);
  return true;
}

bool Projectile::AgeOneFrame(float dt) {
  ProjectileData& d = projectileData;
  d.lifePercentage = d.sourceLifeTime > 0.0f ? d.lifetime / d.sourceLifeTime : 0.0f;
  d.strength = d.sourceStrength * d.lifePercentage;
  d.lifetime -= dt;
  return d.lifetime <= 0.0f;
}

void Projectile::Update() {
  if (Data::pause || finished_) return;
  const float dt = Time::deltaTime;
  const float step = projectileData.speed * dt;
  if (LookAhead(step + 0.1f)) {
    ProjectileManager::ProjectileDamage(projectileData, hitData);
    Destroy();
  } else {
    transform()->set_position(transform()->position() + projectileData.direction * step);
  }
  projectileData.position = transform()->position();
  if (AgeOneFrame(dt)) Destroy();
}

void Projectile::StopSound() {
  if (projectileData.sound != "None" && Scripts::audioManager) Scripts::audioManager->StopSFX(projectileData.sound);
}

void Projectile::ReturnBody() {
  PoolManager::ReturnObjectToPool(projectileData.prefab, gameObject());
}

void Projectile::Destroy() {
  // A hit and the end of life can fall in one frame: the body goes back once.
  if (finished_) return;
  finished_ = true;
  StopSound();
  ReturnBody();
}
