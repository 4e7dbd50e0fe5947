#pragma once
// Clean game state, the shipped data texts and a scratch save folder for each test.
#include <filesystem>
#include <string>

#include "tests/support/TestWorld.h"

namespace gorsan_test {

class GameFixture : public WorldFixture {
 protected:
  GameFixture();
  ~GameFixture() override;
  // Parses the shipped texts (globals edited by `edit` first) into the statics.
  void InitData(const std::string& globalsEdit = "");
  std::filesystem::path saveDir;
};

void ResetGameState();

}  // namespace gorsan_test
