/*
 * Makes two checks on the player each frame: first for a drop below killHeight, then for the
 * ground under the capsule. A drop ends the frame's work there. The ground check compares object
 * pointers with lastGround_, so standing still logs nothing, and goalReached lets the goal message
 * and effect fire only once.
 */
#include "game/side/platform/PlatformLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/side/common/ScreenFade.h"
#include "game/side/platform/CustomController.h"
#include "game/side/platform/PlayerMachine.h"

namespace gorsan {

using namespace engine;

void PlatformLevel::Update() {
  if (!player) return;
  Transform* t = player->transform();
  if (t->position().y < killHeight && spawn) {
    ++falls;
    t->SetPositionAndRotation(spawn->position(), spawn->rotation());
    player->moveDirection = Vec3::zero;
    player->lookDirection = spawn->forward();
    player->SetState(PlayerStates::Fall);
    // Forgetting the last piece gets the landing at the start logged again, even if it is the
    // piece the player fell from.
    lastGround_ = nullptr;
    Debug::Log("[PlatformLevel] Fell, back to the start");
    return;
  }
  CustomController* c = player->capsule();
  if (!announceGround) return;
  if (!c || !c->_currentGround.isValid || !c->_currentGround.collider || !c->IsGrounded(0.05f)) return;
  const GameObject* ground = c->_currentGround.collider->gameObject();
  if (ground == lastGround_) return;
  lastGround_ = ground;
  Debug::Log("[PlatformLevel] On " + ground->name);
  if (!goalReached && ground->name == goalName) {
    goalReached = true;
    Debug::Log("[PlatformLevel] Goal reached");
    if (message) message->text = "GOAL!  Esc for the hub";
    if (goalEffect) goalEffect->SetActive(true);
  }
}

}  // namespace gorsan
