#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/resources/SettingsStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class Store : public ::testing::Test {
 protected:
  Store() {
    Debug::SetConsole(false);
    dir = fs::temp_directory_path() / ("gorsan-store-" + std::to_string(::getpid()) + "-" +
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    SettingsStore::SetFolder(dir.string());
  }
  ~Store() override {
    SettingsStore::Unload();
    fs::remove_all(dir);
  }
  static void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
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
  EXPECT_EQ(SettingsStore::GetInt("Save", -1), -1);  // a string read as int gives the fall-back
  EXPECT_FALSE(SettingsStore::HasKey("Missing"));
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
  EXPECT_FALSE(fs::exists(SettingsStore::FilePath() + ".tmp"));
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
  EXPECT_TRUE(log.Contains("corrupt"));
  EXPECT_TRUE(fs::exists(SettingsStore::FilePath() + ".corrupt"));  // kept for inspection
  SettingsStore::Save();
  SettingsStore::Unload();
  EXPECT_EQ(SettingsStore::GetString("Save"), "good");
  EXPECT_EQ(SettingsStore::LastLoadNote(), "");
}

TEST_F(Store, AnUnwritableFolderFailsLoudlyAndKeepsValues) {
  Write(dir.parent_path() / (dir.filename().string() + "-file"), "x");
  SettingsStore::SetFolder((dir.parent_path() / (dir.filename().string() + "-file") / "sub").string());
  SettingsStore::SetString("Save", "kept");
  EXPECT_FALSE(SettingsStore::Save());
  EXPECT_TRUE(log.Contains("[SettingsStore]"));
  EXPECT_EQ(SettingsStore::GetString("Save"), "kept");
  fs::remove(dir.parent_path() / (dir.filename().string() + "-file"));
}

}  // namespace
