// Every way a save was found broken: what is kept, what takes the data's value, what the log
// says, and that the text as it was is still there afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "engine/resources/SettingsStore.h"
#include "game/startup/ProcessState.h"
#include "game/missions/MissionManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "tests/startup/StartUpFixture.h"
#include "tests/support/FileRights.h"

using engine::SettingsStore;
namespace fs = std::filesystem;

using namespace gorsan;

namespace {

// Where the text as it was must be afterwards.
enum class Original {
  Beside,     // in a file beside the store named after `keptAs`
  InPlace,    // the store file itself, untouched
  MovedAside  // the store file, renamed settings.json-corrupt-...
};

// Each test works on real files in the fixture's save folder: progress is saved, spoiled, and
// loaded again as a new launch would.
class CorruptSaves : public gorsan_test::GameFixture {
 protected:
  // A player's progress, saved twice (so the backup holds it too).
  void SaveProgress() {
    // Loading comes first because it fills the same globals; done later, it would overwrite the
    // values set below.
    InitData();
    UserData::Load();
    GameData::cash = 5000;
    GameData::unlockedMissions = 4;
    GameData::boughtShopItems = {"ShopItem3"};
    Data::sfxVolume = 0.5f;
    MissionData best;
    best.mission = 1;
    best.completed = true;
    best.totalTime = 65000;
    best.totalScore = 1200;
    best.hiddenPackage = true;
    MissionManager::missionProgress = {best};
    // The mission list is saved as text held in GameData, so it has to be turned into that text
    // before the save.
    GameData::missionProgress = MissionManager::MissionProgressText();
    Data::Globals->At("MedalProgression")["Medal2"].i(3);
    UserData::Save();
    UserData::Save();
  }
  // Stands in for ending the process and starting it again. The store is unloaded so values come
  // from disk, the globals are reset so none survive from the save, and the mission list is
  // rebuilt last because its text arrives with the user data.
  void Relaunch() {
    SettingsStore::Unload();
    gorsan::ResetGameState();
    InitData();
    UserData::Load();
    MissionManager::LoadMissionProgress(GameData::missionProgress);
  }
  // Binary mode keeps "\r\n" and NUL bytes as they are, which the comparisons with the kept copies
  // depend on.
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
    std::vector<fs::path> out;
    // Searching backwards from position 0 can match only at the start, so this is a plain prefix
    // test.
    for (const auto& f : fs::directory_iterator(saveDir))
      if (f.path().filename().string().rfind(prefix, 0) == 0) out.push_back(f.path());
    return out;
  }
  // Replaces the saved text.
  static void SetSave(const std::string& text) {
    // Going through the store keeps its file well formed: only the text inside the value is
    // spoiled.
    SettingsStore::SetString("Save", text);
    SettingsStore::Save();
  }
  // Replaces the saved preferences (sound, quality, mouse: saved apart from the progress).
  static void SetPreferences(const std::string& text) {
    SettingsStore::SetString("Preferences", text);
    SettingsStore::Save();
  }
  // Changes the first match only. A missing `from` fails the test, since the case would otherwise
  // run on an unspoiled save and prove nothing.
  static std::string Replace(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  }
};

// Whether each saved key holds its saved value (true) or the data text's (false) after loading.
using Checks = std::map<std::string, std::function<bool()>>;
// The lambdas read the globals when called, so one map built once serves every case after its
// relaunch.
const Checks& KeyChecks() {
  static const Checks checks = {
      {"Cash", [] { return GameData::cash == 5000; }},
      {"UnlockedMissions", [] { return GameData::unlockedMissions == 4; }},
      {"BoughtShopItems", [] { return GameData::boughtShopItems == std::vector<std::string>{"ShopItem3"}; }},
      {"SFXVolume", [] { return Data::sfxVolume == 0.5f; }},
      {"MedalProgression", [] { return Data::Globals->At("MedalProgression")["Medal2"].i() == 3; }},
      {"MissionProgress",
       [] {
         // A field of the entry may take its default; the entry and its other fields stay.
         return MissionManager::missionProgress.size() == 1 && MissionManager::missionProgress[0].totalScore == 1200;
       }},
  };
  return checks;
}

