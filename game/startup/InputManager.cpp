#include "game/startup/InputManager.h"

#include "engine/input/Input.h"
#include "game/data/Data.h"
#include "game/startup/LevelScript.h"
#include "game/data/Scripts.h"

namespace gorsan {

using engine::Input;
using engine::KeyCode;

void InputManager::Update() {
  if (!Data::pausingAllowed) return;
  if (Input::GetKeyUp(KeyCode::P) || Input::GetKeyUp(KeyCode::Escape) ||
      Input::GetButtonUp("Joystick Pause")) {
    LevelScript* level = Scripts::levelScript.get();
    if (!level) return;
    if (Data::pause)
      level->UnPauseGame();
    else
      level->PauseGame();
  }
}

}  // namespace gorsan
