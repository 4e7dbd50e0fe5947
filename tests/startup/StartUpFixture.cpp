/*
 * Gives each test a clean start, with the shipped data folder and a save folder of its own, and
 * clears it up again.
 */
#include "tests/startup/StartUpFixture.h"

#include <unistd.h>


#include "engine/resources/Resources.h"
#include "engine/resources/SettingsStore.h"
#include "game/missions/MissionManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "game/startup/ProcessState.h"
#include "game/data/GameDataTexts.h"

using namespace gorsan;

namespace gorsan_test {

GameFixture::GameFixture() {
  engine::Resources::SetDataFolder(GORSAN_DEFAULT_DATA_DIR);
  // Needs a running test, since current_test_info is null outside one.
  saveDir = std::filesystem::temp_directory_path() /
            ("gorsan-test-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(saveDir);
  engine::SettingsStore::SetFolder(saveDir.string());
}

GameFixture::~GameFixture() {
  // The world goes first, so its objects end before the statics are reset.
  world.reset();
  ResetProcessState();
  std::filesystem::remove_all(saveDir);
}

void GameFixture::InitData(const std::string& globalsEdit) {
  Data::NamedText globals = GameDataTexts::Globals();
  // Put last, the edit overrides a shipped line with the same key.
  globals.text += "\n" + globalsEdit;
  Data::Initialize(globals, GameDataTexts::SharedParts());
}

}  // namespace gorsan_test
