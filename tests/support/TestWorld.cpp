/*
 * Gives each test clean engine state, a muted console and its own world, which is destroyed before
 * the state is reset again.
 */
#include "tests/support/TestWorld.h"

#include "engine/world/EngineState.h"

namespace gorsan_test {

WorldFixture::WorldFixture() {
  engine::ResetEngineState();
  engine::Debug::SetConsole(false);
  world = std::make_unique<engine::World>();
}

WorldFixture::~WorldFixture() {
  world.reset();
  engine::ResetEngineState();
}

void WorldFixture::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) world->RunFrame(dt);
}

}  // namespace gorsan_test
