#pragma once
// A fresh world and clean process state for each test.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/world/WorldSetup.h"

namespace gorsan_test {

// Resets the engine's process state and owns a world; a fixture that wants modules asks for
// them with AddModules (the engine's one set-up, in frame order).
class WorldFixture : public ::testing::Test {
 protected:
  WorldFixture();
  ~WorldFixture() override;

  // Runs `frames` frames of `dt` seconds each.
  void Step(int frames = 1, float dt = 0.02f);
  const engine::WorldModules& AddModules(const engine::WorldSetup& aSetup) {
    modules = engine::SetUpWorld(*world, aSetup);
    return modules;
  }

  std::unique_ptr<engine::World> world;
  engine::WorldModules modules;
  engine::LogCapture log;
};

}  // namespace gorsan_test