// The data text's value of each key, for the keys a case says were defaulted.
bool HasDefault(const std::string& key) {
  // Each default differs from what SaveProgress stored, such as 0 against 5000 for Cash, so a key
  // cannot pass as both kept and defaulted.
  if (key == "Cash") return GameData::cash == 0;
  if (key == "UnlockedMissions") return GameData::unlockedMissions == 1;
  if (key == "BoughtShopItems") return GameData::boughtShopItems.empty();
  if (key == "SFXVolume") return Data::sfxVolume == 1.0f;
  if (key == "MedalProgression") return Data::Globals->At("MedalProgression")["Medal2"].i() == 0;
  if (key == "MissionProgress") return MissionManager::missionProgress.empty();
  // A key added to KeyChecks without a line here fails as soon as a case expects its default.
  return false;
}

// One way of breaking a save, with everything expected after the relaunch.
struct Case {
  const char* name;
  // Runs while the store is still loaded after SaveProgress, so it can use the settings calls or
  // write to the files directly.
  std::function<void(CorruptSaves&, const std::string& saved)> spoil;  // `saved`: the good text
  std::vector<std::string> defaulted;  // keys that take the data's value; all others keep theirs
  // A part of a log line is enough; it must appear during the relaunch or the save after it.
  const char* said;
  Original original;
  const char* keptAs = "";  // name prefix of the kept copy (Beside)
  bool partly = false;      // the key is only partly defaulted: neither check holds for it
};

// Every progress key checked: the preferences (SFXVolume) are saved apart, and a broken progress
// text does not touch them.
const std::vector<std::string> kProgress = {"Cash", "UnlockedMissions", "BoughtShopItems", "MedalProgression",
                                            "MissionProgress"};

// The seed is fixed, so every run spoils the save with the same bytes and a failure can be
// repeated.
std::string RandomBytes(size_t n, bool withNul) {
  std::string out;
  uint32_t x = 12345;
  for (size_t i = 0; i < n; ++i) {
    // Unsigned arithmetic wraps at 32 bits by definition. The first step gives 3554416254.
    x = x * 1103515245u + 12345u;
    // The top byte is taken because the low bits of such a generator repeat after short periods.
    // 3554416254 gives 0xD3.
    char c = char(x >> 24);
    out += (!withNul && c == '\0') ? 'x' : c;
  }
  return out;
}

