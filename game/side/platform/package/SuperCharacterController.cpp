/*
 * Moves the capsule in a fixed order, with CollideWithWorld last so that it follows whatever the
 * "SuperUpdate" handlers did.
 */
#include "game/side/platform/package/SuperCharacterController.h"

#include "engine/core/GameObject.h"

namespace gorsan {

void SuperCharacterController::Update() {
  RideGround();
  initialPosition = transform()->position();
  gameObject()->SendMessage("SuperUpdate");
  CollideWithWorld();
}

}  // namespace gorsan
