#include <filesystem>
#include <fstream>

#include "engine/resources/SettingsStore.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/startup/ProcessState.h"
#include "tests/startup/StartUpFixture.h"

using namespace gorsan;

using engine::SettingsStore;

namespace {

class SavedData : public gorsan_test::GameFixture {
 protected:
  // As a new launch: the shipped texts, then the save.
  void Relaunch(const std::string& edit = "") {
    SettingsStore::Unload();
    ResetGameState();
    InitData(edit);
    UserData::Load();
  }
  // Contents of the files beside the store whose names start with `prefix`.
  std::vector<std::string> KeptCopies(const std::string& prefix) const {
    std::vector<std::string> out;
    if (!std::filesystem::exists(saveDir)) return out;
    for (const auto& f : std::filesystem::directory_iterator(saveDir))
      if (f.path().filename().string().rfind(prefix, 0) == 0) {
        std::ifstream in(f.path(), std::ios::binary);
        out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
    return out;
  }
};

TEST_F(SavedData, FirstStartFailsToLoadAndSavesAtOnce) {
  InitData();
  UserData::Load();
  EXPECT_TRUE(log.Contains("[UserData] Loading: failed."));
  EXPECT_TRUE(std::filesystem::exists(SettingsStore::FilePath()));
  log.Clear();
  Relaunch();
  EXPECT_TRUE(log.Contains("[UserData] Loaded: "));
  EXPECT_FALSE(log.Contains("failed"));
}

TEST_F(SavedData, ProgressSurvivesARestart) {
  InitData();
  UserData::Load();
  GameData::cash = 5000;
  GameData::boughtShopItems = {"ShopItem3"};
  GameData::unlockedMissions = 4;
  UserData::Save();
  Relaunch();
  EXPECT_EQ(GameData::cash, 5000);
  EXPECT_EQ(GameData::boughtShopItems, (std::vector<std::string>{"ShopItem3"}));
  EXPECT_EQ(GameData::unlockedMissions, 4);
}

TEST_F(SavedData, SavingTwiceGivesTheSameText) {
  InitData();
  UserData::Save();
  std::string first = SettingsStore::GetString("Save");
  UserData::Save();
  EXPECT_EQ(first, SettingsStore::GetString("Save"));
}

TEST_F(SavedData, AnotherVersionDiscardsTheProgress) {
  InitData();
  GameData::cash = 77;
  UserData::Save();
  Relaunch("VersionNumber 2.0.0");
  EXPECT_TRUE(log.Contains("Version number did not match. Should be 2.0.0 but is 1.0.0"));
  EXPECT_EQ(GameData::cash, 0);
  EXPECT_NE(SettingsStore::GetString("Save").find("VersionNumber 2.0.0"), std::string::npos);
  // The old progress is not written over before it is kept.
  EXPECT_EQ(KeptCopies("save-version-1.0.0-").size(), 1u);
}

TEST_F(SavedData, ASavedVersionCannotNameAPathOutsideTheFolder) {
  InitData();
  UserData::Save();
  SettingsStore::SetString("Save", "VersionNumber ../../escaped/x\r\nCash 5\r\n");
  SettingsStore::Save();
  Relaunch();
  EXPECT_EQ(KeptCopies("save-version-.._.._escaped_x-").size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(saveDir.parent_path().parent_path() / "escaped"));
}

TEST_F(SavedData, LongerSaveListsLoadAndShorterOnesKeepWhatTheyHave) {
  InitData();
  UserData::Save();
  std::string saved = SettingsStore::GetString("Save");
  SettingsStore::SetString("Save", saved + "Extra 5\r\n");
  SettingsStore::Save();
  log.Clear();
  Relaunch();
  EXPECT_FALSE(log.Contains("not found in loaded text"));
  SettingsStore::SetString("Save", "VersionNumber 1.0.0\r\nCash 40\r\n");
  SettingsStore::Save();
  log.Clear();
  Relaunch();
  EXPECT_TRUE(log.Contains("[UserData] Loading: Property SFX not found in loaded text; using \"true\""));
  EXPECT_EQ(GameData::cash, 40);
}

}  // namespace
