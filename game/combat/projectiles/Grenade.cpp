/*
 * Throws a grenade at the aimed point and sets it off on contact or when its fuse ends. Initialize
 * picks the aim and gives the rigid body one launch velocity; physics moves it from then on.
 * Update merely looks ahead along the current velocity and counts the fuse down, and both endings
 * meet in Explode, which returns the body to its pool.
 */
#include "game/combat/projectiles/Grenade.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/CameraShake.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/effects/AreaDamageManager.h"
#include "game/combat/effects/ExplosionManager.h"
#include "game/combat/projectiles/Ballistic.h"
#include "game/services/PoolManager.h"
#include "game/data/Data.h"

namespace gorsan {

using namespace engine;

namespace {

// The thrower's walking speed carries over into the throw.
Vector3 ThrowerVelocity(GameObject* sender) {
  // Without a sender the hero is looked up by object name; a thrower that has no motor adds no
  // speed.
  GameObject* thrower = sender ? sender : GameObject::Find("Gorsan_Prefab");
  CharacterMotor* motor = thrower ? thrower->GetComponent<CharacterMotor>() : nullptr;
  return motor ? motor->movement.velocity : Vector3(0.0f);
}

}  // namespace

void Grenade::Initialize(const ProjectileData& aProjectileData, const HitData& aHitData) {
  projectileData = aProjectileData;
  hitData = aHitData;
  // A pooled body comes back with the flag set and its fuse partly or wholly burnt, so both are
  // reset.
  exploded_ = false;
  lifeTime = 5.0f;
  Transform* t = transform();
  t->set_position(projectileData.startPosition);
  gameObject()->layer = ProjectileManager::projectileLayer;
  auto* body = gameObject()->AddComponent<Rigidbody>();
  body->set_angularDrag(1.0f);

  Vector3 aim;
  // A hit within 35 units is aimed at directly. One at 50 units is ignored in favour of the point
  // 35 units ahead of the camera, or along the throw direction if there is no camera.
  if (aHitData.result && aHitData.distance <= maxRange) {
    aim = aHitData.position;
  } else {
    Transform* camera = CombatCamera::ActiveCameraTransform();
    aim = camera ? camera->position() + camera->forward() * maxRange
                 : projectileData.startPosition + projectileData.direction * maxRange;
  }
  // The arc is solved as if the thrower stood still, and the walking velocity is added on top.
  body->set_velocity(BallisticVelocity(t->position(), aim, Physics::gravity.y) +
                     ThrowerVelocity(projectileData.sender.get()));
  // The torque makes the grenade tumble about its local x and y axes by a random amount.
  const Vector2 spin = Random::insideUnitCircle() * 100.0f;
  body->AddRelativeTorque(Vector3(spin.x, spin.y, 0.0f));
}

void Grenade::Update() {
  if (Data::pause || exploded_) return;
  deltaTime = Time::deltaTime;
  lifeTime -= deltaTime;
  auto* body = gameObject()->GetComponent<Rigidbody>();
  const Vector3 velocity = body ? body->velocity() : Vector3(0.0f);
  const Vector3 origin = transform()->position();
  ray = Ray(origin, velocity);
  RaycastHit hit;
  // Physics moves the body in fixed steps, so the reach is one such step plus a margin: 20 units
  // per second at 0.02 s gives 0.4 + 0.3 = 0.7.
  const float reach = Vec3::Magnitude(velocity) * Time::fixedDeltaTime + 0.3f;
  // A grenade at rest has no direction to cast along and waits for its fuse.
  const bool touched = Vec3::SqrMagnitude(velocity) > 0.0f && Physics::Raycast(origin, velocity, hit, reach, layerMask);
  if (touched || lifeTime <= 0.0f) Explode();
}

void Grenade::Explode() {
  // Guards against a second blast and a second return to the pool.
  if (exploded_) return;
  exploded_ = true;
  const Vector3 at = transform()->position();
  ExplosionManager::AddExplosion("Default", at);
  AreaDamageManager::AddAreaDamage("Small", at);
  PoolManager::ReturnObjectToPool(projectileData.prefab, gameObject());
}

}  // namespace gorsan
