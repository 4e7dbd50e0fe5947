/*
 * Manages the smoke trail behind a projectile: attaches it with emission off, switches it on or
 * off, and finally parts it from the body so that it can outlive the flight.
 */
#include "game/combat/projectiles/TrailControl.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/effects/ExplosionManager.h"
#include "game/data/Loader.h"

namespace gorsan {

using namespace engine;

GameObject* AttachTrail(const std::string& aTemplate, GameObject* aCarrier) {
  GameObject* trail = Loader::LoadSceneObject(aTemplate);
  // A template that fails to load leaves the projectile without a trail; the other functions
  // accept null.
  if (!trail) return nullptr;
  trail->transform()->SetParent(aCarrier->transform(), false);
  trail->transform()->set_localPosition(Vector3(0.0f));
  trail->transform()->set_localRotation(Quaternion(1, 0, 0, 0));
  SetTrailEmission(trail, false);
  return trail;
}

void SetTrailEmission(GameObject* aTrail, bool aOn) {
  if (!aTrail) return;
  // The lists keep their capacity between calls to save allocations, and are cleared first because
  // they still hold the last trail's pointers.
  thread_local std::vector<ParticleSystem*> systems;
  thread_local std::vector<TrailRenderer*> trails;
  systems.clear();
  trails.clear();
  aTrail->GetComponentsInChildren(systems, true);
  aTrail->GetComponentsInChildren(trails, true);
  for (ParticleSystem* s : systems) s->emissionEnabled = aOn;
  for (TrailRenderer* t : trails) t->emitting = aOn;
}

void ReleaseTrail(Ref<GameObject>& aTrail, float aSeconds) {
  GameObject* trail = aTrail.get();
  aTrail.reset();
  if (!trail) return;
  GameObject* holder = ExplosionManager::explosionHolder.get();
  // The trail must leave its carrier before that is pooled or destroyed. Without a holder it gets
  // no parent.
  trail->transform()->SetParent(holder ? holder->transform() : nullptr, true);
  // Emission stops now, and what was already emitted has aSeconds to fade before the object goes.
  SetTrailEmission(trail, false);
  Destroy(trail, aSeconds);
}

}  // namespace gorsan
