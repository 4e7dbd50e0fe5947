#pragma once
// The interface controller of the game scene.
#include "engine/core/Behaviour.h"

namespace gorsan {

class InterfaceScript : public engine::Behaviour {
  GORSAN_CLONEABLE(InterfaceScript)
 public:
  void Awake() override;
  void OnDestroy() override;
  void PauseGame();
  void UnPauseGame();
};

}  // namespace gorsan
