#pragma once
// The key that flips all sound on and off.
#include "engine/input/Input.h"

namespace gorsan {

inline bool MuteKeyReleased() { return engine::Input::GetKeyUp(engine::KeyCode::M); }

}  // namespace gorsan
