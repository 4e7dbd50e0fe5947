#pragma once
// A fresh world and clean process state for each test.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace gorsan_test {

// Resets the engine's process state (time, random, log sinks) and owns a world.
class WorldFixture : public ::testing::Test {
 protected:
  WorldFixture();
  ~WorldFixture() override;

  // Runs `frames` frames of `dt` seconds each.
  void Step(int frames = 1, float dt = 0.02f);

  std::unique_ptr<engine::World> world;
  engine::LogCapture log;
};

void ResetEngineState();

}  // namespace gorsan_test
