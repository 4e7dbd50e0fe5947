#include "engine/core/Log.h"
#include "game/data/Scripts.h"
#include "game/services/AudioManager.h"
#include "game/startup/CheatManager.h"
#include "game/startup/InputManager.h"

namespace gorsan {

void Scripts::Initialize() {
  engine::Debug::Log("[Scripts] Initialize()");
  // Each old service goes before its successor is made, as a restart expects.
  audioManager.reset();
  audioManager = Own<AudioManager>(std::make_unique<AudioManager>());
  inputManager.reset();
  inputManager = Own<InputManager>(std::make_unique<InputManager>());
  cheatManager.reset();
  cheatManager = Own<CheatManager>(std::make_unique<CheatManager>());
}

}  // namespace gorsan
