/*
 * Finds a SuperCharacterController in the world if no player was assigned, then each frame sets
 * the animator's "jump" flag when the ground test at 0.5 fails and clears it otherwise.
 */
#include "game/side/platform/PlayerAnim.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "game/side/platform/package/SuperCharacterController.h"

namespace gorsan {

using namespace engine;

void PlayerAnim::Start() {
  if (!player) player = World::Current()->FindObjectOfType<SuperCharacterController>();
}

void PlayerAnim::Update() {
  if (!player) return;
  isGrounded = player->IsGrounded(0.5f);
  jump = !isGrounded;
  if (auto* a = dynamic_cast<Animator*>(anim)) a->SetBool("jump", jump);
}

}  // namespace gorsan
