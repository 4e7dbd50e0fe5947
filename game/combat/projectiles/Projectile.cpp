/*
 * Carries a shot from launch to its end and supplies the steps that other projectiles build their
 * flights from. Initialize places and turns the body, then calls InitializeSpecific; Update looks
 * one frame ahead, deals damage or moves, and ages the shot. Trailed bodies combine
 * TrailedLookAhead, SteerTowards and FlyOn in their own Update. The shared finished_ flag stops
 * further updates and makes each way of ending a flight take effect once.
 */
#include "game/combat/projectiles/Projectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/effects/AreaDamageManager.h"
#include "game/combat/effects/ExplosionManager.h"
#include "game/combat/projectiles/TrailControl.h"
#include "game/services/AudioManager.h"
#include "game/services/PoolManager.h"
#include "game/data/Data.h"
#include "game/data/Scripts.h"

namespace gorsan {

using namespace engine;

void Projectile::Initialize(const ProjectileData& aProjectileData) {
  projectileData = aProjectileData;
  // A pooled body still carries true from its last flight, and Update would return at once.
  finished_ = false;
  Transform* t = transform();
  const Vector3 start = projectileData.startPosition;
  const Vector3 dir = projectileData.direction;
  t->set_position(start + dir * 2.2f);
  // The point looked at must lie beyond the body: it is 10 lengths of the direction from the
  // start, the body 2.2. A nearer point would turn it backwards.
  t->LookAt(start + dir * 10.0f);
  // Bodies point along their local up axis.
  t->Rotate(Vector3(90.0f, 0.0f, 0.0f));
  projectileData.position = t->position();
  gameObject()->layer = ProjectileManager::projectileLayer;
  // Comes last, since overrides read and adjust the position and rotation set above.
  InitializeSpecific();
}

bool Projectile::LookAhead(float distance) {
  const Vector3 origin = transform()->position();
  ray = Ray(origin, projectileData.direction);
  // On a miss hitData keeps its old contents, so read it only after a true result.
  if (!Physics::Raycast(origin, projectileData.direction, rayCastHit, distance, layerMask)) return false;
  hitData = ProjectileManager::RayCastHitToHitData(rayCastHit);
  return true;
}

bool Projectile::AgeOneFrame(float dt) {
  ProjectileData& d = projectileData;
  // The share is taken before this frame is subtracted. With a source lifetime of 2, 1 left and a
  // source strength of 10, it is 0.5 and the strength 5. A source lifetime of zero gives strength
  // 0 instead of a division by zero.
  d.lifePercentage = d.sourceLifeTime > 0.0f ? d.lifetime / d.sourceLifeTime : 0.0f;
  d.strength = d.sourceStrength * d.lifePercentage;
  d.lifetime -= dt;
  return d.lifetime <= 0.0f;
}

void Projectile::Update() {
  if (Data::pause || finished_) return;
  const float dt = Time::deltaTime;
  const float step = projectileData.speed * dt;
  // The ray covers the coming step plus 0.1: at speed 100 and 0.02 s, 2.1 units for a step of 2.
  // Testing before moving keeps a fast shot from skipping through thin objects.
  if (LookAhead(step + 0.1f)) {
    ProjectileManager::ProjectileDamage(projectileData, hitData);
    Destroy();
  } else {
    transform()->set_position(transform()->position() + projectileData.direction * step);
  }
  projectileData.position = transform()->position();
  if (AgeOneFrame(dt)) Destroy();
}

void Projectile::RandomKick() {
  transform()->Rotate(Vector3(float(Random::Range(-15, -5)), 0.0f, 0.0f));
  transform()->Rotate(Vector3(0.0f, 0.0f, float(Random::Range(-7, 7))));
  // Both turns tilt the up axis, so the direction has to be read back from it.
  projectileData.direction = transform()->up();
}

void Projectile::SteerTowards(Vector3 aimPoint, float dt) {
  Transform* t = transform();
  const Quaternion previous = t->rotation();
  // The transform serves as scratch space here: it is turned fully to the aim, then set to a blend
  // between the old rotation and that one.
  t->LookAt(aimPoint);
  t->Rotate(Vector3(90.0f, 0.0f, 0.0f));
  // At 0.02 s per frame the blend is 0.1, a tenth of the remaining turn, so the steering eases off
  // as it lines up.
  t->set_rotation(Quat::Slerp(previous, t->rotation(), 5.0f * dt));
  projectileData.direction = t->up();
}

bool Projectile::TrailedLookAhead(GameObject* trail, bool& trailEnabled, float dt) {
  if (!trailEnabled) {
    SetTrailEmission(trail, true);
    trailEnabled = true;
  }
  return LookAhead(projectileData.speed * dt + 0.1f);
}

void Projectile::FlyOn(float dt) {
  Transform* t = transform();
  t->set_position(t->position() + projectileData.direction * projectileData.speed * dt);
  projectileData.position = t->position();
  // Destroy is virtual, so a subclass's own ending runs here, without a blast.
  if (AgeOneFrame(dt)) Destroy();
}

void Projectile::Blast(const std::string& explosion, const std::string& areaDamage) {
  const Vector3 at = transform()->position();
  ExplosionManager::AddExplosion(explosion, at);
  AreaDamageManager::AddAreaDamage(areaDamage, at, projectileData.sender.get());
}

bool Projectile::FinishTrailed(Ref<GameObject>& trail, float trailSeconds) {
  // Callers dispose of the body only on true, which makes this the guard against doing so twice.
  if (finished_) return false;
  finished_ = true;
  ReleaseTrail(trail, trailSeconds);
  StopSound();
  return true;
}

void Projectile::StopSound() {
  // The name "None" marks a shot without a sound.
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

}  // namespace gorsan
