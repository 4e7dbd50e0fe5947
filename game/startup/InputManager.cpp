#include "game/startup/InputManager.h"

#include "engine/input/Input.h"
#include "game/data/Data.h"
#include "game/interface/InterfaceScript.h"
#include "game/services/EscapeKey.h"
#include "game/startup/LevelScript.h"
#include "game/data/Scripts.h"

namespace gorsan {

using engine::Input;
using engine::KeyCode;

void InputManager::Update() {
  // Escape that backed out of a panel this frame does not also pause or unpause.
  bool escape = EscapeKey::TakeForPause();
  if (!Data::pausingAllowed) return;
  if (Input::GetKeyUp(KeyCode::M) || Input::GetKeyUp(KeyCode::JoystickButton6)) {
    ToggleMapScreen();
    return;
  }
  if (Input::GetKeyUp(KeyCode::P) || escape ||
      Input::GetButtonUp("Joystick Pause")) {
    LevelScript* level = Scripts::levelScript.get();
    if (!level) return;
    if (Data::pause)
      level->UnPauseGame();
    else
      level->PauseGame();
  }
}

// The map key opens the map over the paused game and closes it back into play.
void InputManager::ToggleMapScreen() {
  LevelScript* level = Scripts::levelScript.get();
  InterfaceScript* ui = Scripts::interfaceScript.get();
  if (!level || !ui || Data::scene != "Level" || !ui->mapPanel) return;
  if (ui->MapScreenShown()) {
    if (Data::pause) level->UnPauseGame();
    else ui->CloseMapScreen();
    return;
  }
  if (!Data::pause) level->PauseGame();
  ui->OpenMapScreen(false);
}

}  // namespace gorsan
