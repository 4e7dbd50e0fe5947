/*
 * Three self-ending helpers for effect objects. DestroyOnParticlesDone needs Initialize to collect
 * its particle systems and learn its pool name before Update can watch them.
 */
#include "game/combat/effects/EffectComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/services/PoolManager.h"

namespace gorsan {

using namespace engine;

void DestroyOnParticlesDone::Initialize(const std::string& aPrefab) {
  prefab = aPrefab;
  // Clears the state of an earlier use, so the component can watch again.
  done_ = false;
  systems.clear();
  std::vector<ParticleSystem*> found;
  gameObject()->GetComponentsInChildren(found, true);
  for (ParticleSystem* s : found) {
    // A looping system would stay alive and keep the effect from ever being returned.
    s->loop = false;
    systems.emplace_back(s);
  }
}

void DestroyOnParticlesDone::Update() {
  if (done_) return;
  for (const auto& s : systems)
    if (ParticleSystem* p = s.get(); p && (p->IsAlive(false) || p->particleCount() > 0)) return;
  // Set before the hand-over so that later updates cannot return the same object twice.
  done_ = true;
  PoolManager::ReturnObjectToPool(prefab, gameObject());
}

void AutoDestruct::Start() {
  if (time == 0.0f) time = 2.0f;
  engine::Destroy(gameObject(), time);
}

void ParticleOffset::Update() {
  Transform* t = transform();
  t->set_localPosition(t->localPosition() + Vector3(0.0f, 0.0001f, 0.0f));
  engine::Destroy(this);
}

}  // namespace gorsan
