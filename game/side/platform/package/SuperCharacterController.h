#pragma once
// The platform package's capsule controller: the same collisions as the game's own controller,
// but it runs them itself every frame and sends "SuperUpdate" to its object first.
#include "game/side/platform/CustomController.h"

namespace gorsan {

class SuperCharacterController final : public CustomController {
  GORSAN_CLONEABLE(SuperCharacterController)
 public:
  void Update() override;
  // The package's ground test; the probe is the same whether or not the capsule was clamped.
  bool IsGrounded(bool currentlyClamped, float distance) const {
    (void)currentlyClamped;
    return CustomController::IsGrounded(distance);
  }
};


}  // namespace gorsan
