/*
 * Exercises a static key-value store against real files in a temporary folder. Values are set in
 * memory, Save writes settings.json and keeps the previous file as a backup, Unload forgets the
 * memory, and the next read loads from disk again. Many tests damage, replace or lock something
 * between an Unload and the next read, then check the value, the log text and the files together.
 * The second fixture spreads the same store over two folders, one for preferences and one for
 * progress.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <nlohmann/json.hpp>
#include <set>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>

#include "engine/core/Log.h"
#include "engine/resources/FolderLock.h"
#include "engine/resources/PreferenceKeys.h"
#include "engine/resources/SettingsStore.h"
#include "tests/support/FileRights.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class Store : public ::testing::Test {
 protected:
  Store() {
    Debug::SetConsole(false);
    // The process id and the test name keep runs that go on side by side out of each other's
    // folder.
    dir = fs::temp_directory_path() / ("gorsan-store-" + std::to_string(::getpid()) + "-" +
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    SettingsStore::SetFolder(dir.string());
  }
  ~Store() override {
    // The store is static and outlives the fixture, so its values would otherwise still be loaded
    // when the next test starts.
    SettingsStore::Unload();
    fs::remove_all(dir);
  }
  static void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  // Files in the folder whose names start with `prefix`.
  int CountStartingWith(const std::string& prefix) const {
    int n = 0;
    // rfind with position 0 can match only at the start of the name, and the comparison adds 1 or
    // 0 to the count.
    for (const auto& f : fs::directory_iterator(dir)) n += f.path().filename().string().rfind(prefix, 0) == 0;
    return n;
  }
  // A store holding "good" and, as its backup, "older".
  void SaveTwice() {
    SettingsStore::SetString("Save", "older");
    ASSERT_TRUE(SettingsStore::Save());
    // The second save turns the file holding "older" into the backup, which lets a test tell by
    // the value alone which file was read.
    SettingsStore::SetString("Save", "good");
    ASSERT_TRUE(SettingsStore::Save());
    // With the memory dropped, the next read has to go to the files, including whatever the test
    // did to them meanwhile.
    SettingsStore::Unload();
  }
  fs::path dir;
  LogCapture log;
};

TEST_F(Store, ValuesSurviveAReloadWithTheirTypes) {
  SettingsStore::SetString("Save", "Cash 10\r\n");
  SettingsStore::SetInt("Volume", 7);
  SettingsStore::SetFloat("Sensitivity", 0.5f);
  ASSERT_TRUE(SettingsStore::Save());
  SettingsStore::Unload();
  EXPECT_EQ(SettingsStore::GetString("Save"), "Cash 10\r\n");
  EXPECT_EQ(SettingsStore::GetInt("Volume"), 7);
  EXPECT_FLOAT_EQ(SettingsStore::GetFloat("Sensitivity"), 0.5f);
  // The key exists here, so the fall-back covers a wrong type as well as a missing key.
  EXPECT_EQ(SettingsStore::GetInt("Save", -1), -1);  // a string read as int gives the fall-back
  EXPECT_FALSE(SettingsStore::HasKey("Missing"));
}

TEST_F(Store, TextThatIsNotUtf8StillSaves) {
  SettingsStore::SetString("Save", "Cheat \xff\xfe");
  EXPECT_TRUE(SettingsStore::Save());
  EXPECT_TRUE(SettingsStore::ValueText("Save").has_value());
  SettingsStore::Unload();
  // Only the key is checked after the reload, not its text: the bytes \xff\xfe are not valid UTF-8
  // and need not come back as they were.
  EXPECT_TRUE(SettingsStore::HasKey("Save"));
}

TEST_F(Store, ThePreviousFileIsKeptAsBackup) {
  SettingsStore::SetString("Save", "first");
  SettingsStore::Save();
  SettingsStore::SetString("Save", "second");
  SettingsStore::Save();
  ASSERT_TRUE(fs::exists(SettingsStore::BackupPath()));
  std::ifstream in(SettingsStore::BackupPath());
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(text.find("first"), std::string::npos);
  // Neither the store nor its backup may leave a temporary file behind after a finished save.
  EXPECT_EQ(CountStartingWith("settings.json.tmp"), 0);
  EXPECT_EQ(CountStartingWith("settings.json.bak.tmp"), 0);
}

TEST_F(Store, ACorruptFileIsReportedAndTheBackupUsed) {
  SettingsStore::SetString("Save", "good");
  SettingsStore::Save();
  SettingsStore::SetString("Save", "newer");
  SettingsStore::Save();
  Write(SettingsStore::FilePath(), "{ not json");
  SettingsStore::Unload();
  EXPECT_EQ(SettingsStore::GetString("Save"), "good");
  EXPECT_EQ(SettingsStore::LastLoadNote(), "backup");
  EXPECT_TRUE(log.Contains("is corrupt (not a settings object); using the previous store"));
  EXPECT_EQ(CountStartingWith("settings.json-corrupt-"), 1);  // kept for inspection
  // Saving writes the recovered value back as the main file, so the load after it finds a sound
  // store and leaves the note empty.
  SettingsStore::Save();
  SettingsStore::Unload();
  EXPECT_EQ(SettingsStore::GetString("Save"), "good");
  EXPECT_EQ(SettingsStore::LastLoadNote(), "");
}

TEST_F(Store, AnUnwritableFolderFailsLoudlyAndKeepsValues) {
  // A plain file stands where a parent folder is needed. Creating anything below it fails whatever
  // rights the user running the test has.
  Write(dir.parent_path() / (dir.filename().string() + "-file"), "x");
  SettingsStore::SetFolder((dir.parent_path() / (dir.filename().string() + "-file") / "sub").string());
  SettingsStore::SetString("Save", "kept");
  EXPECT_FALSE(SettingsStore::Save());
  EXPECT_TRUE(log.Contains("[SettingsStore]"));
  EXPECT_EQ(SettingsStore::GetString("Save"), "kept");
  fs::remove(dir.parent_path() / (dir.filename().string() + "-file"));
}

TEST_F(Store, MainFilesThatCannotBeUsed) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& file)> spoil;
    const char* said;
    bool saves;        // a later save writes the store
    const char* gets;  // what "Save" reads after the load
  };
  // The cases fall into two groups. In the first two the main file's contents stay unknown, so the
  // run may not save over them. In the others the file was judged corrupt, is set aside under a
  // new name, and saving goes on. All five read "older" from the backup, since the main file held
  // "good". The large one is 50u << 20 = 52,428,800 bytes, reported as 50 MB against a limit of 16
  // MB.
  const Case cases[] = {
      {"cannot be read", [](const fs::path& f) { fs::permissions(f, fs::perms::none); },
       "cannot be read (Permission denied); this run will not save", false, "older"},
      {"a folder", [](const fs::path& f) { fs::remove(f); fs::create_directory(f); },
       "cannot be read (is a folder, not a file); this run will not save", false, "older"},
      {"50 MB", [](const fs::path& f) { fs::resize_file(f, 50u << 20); },
       "is corrupt (is 50 MB, more than the 16 MB it may be); using the previous store", true, "older"},
      {"truncated", [](const fs::path& f) { std::ofstream(f) << "{\"Save\": \"go"; },
       "is corrupt (not a settings object); using the previous store", true, "older"},
      {"NUL bytes", [](const fs::path& f) { std::ofstream(f) << std::string(64, '\0'); },
       "is corrupt", true, "older"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty folder, or files set aside by the case before would be
    // counted again below.
    fs::remove_all(dir);
    SettingsStore::SetFolder(dir.string());
    SaveTwice();
    // Taken before the spoiling, so a case that only removes the rights can show later that the
    // contents were not touched.
    const std::string before = Read(SettingsStore::FilePath());
    c.spoil(SettingsStore::FilePath());
    const bool folder = fs::is_directory(SettingsStore::FilePath());
    // Drops messages from the setup, so the expected text can only come from the load that
    // follows.
    log.Clear();
    gorsan_test::FileRightsHold rights;
    EXPECT_EQ(SettingsStore::GetString("Save"), c.gets);
    EXPECT_TRUE(log.Contains(c.said)) << (log.lines.empty() ? "" : log.lines[0].text);
    EXPECT_EQ(SettingsStore::SavingAllowed(), c.saves);
    SettingsStore::SetString("Save", "newer");
    EXPECT_EQ(SettingsStore::Save(), c.saves);
    if (!c.saves) {
      // Nothing we did not read is written over: not the file, not its backup.
      EXPECT_TRUE(log.Contains("not saved: "));
      EXPECT_EQ(fs::is_directory(SettingsStore::FilePath()), folder);
      // The unreadable case left the file without any rights; they are given back here so the test
      // itself can read it.
      fs::permissions(SettingsStore::FilePath(), fs::perms::owner_all);
      // A folder has no text to compare; for it the check above, that it is still a folder, is
      // enough.
      if (!folder) EXPECT_EQ(Read(SettingsStore::FilePath()), before);
      EXPECT_NE(Read(SettingsStore::BackupPath()).find("older"), std::string::npos);
    } else {
      EXPECT_EQ(CountStartingWith("settings.json-corrupt-"), 1);
    }
    SettingsStore::Unload();
  }
}

TEST_F(Store, ACorruptFileWithoutABackupSaysThereIsNone) {
  // Nothing was saved yet, so the folder does not exist, and an output stream would not create it.
  fs::create_directories(dir);
  Write(SettingsStore::FilePath(), "[1, 2");
  EXPECT_EQ(SettingsStore::GetString("Save", "none"), "none");
  EXPECT_TRUE(log.Contains("is corrupt (not a settings object) and there is no previous store; starting from an empty store"));
  EXPECT_FALSE(log.Contains("using the previous store"));
}

TEST_F(Store, EveryCorruptFileIsKeptUnderItsOwnName) {
  fs::create_directories(dir);
  for (const char* bad : {"{ one", "{ two", "{ three"}) {
    Write(SettingsStore::FilePath(), bad);
    // Without this the store would keep what it loaded in the previous round and never look at the
    // new file.
    SettingsStore::Unload();
    // The value is of no interest; the read makes the store load, find the corrupt file and set it
    // aside.
    SettingsStore::GetString("Save");
  }
  std::set<std::string> kept;
  for (const auto& f : fs::directory_iterator(dir))
    if (f.path().filename().string().rfind("settings.json-corrupt-", 0) == 0) kept.insert(Read(f.path()));
  // Comparing contents and not just a count shows that no kept file replaced another, even with
  // the loads following each other at once.
  EXPECT_EQ(kept, (std::set<std::string>{"{ one", "{ two", "{ three"}));
}

TEST_F(Store, AFolderInPlaceOfTheBackupDoesNotStopSaving) {
  SaveTwice();
  // A plain file cannot be put in the place of a folder, so the backup step fails while the main
  // file can still be written.
  fs::remove(SettingsStore::BackupPath());
  fs::create_directory(SettingsStore::BackupPath());
  SettingsStore::SetString("Save", "newest");
  EXPECT_TRUE(SettingsStore::Save());
  EXPECT_TRUE(log.Contains("cannot keep the previous store as"));
  SettingsStore::Unload();
  // The reload proves that the new value reached the main file in spite of the logged complaint.
  EXPECT_EQ(SettingsStore::GetString("Save"), "newest");
}

TEST_F(Store, AFolderHeldByAnotherCopyIsNotWritten) {
  // The lock below can be taken only if the store holds none once SaveTwice has ended with its
  // Unload.
  SaveTwice();
  const std::string before = Read(SettingsStore::FilePath());
  // The other copy: its own open of the lock file, locked, with its process id.
  int fd = ::open(FolderLock::PathIn(dir.string()).c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  // flock belongs to the open file and not to the process, so a second open within this same
  // process conflicts just as another process would. LOCK_NB makes the call fail at once instead
  // of waiting.
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  // Empties the file first, so no digits of a longer process id remain after the new one.
  ASSERT_EQ(::ftruncate(fd, 0), 0);
  ASSERT_EQ(::pwrite(fd, "4242\n", 5, 0), 5);
  // Being locked out stops writing only; the values can still be read.
  EXPECT_EQ(SettingsStore::GetString("Save"), "good");
  EXPECT_FALSE(SettingsStore::SavingAllowed());
  EXPECT_TRUE(log.Contains("is in use by another copy of the game (process 4242); this run will not save"));
  SettingsStore::SetString("Save", "mine");
  EXPECT_FALSE(SettingsStore::Save());
  EXPECT_EQ(Read(SettingsStore::FilePath()), before);
  ::close(fd);
  // Once the other copy is gone the folder is ours.
  SettingsStore::Unload();
  SettingsStore::SetString("Save", "mine");
  EXPECT_TRUE(SettingsStore::Save());
  EXPECT_NE(Read(FolderLock::PathIn(dir.string())).find(std::to_string(::getpid())), std::string::npos);
}

TEST_F(Store, TheDefaultFolderFollowsTheXdgRules) {
  // Copies the text, because setenv may invalidate the pointer getenv returned. An empty optional
  // records a variable that was not set, which differs from one set to "".
  auto keep = [](const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto xdg = keep("XDG_DATA_HOME"), home = keep("HOME");
  struct passwd* pw = ::getpwuid(::getuid());
  // The only ASSERT in this test comes before the first change to the environment, so an early
  // return leaves it as it was.
  ASSERT_TRUE(pw && pw->pw_dir);
  const std::string passwdHome = std::string(pw->pw_dir) + "/.local/share/gorsan";
  struct Case {
    const char* xdg;
    const char* home;
    std::string folder;
  } cases[] = {
      {"/data/x", "/home/h", "/data/x/gorsan"},
      {"", "/home/h", "/home/h/.local/share/gorsan"},
      {"relative/x", "/home/h", "/home/h/.local/share/gorsan"},  // relative: invalid
      {nullptr, nullptr, passwdHome},                             // no HOME: the passwd entry
      {nullptr, "", passwdHome},
      {nullptr, "here", passwdHome},
  };
  for (const Case& c : cases) {
    // A null entry removes the variable and "" sets it to nothing; both have to lead to the home
    // folder.
    c.xdg ? ::setenv("XDG_DATA_HOME", c.xdg, 1) : ::unsetenv("XDG_DATA_HOME");
    c.home ? ::setenv("HOME", c.home, 1) : ::unsetenv("HOME");
    EXPECT_EQ(SettingsStore::DefaultFolder(), c.folder) << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
  }
  // Failed EXPECTs do not leave the function, so the loop always gets here and the variables are
  // put back.
  xdg ? ::setenv("XDG_DATA_HOME", xdg->c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  home ? ::setenv("HOME", home->c_str(), 1) : ::unsetenv("HOME");
}

TEST_F(Store, WithoutAFolderNothingIsSavedAndTheRunSaysSo) {
  SettingsStore::SetFolder("");
  SettingsStore::SetString("Save", "x");
  EXPECT_FALSE(SettingsStore::Save());
  EXPECT_TRUE(log.Contains("no folder for saves"));
  // An empty folder joined with the file name would give a relative path, and the store would land
  // in the working directory.
  EXPECT_FALSE(fs::exists("settings.json"));
}

// Preferences and progress, each in its own folder; callers see one store.
class SplitStore : public Store {
 protected:
  SplitStore() {
    // Only the progress folder is made here; the one for preferences is left for the store to
    // create when it first writes there.
    fs::create_directories(data());
    SettingsStore::SetFolder(data().string());
    SettingsStore::SetPreferencesFolder(config().string());
  }
  fs::path data() const { return dir / "data"; }
  fs::path config() const { return dir / "config"; }
  static nlohmann::json Json(const fs::path& p) { return nlohmann::json::parse(Read(p)); }
  // Files in `folder` whose names start with `prefix`.
  static int FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    int n = 0;
    for (const auto& f : fs::directory_iterator(folder)) n += f.path().filename().string().rfind(prefix, 0) == 0;
    return n;
  }
};

TEST_F(SplitStore, EachKeyGoesToItsOwnFile) {
  SettingsStore::SetString("Save", "Cash 10\r\n");
  SettingsStore::SetInt("Input.Count", 2);
  SettingsStore::SetString("Window.Fullscreen", "true");
  SettingsStore::SetString("Language", "German");
  ASSERT_TRUE(SettingsStore::Save());
  // Comparing whole objects also catches a key written to both files.
  EXPECT_EQ(Json(data() / "settings.json"), nlohmann::json({{"Save", "Cash 10\r\n"}}));
  EXPECT_EQ(Json(config() / "preferences.json"),
            nlohmann::json({{"Input.Count", 2}, {"Window.Fullscreen", "true"}, {"Language", "German"}}));
  SettingsStore::Unload();
  EXPECT_EQ(SettingsStore::GetInt("Input.Count"), 2);
  EXPECT_EQ(SettingsStore::GetString("Save"), "Cash 10\r\n");
  // "Input" alone, or a key that only starts like one, is progress.
  EXPECT_FALSE(PreferenceKeys::IsPreference("Input"));
  EXPECT_FALSE(PreferenceKeys::IsPreference("Languages"));
  EXPECT_TRUE(PreferenceKeys::IsPreference("Graphics.Quality"));
}

TEST_F(SplitStore, AnOldSingleFileIsSplitOnTheFirstStart) {
  const nlohmann::json old = {{"Save", "VersionNumber 1.0.0\r\nCash 777\r\n"}, {"Input.Count", 1},
                              {"Input.0", "Fire1|key|Mouse0"}};
  Write(data() / "settings.json", old.dump());
  // Any first read loads the store, and the split happens in that load: both files are checked
  // next without a call to Save.
  EXPECT_EQ(SettingsStore::GetString("Input.0"), "Fire1|key|Mouse0");
  EXPECT_EQ(Json(config() / "preferences.json"), nlohmann::json({{"Input.Count", 1}, {"Input.0", "Fire1|key|Mouse0"}}));
  EXPECT_EQ(Json(data() / "settings.json"), nlohmann::json({{"Save", old["Save"]}}));
  // The file as it was stays beside the store.
  ASSERT_EQ(FilesStartingWith(data(), "settings-before-split-"), 1);
  for (const auto& f : fs::directory_iterator(data()))
    if (f.path().filename().string().rfind("settings-before-split-", 0) == 0) EXPECT_EQ(Json(f.path()), old);
  EXPECT_TRUE(log.Contains("moved 2 preferences from"));
  // A second start finds nothing to move.
  SettingsStore::Unload();
  // The first start logged its move, which would otherwise be found by the check that nothing is
  // moved again.
  log.Clear();
  EXPECT_EQ(SettingsStore::GetString("Save"), old["Save"]);
  EXPECT_EQ(SettingsStore::GetInt("Input.Count"), 1);
  EXPECT_FALSE(log.Contains("moved"));
  EXPECT_EQ(FilesStartingWith(data(), "settings-before-split-"), 1);
}

TEST_F(SplitStore, ASplitThatCannotWriteThePreferencesChangesNothing) {
  const nlohmann::json old = {{"Save", "Cash 5\r\n"}, {"Input.Count", 1}};
  Write(data() / "settings.json", old.dump());
  // A plain file takes the folder's name, so preferences.json cannot be created below it.
  Write(config(), "a file where the folder should be");
  EXPECT_EQ(SettingsStore::GetInt("Input.Count"), 1);  // read from the old file all the same
  EXPECT_EQ(Json(data() / "settings.json"), old);
  // The preferences that were not moved are still saved with the progress on the next save.
  SettingsStore::SetString("Save", "Cash 6\r\n");
  // False does not mean that nothing was written: the progress file checked next holds the new
  // cash value, with Input.Count still beside it so that it is not lost.
  EXPECT_FALSE(SettingsStore::Save());
  EXPECT_EQ(Json(data() / "settings.json"), nlohmann::json({{"Save", "Cash 6\r\n"}, {"Input.Count", 1}}));
  SettingsStore::SetPreferencesFolder(config().string());  // drops what was loaded, as a restart
  EXPECT_EQ(SettingsStore::GetInt("Input.Count"), 1);
}

TEST_F(SplitStore, APreferencesFileOfItsOwnWinsOverTheOldCopy) {
  fs::create_directories(config());
  Write(config() / "preferences.json", nlohmann::json({{"Input.Count", 4}}).dump());
  Write(data() / "settings.json", nlohmann::json({{"Save", "x"}, {"Input.Count", 1}}).dump());
  EXPECT_EQ(SettingsStore::GetInt("Input.Count"), 4);
  // The outdated count of 1 is taken out of the progress file during the load, so it cannot
  // compete with the 4 later.
  EXPECT_EQ(Json(data() / "settings.json"), nlohmann::json({{"Save", "x"}}));
}

}  // namespace
