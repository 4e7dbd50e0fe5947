#pragma once
// Clean game state, the shipped data texts and a scratch save folder for each test.
#include <filesystem>
#include <string>

#include "tests/support/GameWorld.h"

namespace gorsan_test {

class GameFixture : public GameWorldFixture {
 protected:
  GameFixture();
  ~GameFixture() override;
  // Parses the shipped texts (globals edited by `edit` first) into the statics.
  void InitData(const std::string& globalsEdit = "");
  std::filesystem::path saveDir;
};


}  // namespace gorsan_test
