#include "tests/support/TestWorld.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace gorsan_test {

void ResetEngineState() {
  engine::Time::Reset();
  engine::Random::InitState(12345);
  engine::Debug::SetConsole(false);
}

WorldFixture::WorldFixture() {
  ResetEngineState();
  world = std::make_unique<engine::World>();
}

WorldFixture::~WorldFixture() {
  world.reset();
  engine::Time::Reset();
}

void WorldFixture::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) world->RunFrame(dt);
}

}  // namespace gorsan_test
