// A broken data text says where: the file, line and column and the key of a value of the wrong
// type; a text that is there but cannot be read says so, and bytes of a binary file come out
// escaped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/resources/Resources.h"
#include "game/data/DataRecord.h"
#include "game/data/GameDataTexts.h"
#include "game/data/GenericFunctionsScript.h"
#include "tests/startup/StartUpFixture.h"
#include "tests/support/FileRights.h"

using namespace gorsan;
namespace fs = std::filesystem;

namespace {

// GORSAN_FIELDS names the fields that ParseDictionaryToClass fills by key, one each of float, int
// and string.
struct GunRecord {
  float Rof = 0.1f;
  int Ammo = 10;
  std::string Sound;
  GORSAN_FIELDS(Rof, Ammo, Sound)
};

// Runs f and hands back the text of a DataTextError. Another kind of exception passes through and
// fails the test; a call that throws nothing gives "(no error)", which matches no expected
// message.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const DataTextError& e) {
    return e.what();
  }
  return "(no error)";
}

// The column counts from 1 and points at the value, not the key: two spaces, "Pistol [" and
// "#Rof:" fill 15 columns, so 0.2.2 starts at 16. Its second dot makes it a string, so the text
// still loads and the error comes only when the record is filled.
TEST(DataErrors, TypedFieldsNameFileLineColumnAndKey) {
  struct Case {
    const char* text;
    const char* said;
  } cases[] = {
      {"Weapons_Begin\n  Pistol [#Rof:0.2.2,#Ammo:10]\nWeapons_End\n",
       "Weapons.txt:2:16: key \"Rof\": Got uninitialized float (found STRING \"0.2.2\")"},
      {"Weapons_Begin\n\n  Pistol [#Rof:0.2, #Ammo:lots]\nWeapons_End\n",
       "Weapons.txt:3:27: key \"Ammo\": Got uninitialized int (found STRING \"lots\")"},
      {"Weapons_Begin\n  Pistol [#Sound:[1]]\nWeapons_End\n", "Weapons.txt:2:18: key \"Sound\": Got uninitialized string (found LIST)"},
  };
  for (const Case& c : cases) {
    DicDictionary d;
    TextLoader::LoadText(c.text, d, "Weapons.txt");
    GunRecord gun;
    EXPECT_EQ(ErrorOf([&] { GenericFunctionsScript::ParseDictionaryToClass(d["Weapons"]["Pistol"].d(), gun); }), c.said);
  }
}

// The length 12 is given because the text ends in a zero byte, which a plain C string would lose.
// The reader runs out after byte 12, hence column 13, and the message quotes the last 10 bytes,
// from the y of Key on.
TEST(DataErrors, BinaryBytesAreEscapedInReaderMessages) {
  DicDictionary d;
  const std::string error = ErrorOf([&] { TextLoader::LoadText(std::string("Key [\x01\x1b[2J\xff\0", 12), d, "bin"); });
  EXPECT_EQ(error, "bin:1:13: Did not read ] in the following y [\\x01\\x1b[2J\\xff\\x00");
}

class DataTextFiles : public gorsan_test::GameFixture {
 protected:
  // The tests spoil their own copy of the shipped texts. The base constructor has already set
  // saveDir and the shipped folder, so the switch to the copy has to come after it.
  DataTextFiles() {
    data = saveDir / "data";
    fs::create_directories(data);
    fs::copy(GORSAN_DEFAULT_DATA_DIR, data, fs::copy_options::recursive);
    engine::Resources::SetDataFolder(data.string());
  }
  ~DataTextFiles() override {
    std::error_code ec;
    fs::permissions(data / "Globals.txt", fs::perms::owner_all, ec);
    engine::Resources::SetDataFolder(GORSAN_DEFAULT_DATA_DIR);
  }
  fs::path data;
};

TEST_F(DataTextFiles, AGlobalsKeyOfTheWrongTypeSaysWhere) {
  const std::string globals = (data / "Globals.txt").string();
  // The temporary stream closes at the end of this statement, so the new line is on disk before
  // the file is read back. "Cash " takes five columns, which puts 1.5 at column 6.
  std::ofstream(globals, std::ios::app) << "\nCash 1.5\n";
  std::ifstream in(globals);
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  EXPECT_EQ(ErrorOf([] { GameDataTexts::Load(); }),
            globals + ":" + std::to_string(lines) + ":6: key \"Cash\": Got uninitialized int (found FLOAT \"1.5\")");
}

TEST_F(DataTextFiles, TextsThatCannotBeReadSaySo) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> spoil;
    std::string said;
  } cases[] = {
      {"no permission", [](const fs::path& d) { fs::permissions(d / "Globals.txt", fs::perms::none); },
       "Globals.txt cannot be read: Permission denied"},
      {"a folder for the globals",
       [](const fs::path& d) {
         fs::remove(d / "Globals.txt");
         fs::create_directory(d / "Globals.txt");
       },
       "Globals.txt cannot be read: is a folder, not a file"},
      {"a folder for a shared text",
       [](const fs::path& d) {
         fs::remove(d / "Shared" / "Weapons.txt");
         fs::create_directory(d / "Shared" / "Weapons.txt");
       },
       "Shared/Weapons.txt cannot be read: is a folder, not a file"},
      {"missing", [](const fs::path& d) { fs::remove(d / "Globals.txt"); }, "Missing data text "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier case may have left a file missing or a folder in its place, and copying over
    // existing files without an overwrite option is an error.
    fs::remove_all(data);
    fs::copy(GORSAN_DEFAULT_DATA_DIR, data, fs::copy_options::recursive);
    c.spoil(data);
    gorsan_test::FileRightsHold rights;
    const std::string error = ErrorOf([] { GameDataTexts::Load(); });
    EXPECT_NE(error.find(c.said), std::string::npos) << error;
    std::error_code ec;
    fs::permissions(data / "Globals.txt", fs::perms::owner_all, ec);
  }
}

}  // namespace
