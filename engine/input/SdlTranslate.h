#pragma once
// SDL's key scancodes and controller buttons in our key codes.
#include <SDL2/SDL.h>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

namespace engine {

// Physical keys (scancodes), so WASD sits under the same fingers on every layout.
KeyCode KeyCodeFromScancode(SDL_Scancode sc);
// -1 for a button we do not use.
int PadButtonFromSdl(Uint8 button);
// False for an axis we do not use.
bool PadAxisFromSdl(Uint8 axis, GamepadAxis& out);
// -1 for a mouse button beyond the seven we know.
int MouseButtonFromSdl(Uint8 button);

}  // namespace engine
