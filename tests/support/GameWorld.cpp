/*
 * Clears game state before each test, and destroys the world before it clears process state.
 */
#include "tests/support/GameWorld.h"

#include "game/startup/ProcessState.h"

namespace gorsan_test {

GameWorldFixture::GameWorldFixture() { gorsan::ResetGameState(); }

GameWorldFixture::~GameWorldFixture() {
  world.reset();
  gorsan::ResetProcessState();
}

}  // namespace gorsan_test
