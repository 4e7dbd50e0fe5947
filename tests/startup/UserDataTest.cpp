/*
 * Checks saving and loading across launches, which Relaunch imitates by resetting the store and
 * the statics and reading everything again. Progress lies under the key Save and the player's
 * preferences under Preferences; UserData::Load lays what it finds over the shipped globals. A
 * save of another version is set aside as a file beside the store, and the game goes on with the
 * shipped values.
 */
#include <filesystem>
#include <fstream>

#include "engine/resources/SettingsStore.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/TextLoader.h"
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
    // The order matters: the shipped texts must be in place before Load, which takes from them the
    // version to compare and the values for keys the save lacks.
    SettingsStore::Unload();
    ResetGameState();
    InitData(edit);
    UserData::Load();
  }
  // Contents of the files beside the store whose names start with `prefix`.
  std::vector<std::string> KeptCopies(const std::string& prefix) const {
    std::vector<std::string> out;
    // directory_iterator throws on a folder that does not exist; here that simply means no copies.
    if (!std::filesystem::exists(saveDir)) return out;
    for (const auto& f : std::filesystem::directory_iterator(saveDir))
      if (f.path().filename().string().rfind(prefix, 0) == 0) {
        std::ifstream in(f.path(), std::ios::binary);
        out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
    return out;
  }
};

// With no save there is nothing to load, but Load writes one at once, so the second launch finds
// it.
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

// A list that grew with each save would change the second text.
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
  // The appended version makes the shipped data 2.0.0 while the save says 1.0.0. The 77 is lost to
  // the running game, which falls back to 0, and a new save is written under the new version.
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
  // The version becomes part of a file name, so its slashes turn into underscores: ../../escaped/x
  // gives .._.._escaped_x, a single name inside the save folder.
  SettingsStore::SetString("Save", "VersionNumber ../../escaped/x\r\nCash 5\r\n");
  SettingsStore::Save();
  Relaunch();
  EXPECT_EQ(KeptCopies("save-version-.._.._escaped_x-").size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(saveDir.parent_path().parent_path() / "escaped"));
}

// A key the game does not know is passed over without a "not found" message. A key missing from
// the save keeps the shipped value, here 1 for UnlockedMissions, and is logged, while Cash 40 is
// still taken.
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
  EXPECT_TRUE(log.Contains("[UserData] Loading: Property UnlockedMissions not found in loaded text; using \"1\""));
  // The preferences are saved apart, so a short progress text costs none of them.
  EXPECT_FALSE(log.Contains("Property SFX not found"));
  EXPECT_EQ(GameData::cash, 40);
}

TEST_F(SavedData, AnOlderSaveHandsItsPreferencesOverWithoutLosingAny) {
  // As an older build saved it: every saved key, the player's choices among them, in "Save".
  InitData();
  Data::sfx = false;
  Data::sfxVolume = 0.4f;
  Data::musicVolume = 0.3f;
  Data::quality = "Fastest";
  GameData::invertMouse = true;
  GameData::mouseSensitivity = 2.5f;
  GameData::cash = 1234;
  GameData::unlockedMissions = 3;
  Data::CopyFromDataToGlobals();
  const std::string old = TextLoader::SaveText(Data::GetGlobals());
  ASSERT_NE(old.find("InvertMouse true"), std::string::npos);
  // With the store emptied there is no Preferences text, so the choices can only come out of Save.
  SettingsStore::DeleteAll();
  SettingsStore::SetString("Save", old);
  SettingsStore::Save();

  auto expectAll = [](const char* when) {
    EXPECT_FALSE(Data::sfx) << when;
    EXPECT_FLOAT_EQ(Data::sfxVolume, 0.4f) << when;
    EXPECT_FLOAT_EQ(Data::musicVolume, 0.3f) << when;
    EXPECT_EQ(Data::quality, "Fastest") << when;
    EXPECT_TRUE(GameData::invertMouse) << when;
    EXPECT_FLOAT_EQ(GameData::mouseSensitivity, 2.5f) << when;
    EXPECT_EQ(GameData::cash, 1234) << when;
    EXPECT_EQ(GameData::unlockedMissions, 3) << when;
  };
  log.Clear();
  Relaunch();
  expectAll("first start");
  EXPECT_FALSE(log.Contains("Warning")) << "nothing was defaulted";
  // The next save puts them in the preferences file and leaves the progress without them.
  UserData::Save();
  const std::string preferences = SettingsStore::GetString("Preferences");
  for (const char* line : {"SFX false", "SFXVolume 0.4", "MusicVolume 0.3", "Quality Fastest", "InvertMouse true",
                           "MouseSensitivity 2.5"})
    EXPECT_NE(preferences.find(line), std::string::npos) << line << " in " << preferences;
  EXPECT_EQ(SettingsStore::GetString("Save").find("InvertMouse"), std::string::npos);
  std::ifstream file(SettingsStore::PreferencesPath());
  // The extra parentheses keep the compiler from reading this as a function declaration.
  const std::string onDisk((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(onDisk.find("MouseSensitivity 2.5"), std::string::npos) << SettingsStore::PreferencesPath();
  // Save no longer has InvertMouse, so this time that choice must come from the preferences.
  Relaunch();
  expectAll("second start");
}

}  // namespace
