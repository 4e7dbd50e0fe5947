/*
 * Launches shells and bombs as rigid bodies and lets physics carry them. InitializeSpecific sets
 * up collider, body and trail, then calls the subclass's Launch. FixedUpdate derives the heading
 * from the distance moved, and Update casts its ray along that heading, calling the subclass's
 * Explode on a hit.
 */
#include "game/combat/projectiles/Ballistic.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/effects/AreaDamageManager.h"
#include "game/combat/effects/ExplosionManager.h"
#include "game/combat/projectiles/TrailControl.h"
#include "game/data/Data.h"

namespace gorsan {

using namespace engine;

// Flattens the offset to its horizontal length r, then sets the rise equal to r, which gives 45
// degrees. For a level target 20 units away under gravity of -9.81, the speed is sqrt(20 * 9.81),
// about 14.
Vector3 BallisticVelocity(Vector3 from, Vector3 to, float gravity) {
  Vector3 d = to - from;
  const float h = d.y;
  d.y = 0.0f;
  const float r = Vec3::Magnitude(d);
  d.y = r;  // 45 degrees up
  // The absolute values keep the root real for negative gravity and for targets further below than
  // they are away.
  const float v = std::sqrt(std::fabs(h + r) * std::fabs(gravity));
  return Vec3::Normalized(d) * v;
}

void BallisticProjectile::InitializeSpecific() {
  Transform* t = transform();
  t->set_position(t->position() + projectileData.direction);
  if (!gameObject()->GetComponent<BoxCollider>()) gameObject()->AddComponent<BoxCollider>()->set_size(Vector3(0.3f, 0.8f, 0.3f));
  auto* body = gameObject()->AddComponent<Rigidbody>();
  // Physics must not turn the body, because FixedUpdate sets its rotation from the path.
  body->set_constraints(FreezeRotation);
  trail = AttachTrail("Effects/MammothTankGrenadeTrail_Prefab", gameObject());
  // Taken after the shift above, or the first heading would include that jump.
  previousPosition = t->position();
  // Comes last because both Launch overrides look up the Rigidbody added above.
  Launch();
}

void BallisticProjectile::FixedUpdate() {
  if (finished_) return;
  const Vector3 now = transform()->position();
  const Vector3 dir = Vec3::Normalized(now - previousPosition);
  // A body that has not moved keeps its last heading.
  if (Vec3::SqrMagnitude(dir) > 0.0f) {
    projectileData.direction = dir;
    // LookRotation aims the forward axis; the extra 90 degrees of pitch brings the local up axis
    // onto the path instead.
    transform()->set_rotation(Quat::LookRotation(dir) * Quat::Euler(90.0f, 0.0f, 0.0f));
  }
  previousPosition = now;
}

void BallisticProjectile::Update() {
  if (Data::pause || finished_) return;
  const float dt = Time::deltaTime;
  projectileData.position = transform()->position();
  auto* body = gameObject()->GetComponent<Rigidbody>();
  projectileData.speed = (body ? Vec3::Magnitude(body->velocity()) : 0.0f) * dt;  // per frame
  // The extra unit lengthens the ray beyond one frame's travel: 30 units per second at 0.02 s
  // gives 0.6 + 1.0 = 1.6.
  if (LookAhead(projectileData.speed + 1.0f)) {
    Explode();
    ReleaseTrail(trail, 1.0f);
    Destroy();
    return;
  }
  trailActive = !trailActive;
  if (trailActive) SetTrailEmission(trail.get(), true);
  projectileData.lifetime -= dt;
  // Running out of life removes the body without an explosion.
  if (projectileData.lifetime <= 0.0f) Destroy();
}

void BallisticProjectile::Destroy() {
  if (finished_) return;
  finished_ = true;
  StopSound();
  // These bodies are destroyed, not pooled, so the components added at launch do not carry over to
  // another flight.
  engine::Destroy(gameObject());
}

void Shell::Launch() {
  Transform* t = transform();
  GameObject* target = projectileData.target.get();
  // Without a target the shell aims 100 units straight down.
  const Vector3 aim = target ? target->transform()->position() : t->position() - Vec3::up * 100.0f;
  // The scatter shifts the start used in the calculation, not the shell itself, so the launch
  // velocity is off by a random amount and shells spread around the aim.
  const Vector3 scatteredStart = t->position() + Random::insideUnitSphere() * 12.0f;
  if (auto* body = gameObject()->GetComponent<Rigidbody>())
    body->set_velocity(BallisticVelocity(scatteredStart, aim, Physics::gravity.y));
}

void Shell::Explode() {
  const Vector3 at = transform()->position();
  ExplosionManager::AddExplosion("Default", at);
  AreaDamageManager::AddAreaDamage("Small", at, projectileData.sender.get());
}

void Bomb::Launch() {
  // Local up is the flight direction that Projectile::Initialize gave the body.
  if (auto* body = gameObject()->GetComponent<Rigidbody>()) body->AddForce(transform()->up() * 450.0f);
}

void Bomb::Explode() {
  const Vector3 at = transform()->position();
  ExplosionManager::AddExplosion("DefaultMedium", at);
  AreaDamageManager::AddAreaDamage("Large", at, projectileData.sender.get());
}

}  // namespace gorsan