// For each case: save good progress, spoil it, note what is on disk, relaunch and save again, then
// check the log, every key and the place of the original text.
TEST_F(CorruptSaves, EachIsReadAsFarAsItGoesAndNothingIsLost) {
  // Most entries damage one value or the text around it; those named "store:" damage the files
  // themselves. Limits are passed on purpose: 2147483648 is one more than a 32-bit int holds, and
  // 50u << 20 is 52428800 bytes, above the 16 MB allowed. An empty list of defaulted keys means
  // everything must survive, either because the damage is smaller than a key or because the
  // previous store takes over.
  const Case cases[] = {
      {"mission progress: completed is a number",
       [](CorruptSaves& t, const std::string& s) { t.SetSave(Replace(s, "\"completed\":true", "\"completed\":1")); },
       {}, "Mission1.completed is 1, not true or false; using false", Original::Beside, "mission-progress-"},
      {"mission progress: totalTime is text",
       [](CorruptSaves& t, const std::string& s) { t.SetSave(Replace(s, "\"totalTime\":65000", "\"totalTime\":\"x\"")); },
       {}, "Mission1.totalTime is \"x\", not a whole number; using 0", Original::Beside, "mission-progress-"},
      {"mission progress: not JSON",
       [](CorruptSaves& t, const std::string& s) { t.SetSave(Replace(s, "{\"Mission1\"", "{{\"Mission1\"")); },
       {"MissionProgress"}, "the saved mission progress is not a JSON object", Original::Beside, "mission-progress-"},
      {"a key missing",
       [](CorruptSaves& t, const std::string& s) { t.SetSave(Replace(s, "UnlockedMissions 4\r\n", "")); },
       {"UnlockedMissions"}, "Property UnlockedMissions not found in loaded text; using \"1\"", Original::Beside,
       "save-defaulted-"},
      {"\"Save\" is not a text",
       [](CorruptSaves&, const std::string&) {
         // The store itself stays valid; only the type of the value is wrong, so all progress
         // falls back while the separate preferences are kept.
         SettingsStore::SetInt("Save", 5);
         SettingsStore::Save();
       },
       kProgress, "the saved \"Save\" value is not a text", Original::Beside, "save-not-text-"},
      {"Cash abc", [](CorruptSaves& t, const std::string& s) { t.SetSave(Replace(s, "Cash 5000", "Cash abc")); },
       {"Cash"}, "Cash is \"abc\", a STRING where an INT belongs; using \"0\"", Original::Beside, "save-defaulted-"},
      {"Cash past int", [](CorruptSaves& t, const std::string& s) { t.SetSave(Replace(s, "Cash 5000", "Cash 2147483648")); },
       {"Cash"}, "a FLOAT where an INT belongs", Original::Beside, "save-defaulted-"},
      {"SFXVolume nan",
       [](CorruptSaves& t, const std::string&) {
         // The text handed to the case is the progress alone, so the preferences are fetched from
         // the store here.
         t.SetPreferences(Replace(SettingsStore::GetString("Preferences"), "SFXVolume 0.5", "SFXVolume nan"));
       },
       {"SFXVolume"}, "SFXVolume is \"nan\", a STRING where a FLOAT belongs", Original::Beside, "preferences-defaulted-"},
      {"SFXVolume infinite",
       [](CorruptSaves& t, const std::string&) {
         // 1e39 is written like any number but lies beyond the largest float, about 3.4e38, and
         // becomes infinite.
         t.SetPreferences(Replace(SettingsStore::GetString("Preferences"), "SFXVolume 0.5", "SFXVolume 1e39"));
       },
       {"SFXVolume"}, "SFXVolume is not a finite number", Original::Beside, "preferences-defaulted-"},
      {"preferences: not a text",
       [](CorruptSaves&, const std::string&) {
         SettingsStore::SetInt("Preferences", 5);
         SettingsStore::Save();
       },
       {"SFXVolume"}, "the saved \"Preferences\" value is not a text", Original::Beside, "preferences-not-text-"},
      {"preferences: an older save that kept them in \"Save\"",
       [](CorruptSaves& t, const std::string& s) {
         // The text is copied before its key is deleted, as it is needed for the combined save
         // below.
         const std::string prefs = SettingsStore::GetString("Preferences");
         SettingsStore::DeleteKey("Preferences");
         // Adding 2 skips the "\r\n" itself, so the appended part begins with the second line.
         // SFXVolume must then still be found, now inside "Save".
         t.SetSave(s + prefs.substr(prefs.find("\r\n") + 2));  // without its VersionNumber line
       },
       {}, "[UserData] Loaded: ", Original::InPlace},
      {"a bought item that is a number",
       [](CorruptSaves& t, const std::string& s) {
         // Only the bad element goes: the list ends up as ShopItem3 alone, equal to the saved one,
         // so the key counts as kept.
         t.SetSave(Replace(s, "BoughtShopItems [ShopItem3]", "BoughtShopItems [ShopItem3, 5]"));
       },
       {}, "BoughtShopItems[1] is \"5\", an INT where a STRING belongs; dropped", Original::Beside, "save-defaulted-"},
      {"a medal count that is text",
       [](CorruptSaves& t, const std::string& s) { t.SetSave(Replace(s, "#Medal2:3", "#Medal2:three")); },
       {"MedalProgression"}, "MedalProgression.Medal2 is \"three\", a STRING where an INT belongs", Original::Beside,
       "save-defaulted-"},
      {"a line that does not read",
       [](CorruptSaves& t, const std::string& s) { t.SetSave(Replace(s, "BoughtShopItems [ShopItem3]", "BoughtShopItems [ShopItem3")); },
       {"BoughtShopItems"}, "line 6 (key \"BoughtShopItems\") does not read: Did not read ]", Original::Beside,
       "save-defaulted-"},
      {"truncated", [](CorruptSaves& t, const std::string& s) { t.SetSave(s.substr(0, s.find("UnlockedMissions") + 10)); },
       {"UnlockedMissions", "BoughtShopItems", "MedalProgression"}, "Property Highscore not found", Original::Beside,
       "save-defaulted-"},
      {"random bytes", [](CorruptSaves& t, const std::string&) { t.SetSave(RandomBytes(3000, false)); }, kProgress,
       "Property VersionNumber not found", Original::Beside, "save-defaulted-"},
      {"NUL bytes in a value",
       [](CorruptSaves& t, const std::string& s) { t.SetSave(Replace(s, "Cash 5000", std::string("Cash 50\0\0", 9) + "0")); },
       {"Cash"}, "Cash is \"50\\x00\\x000\", a STRING", Original::Beside, "save-defaulted-"},
      {"only NUL bytes", [](CorruptSaves& t, const std::string&) { t.SetSave(std::string(200, '\0')); }, kProgress,
       "Property VersionNumber not found", Original::Beside, "save-defaulted-"},
      {"store: a 50 MB file",
       [](CorruptSaves&, const std::string&) { fs::resize_file(SettingsStore::FilePath(), 50u << 20); },
       {}, "is corrupt (is 50 MB, more than the 16 MB it may be); using the previous store", Original::MovedAside},
      {"store: truncated",
       [](CorruptSaves& t, const std::string&) {
         // Half of the file lacks its closing part and cannot be read as an object. The previous
         // store holds the same progress because SaveProgress saved twice.
         std::string text = Read(SettingsStore::FilePath());
         std::ofstream(SettingsStore::FilePath(), std::ios::binary) << text.substr(0, text.size() / 2);
       },
       {}, "is corrupt (not a settings object); using the previous store", Original::MovedAside},
      {"store: random bytes",
       [](CorruptSaves&, const std::string&) {
         // NUL bytes are let through here, since a damaged file may hold any byte.
         std::ofstream(SettingsStore::FilePath(), std::ios::binary) << RandomBytes(5000, true);
       },
       {}, "is corrupt", Original::MovedAside},
      {"store: cannot be read",
       [](CorruptSaves&, const std::string&) { fs::permissions(SettingsStore::FilePath(), fs::perms::none); }, {},
       "cannot be read (Permission denied); this run will not save", Original::InPlace},
      {"store: a folder in place of the file",
       [](CorruptSaves&, const std::string&) {
         // The file has to go first, because a folder cannot be created under a name already in
         // use.
         fs::remove(SettingsStore::FilePath());
         fs::create_directory(SettingsStore::FilePath());
       },
       {}, "cannot be read (is a folder, not a file); this run will not save", Original::InPlace},
      {"store: a folder in place of the backup",
       [](CorruptSaves&, const std::string&) {
         // The main file is untouched, so loading must succeed without needing the backup.
         fs::remove(SettingsStore::BackupPath());
         fs::create_directory(SettingsStore::BackupPath());
       },
       {}, "[UserData] Loaded: ", Original::InPlace},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The store is unloaded before its folder is wiped, so values cached from the previous case
    // cannot leak into this one. The wipe also removes earlier kept copies, which would upset the
    // counts below.
    SettingsStore::Unload();
    fs::remove_all(saveDir);
    gorsan::ResetGameState();
    SaveProgress();
    const std::string saved = SettingsStore::GetString("Save");
    c.spoil(*this, saved);
    // Drops the copy in memory, so that what follows sees the spoiled files.
    SettingsStore::Unload();
    // A folder has no text to read, so this case is remembered and later checked by its kind
    // instead of its contents.
    const bool folderInPlace = fs::is_directory(SettingsStore::FilePath());
    const std::string storeBefore = folderInPlace ? "" : Read(SettingsStore::FilePath());
    const std::string saveBefore = [&] {
      // What the spoiled store holds under "Save", read the way the game reads it.
      if (c.original != Original::Beside) return std::string();
      // Only the Beside cases get this far: asking the store for a value would load a broken file
      // ahead of the launch being tested. The prefix is made a std::string so that == compares
      // characters and not pointers.
      const std::string keptAs = c.keptAs;
      // The value is a number here, so its raw text is what the kept copy must hold.
      if (keptAs == "save-not-text-") return SettingsStore::ValueText("Save").value_or("");
      if (keptAs == "preferences-not-text-") return SettingsStore::ValueText("Preferences").value_or("");
      if (keptAs == "preferences-defaulted-") return SettingsStore::GetString("Preferences");
      const std::string text = SettingsStore::GetString("Save");
      if (keptAs != "mission-progress-") return text;
      // Only the progress text is kept when only it did not read.
      const size_t from = text.find("MissionProgress ") + 16;
      // "MissionProgress " is 16 characters long, so `from` is where the value begins, and the
      // value runs to the end of its line.
      return text.substr(from, text.find("\r\n", from) - from);
    }();
    SettingsStore::Unload();
    // Reading the spoiled store above may have logged something; after clearing, the expected
    // message can only come from the relaunch or the later save.
    log.Clear();
    {
      // The inner block ends the hold before the checks below open any files.
      gorsan_test::FileRightsHold rights;
      // No damage may surface as an exception. A throw ends the whole test, so the cases after it
      // do not run.
      ASSERT_NO_THROW(Relaunch());
      // A later save may write only where the load read everything it would replace.
      UserData::Save();
    }
    EXPECT_TRUE(log.Contains(c.said)) << (log.lines.size() > 1 ? log.lines[1].text : "");
    // Every key is checked in every case, so damage that spreads to an unrelated key fails too.
    for (const auto& [key, holdsSaved] : KeyChecks()) {
      // A mission entry with one defaulted field still counts as kept: its check looks at the
      // number of entries and the score of 1200, not at the spoiled field.
      const bool defaulted = std::find(c.defaulted.begin(), c.defaulted.end(), key) != c.defaulted.end();
      if (defaulted)
        EXPECT_TRUE(HasDefault(key)) << key << " should have the data's value";
      else
        EXPECT_TRUE(holdsSaved()) << key << " should keep its saved value";
    }
    switch (c.original) {
      case Original::Beside: {
        auto kept = FilesStartingWith(c.keptAs);
        // Exactly one copy: the save after the load must not add a second. The assertion stops
        // here on none, because kept[0] is read next.
        ASSERT_EQ(kept.size(), 1u) << c.keptAs;
        EXPECT_EQ(Read(kept[0]), saveBefore);
        break;
      }
      case Original::InPlace:
        // Gives back the rights one case took away, so the file can be read here and deleted by
        // the next case.
        fs::permissions(SettingsStore::FilePath(), fs::perms::owner_all);
        EXPECT_EQ(fs::is_directory(SettingsStore::FilePath()), folderInPlace);
        // Contents are compared only when the store has refused to save. Where saving is allowed,
        // as with the older save or the folder in place of the backup, the save after the relaunch
        // may rewrite the file.
        if (!folderInPlace && c.defaulted.empty() && !SettingsStore::SavingAllowed()) {
          EXPECT_EQ(Read(SettingsStore::FilePath()), storeBefore);
        }
        break;
      case Original::MovedAside: {
        auto kept = FilesStartingWith("settings.json-corrupt-");
        ASSERT_EQ(kept.size(), 1u);
        // The size is compared with that of the spoiled file, so a copy cut short while being
        // moved aside would be noticed.
        EXPECT_EQ(fs::file_size(kept[0]), storeBefore.size());
        break;
      }
    }
  }
}

}  // namespace
