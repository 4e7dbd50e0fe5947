#include "tests/startup/StartUpFixture.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/resources/Resources.h"
#include "engine/resources/SettingsStore.h"
#include "game/missions/MissionManager.h"
#include "game/startup/Data.h"
#include "game/startup/GameData.h"
#include "game/startup/Scripts.h"
#include "game/startup/StartUpCode.h"

namespace gorsan_test {

void ResetGameState() {
  Scripts::Reset();
  Data::Reset();
  GameData::Reset();
  MissionManager::Reset();
  StartUpCode::pRanOnce = false;
}

std::string GameFixture::ShippedText(const std::string& name) {
  std::ifstream in(std::string(GORSAN_DEFAULT_DATA_DIR) + "/" + name + ".txt", std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

GameFixture::GameFixture() {
  ResetGameState();
  engine::Resources::SetDataFolder(GORSAN_DEFAULT_DATA_DIR);
  saveDir = std::filesystem::temp_directory_path() /
            ("gorsan-test-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(saveDir);
  engine::SettingsStore::SetFolder(saveDir.string());
}

GameFixture::~GameFixture() {
  world.reset();
  ResetGameState();
  engine::SettingsStore::Unload();
  std::filesystem::remove_all(saveDir);
}

void GameFixture::InitData(const std::string& globalsEdit) {
  std::vector<Data::NamedText> shared;
  for (const std::string& part : engine::Resources::ListTexts("Shared"))
    shared.push_back({part, ShippedText(part)});
  Data::Initialize({"Globals", ShippedText("Globals") + "\n" + globalsEdit}, shared);
}

}  // namespace gorsan_test
