#pragma once
// The game's default input bindings: keyboard and mouse plus an SDL game controller for every
// name the game reads ("Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel",
// "Fire1", "Fire2", "Fire3", "Jump", "Crouch", "Use", "Submit", "Cancel", "Joystick Pause",
// "GorsanTime", "LeftAnalogButton", "NextPrimaryWeapon", "PreviousPrimaryWeapon",
// "D-Pad Horizontal", "D-Pad Vertical", "Fire1 Joystick Trigger", "Fire2 Joystick Trigger").
// The process reset gives them to the engine (engine::InputMap::SetDefaults).
#include <vector>

#include "engine/input/InputMap.h"

namespace gorsan {

std::vector<engine::InputBinding> DefaultBindings();

}  // namespace gorsan
