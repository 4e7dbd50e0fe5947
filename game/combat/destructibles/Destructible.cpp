/*
 * Wears a prop down and, once its health is used up, throws it as debris with an explosion and
 * area damage. Damage and the Kill without arguments both end in the Kill that takes a shot, where
 * the destroyed flag lets the break happen once. Release then passes contents and score to the
 * mission hooks. Initialize must come first, since it copies in the record the others read.
 */
#include "game/combat/destructibles/Destructible.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/destructibles/DestructibleLinks.h"
#include "game/combat/destructibles/DestructibleManager.h"
#include "game/combat/effects/AreaDamageManager.h"
#include "game/combat/effects/ExplosionManager.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/Loader.h"

namespace gorsan {

using namespace engine;

void Destructible::Initialize(const DestructibleData& aDestructibleData) {
  destructibleData = aDestructibleData;
  destructible = destructibleData.type;
  // A prop has nothing to do per frame: it only answers hits.
  set_enabled(false);
  gameObject()->layer = DestructibleManager::destructibleLayer;
  if (destructibleData.dynamic) {
    Rigidbody* body = gameObject()->GetComponent<Rigidbody>();
    if (!body) body = gameObject()->AddComponent<Rigidbody>();
    body->set_mass(float(destructibleData.mass));
  } else if (destructibleData.reParent) {
    // Stands on something that may move or fall: go with it.
    Transform* below = GenericFunctionsScript::GetParentBelow(transform()->position());
    // Skips the prop itself and its own children, since hanging it below one of those would make a
    // loop in the tree.
    if (below && below != transform() && !below->IsChildOf(transform())) transform()->SetParent(below, true);
  }
  // Runs last so that a derived class can replace what was set above, as a building does with the
  // layer.
  InitializeSpecific();
}

void Destructible::Damage(const ProjectileData& aProjectileData, const HitData& aHitData) {
  // Health may go below zero: 10 left and a hit of 25 give -15. Hits on the debris still lower it,
  // but the flag stops a second Kill.
  destructibleData.health -= aProjectileData.damage;
  if (destructibleData.health <= 0.0f && !destructibleData.destroyed) Kill(aProjectileData, aHitData);
}

void Destructible::Kill() { Kill(ProjectileData(), HitData()); }

void Destructible::Kill(const ProjectileData&, const HitData&) {
  if (destructibleData.destroyed) return;
  // Set before the area damage below, which starts at this very spot and could come back to this
  // prop.
  destructibleData.destroyed = true;
  GameObject* go = gameObject();
  const Vector3 at = transform()->position();

  Collider* collider = go->GetComponent<Collider>();
  // Physics engines generally cannot simulate a freely moving concave mesh, so the shape is made
  // convex before the body is released.
  if (auto* mesh = dynamic_cast<MeshCollider*>(collider)) mesh->set_convex(true);
  if (GameObject* holder = DestructibleManager::DebrisHolder()) transform()->SetParent(holder->transform(), true);

  // A prop without a collider (killed by a collapse) still breaks; it just has no body to throw.
  Rigidbody* body = go->GetComponent<Rigidbody>();
  if (collider) {
    if (!body) body = go->AddComponent<Rigidbody>();
    body->set_isKinematic(false);
    body->SetDensity(1.0f);
    body->set_drag(0.0f);
    body->set_angularDrag(0.05f);
    body->set_useGravity(true);
    body->set_constraints(0);
    body->set_velocity(Vector3(0.0f));
    // Read after SetDensity, because the push is scaled by the mass the body has from then on. A
    // draw of 1000 gives an acceleration of 1000 for a light prop and a heavy one alike.
    const float mass = body->mass();
    body->AddRelativeTorque(Random::onUnitSphere() * float(Random::Range(200, 400)) * mass);
    body->AddForce(Vector3(0.0f, 1.0f, 0.0f) * float(Random::Range(800, 1500)) * mass);
  }

  ExplosionManager::AddExplosion(destructibleData.explosion, at);
  AreaDamageManager::AddAreaDamage("Small", at, nullptr);
  if (MeshRenderer* renderer = go->GetComponent<MeshRenderer>())
    if (MaterialPtr debris = Loader::LoadMaterial("Effects/Debris_Material")) renderer->set_sharedMaterial(debris);

  // Length of the half-size vector: extents of 3, 0 and 4 give a radius of 5.
  const float radius = collider ? Vec3::Magnitude(collider->bounds().extents) : 1.0f;
  // Release still reads this component afterwards, so the code counts on Destroy not freeing it at
  // once, even for a lifetime of 0.
  if (destructibleData.lifetime >= 0.0f) engine::Destroy(go, destructibleData.lifetime);
  Release(at, radius);
}

void Destructible::Release(Vector3 aPosition, float aPickUpRadius) {
  if (DestructibleLinks::addSpawners && !destructibleData.spawners.empty())
    DestructibleLinks::addSpawners(aPosition, destructibleData.spawners);
  if (DestructibleLinks::addPickUps && !destructibleData.pickUps.empty())
    DestructibleLinks::addPickUps(aPosition, destructibleData.pickUps, aPickUpRadius);
  if (DestructibleLinks::processTarget) DestructibleLinks::processTarget(destructibleData.type, destructibleData.score);
}

}  // namespace gorsan
