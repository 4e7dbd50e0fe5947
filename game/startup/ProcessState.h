#pragma once
// The one list of the process-wide state of the engine and the game: every static back to how a
// fresh process finds it, then the game's layer table, default bindings and classes given to the
// engine and the registry again. The app runs it before its first world and after its last; every
// fixture and benchmark runs it around each world. A new static gets its line in ResetGameState.
#include <cstdint>

namespace gorsan {

// The engine's list, then the game's.
void ResetProcessState(uint64_t seed = 12345);
// The game's statics only.
void ResetGameState();

}  // namespace gorsan
