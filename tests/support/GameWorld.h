#pragma once
// The game's fixture base: the whole process state (engine and game) reset around a fresh world,
// the game's classes registered by name.
#include "tests/support/TestWorld.h"

namespace gorsan_test {

class GameWorldFixture : public WorldFixture {
 protected:
  GameWorldFixture();
  ~GameWorldFixture() override;
};

}  // namespace gorsan_test
