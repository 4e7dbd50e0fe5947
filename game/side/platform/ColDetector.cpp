/*
 * Translates trigger contacts with tagged surfaces into a jump, a flag and a snow effect for the
 * platform player. Entering fires the jump once and then shares the stay handler. Exit clears what
 * the other two set.
 */
#include "game/side/platform/ColDetector.h"

#include "engine/physics/Collider.h"
#include "game/side/platform/PlayerMachine.h"

namespace gorsan {

using namespace engine;

void ColDetector::Start() {
  if (!machine) machine = gameObject()->GetComponentInParent<PlatformPlayerMachine>();
}

void ColDetector::OnTriggerEnter(Collider* other) {
  if (other->gameObject()->CompareTag("JumpPlatform")) {
    // The flag is raised before the state change, so that a state reading it on entry sees it.
    inPlatform = true;
    if (machine) machine->SetState(PlayerStates::Jump);
  }
  OnTriggerStay(other);
}

void ColDetector::OnTriggerStay(Collider* other) {
  GameObject* go = other->gameObject();
  if (go->CompareTag("JumpPlatform")) inPlatform = true;
  // Repeating this while in contact restores the spray when the player leaves one of two
  // overlapping snow triggers.
  if (go->CompareTag("Snow") && snowParticles) snowParticles->SetActive(true);
}

void ColDetector::OnTriggerExit(Collider* other) {
  GameObject* go = other->gameObject();
  if (go->CompareTag("JumpPlatform")) inPlatform = false;
  if (go->CompareTag("Snow") && snowParticles) snowParticles->SetActive(false);
}

}  // namespace gorsan
