#pragma once
#include "engine/core/Behaviour.h"

namespace gorsan {

class CustomController;

// Drives the "jump" flag of an animator from the first player's ground state.
class PlayerAnim final : public engine::Behaviour {
  GORSAN_CLONEABLE(PlayerAnim)
 public:
  engine::Behaviour* anim = nullptr;  // the animator
  bool jump = false;
  CustomController* player = nullptr;
  bool isGrounded = false;
  void Start() override;
  void Update() override;
};

}  // namespace gorsan
