#pragma once
// The one list of the engine's process-wide state: every static the engine keeps, back to how a
// fresh process finds it. The game's own list (gorsan::ResetProcessState) starts with this one.
#include <cstdint>

namespace engine {

// `seed` starts the random stream, so a test's random numbers are the same on every run.
void ResetEngineState(uint64_t seed = 12345);

}  // namespace engine
