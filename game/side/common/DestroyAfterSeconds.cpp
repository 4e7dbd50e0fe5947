/*
 * Removes an object either after a delay set once in Start or, checked each frame, when its
 * particle system is missing or dead.
 */
#include "game/side/common/DestroyAfterSeconds.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

namespace gorsan {

void DestroyAfterSeconds::Start() { engine::Destroy(gameObject(), lifetime); }

void DestroyFinishedParticles::Update() {
  auto* ps = gameObject()->GetComponent<engine::ParticleSystem>();
  if (!ps || !ps->IsAlive()) engine::Destroy(gameObject());
}

}  // namespace gorsan
