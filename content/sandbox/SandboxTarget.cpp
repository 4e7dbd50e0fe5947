/*
 * A practice figure that cycles through hit, fall and recovery. Setup must come first: it fills
 * the health and stores the animator that the other methods use. Damage lowers the health and
 * calls Kill at zero, and Kill schedules StandUp, which restores health, collider and pose for the
 * next round.
 */
#include "content/sandbox/SandboxTarget.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"

using namespace gorsan;

namespace content {

using namespace engine;

void SandboxTarget::Setup(float aHealth) {
  characterData->health = characterData->maxHealth = aHealth;
  characterData->AI = true;
  auto* capsule = gameObject()->AddComponent<CapsuleCollider>();
  // Half the height, so the capsule reaches from the feet at 0 to 1.8.
  capsule->set_center({0.0f, 0.9f, 0.0f});
  capsule->set_radius(CapsuleRadius);
  capsule->set_height(1.8f);
  animator = gameObject()->GetComponent<Animator>();
}

// Returns true just for the hit that brings the target down. With 100 health and 25 damage a hit,
// that is the fourth.
bool SandboxTarget::Damage(const ProjectileData& aProjectileData, const HitData&) {
  if (IsDead()) return false;
  CharacterData& d = *characterData;
  d.health -= aProjectileData.damage;
  d.healthAsPercentage = d.health / d.maxHealth;
  if (d.health <= 0.0f) {
    Kill();
    return true;
  }
  if (Animator* a = animator.get()) a->Play("Hit" + std::to_string(Random::Range(1, 5)));
  return false;
}

void SandboxTarget::Kill() {
  characterData->playerDead = true;
  Debug::Log("[SandboxTarget] " + gameObject()->name + " down");
  if (Animator* a = animator.get()) a->SetBool("Death1", true);
  // Shots pass over the fallen figure until StandUp enables the collider again.
  if (auto* c = gameObject()->GetComponent<CapsuleCollider>()) c->set_enabled(false);
  Invoke("StandUp", standUpAfter, [this] { StandUp(); });
}

void SandboxTarget::StandUp() {
  CharacterData& d = *characterData;
  d.playerDead = false;
  d.health = d.maxHealth;
  d.healthAsPercentage = 1.0f;
  if (Animator* a = animator.get()) {
    // Cleared before Locomotion is played, so the death flag can't pull the figure down again.
    a->SetBool("Death1", false);
    a->Play("Locomotion", 0);
  }
  if (auto* c = gameObject()->GetComponent<CapsuleCollider>()) c->set_enabled(true);
  Debug::Log("[SandboxTarget] " + gameObject()->name + " up again");
}

}  // namespace content
