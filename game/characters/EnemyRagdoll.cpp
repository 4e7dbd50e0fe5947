/*
 * Flips the rigidbodies, colliders and animator of a whole body together, inactive children
 * included.
 */
#include "game/characters/EnemyRagdoll.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace gorsan {

using namespace engine;

void EnemyRagdoll::SetRagdoll(bool aState) {
  GameObject* go = gameObject();
  std::vector<Rigidbody*> bodies;
  go->GetComponentsInChildren(bodies, true);
  for (Rigidbody* b : bodies) b->set_isKinematic(!aState);
  std::vector<Collider*> colliders;
  go->GetComponentsInChildren(colliders, true);
  for (Collider* c : colliders)
    if (!dynamic_cast<CharacterController*>(c)) c->set_isTrigger(!aState);
  if (auto* a = go->GetComponent<Animator>()) a->set_enabled(!aState);
}

}  // namespace gorsan
