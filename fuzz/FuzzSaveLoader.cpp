// libFuzzer entry point for everything a save is read by; built and run by fuzz/run.sh.
// The first byte picks the reader, the rest is its input:
//   0  the store file (settings.json), then every value in it through the readers below
//   1  the "Save" text, read key by key onto the shipped globals
//   2  the mission progress text
//   3  saved bindings: "COUNT\nLINE\nLINE..." as "Input.Count" and "Input.<i>"
// Properties: nothing throws or crashes; after a save text is applied every saved key still has
// the type of the data text's value and the globals still write; mission numbers are in range;
// every binding name the game reads keeps a binding.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/InputMap.h"
#include "engine/resources/SettingsStore.h"
#include "game/data/DataTypes.h"
#include "game/data/GameBindings.h"
#include "game/data/SavedKeys.h"
#include "game/missions/SavedMissionProgress.h"

using namespace gorsan;
using engine::InputMap;
using engine::SettingsStore;

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "PROPERTY FAILED: %s\n%s\n", what, detail.c_str());
  std::abort();
}

DicDictionary gShippedGlobals;
std::vector<std::string> gSaveList;
std::string gFolder;

void ReadSave(std::string_view text) {
  DicDictionary globals = gShippedGlobals;
  std::vector<std::string> warnings;
  DicDictionaryPtr loaded = SavedKeys::ReadLines(text, warnings);
  SavedKeys::Apply(*loaded, globals, gSaveList, warnings);
  for (const std::string& name : gSaveList) {
    const DicEntry* now = globals.Get(name);
    const DicEntry* shipped = gShippedGlobals.Get(name);
    if (!now || !shipped) Fail("a saved key went missing", name);
    if (!SavedKeys::Misfit(*now, *shipped).empty()) Fail("a saved key changed its type", name);
  }
  try {
    TextLoader::SaveText(globals, gSaveList);
  } catch (const DataTextError& e) {
    Fail("the globals no longer write", e.what());
  }
}

void ReadMissionProgress(std::string_view text) {
  for (const MissionData& e : SavedMissionProgress::Read(text).entries)
    if (e.mission < 1 || e.mission > SavedMissionProgress::kMaxMission) Fail("mission out of range", std::string(text));
}

void CheckBindings() {
  InputMap::Load();
  for (const engine::InputBinding& d : InputMap::Defaults())
    if (!InputMap::HasName(d.name)) Fail("a binding name lost every binding", d.name);
}

void ReadBindings(std::string_view text) {
  SettingsStore::DeleteAll();
  size_t nl = text.find('\n');
  const std::string count(text.substr(0, nl));
  char* end = nullptr;
  long n = std::strtol(count.c_str(), &end, 10);
  if (end && *end == '\0' && !count.empty())
    SettingsStore::SetInt("Input.Count", int(n));
  else
    SettingsStore::SetString("Input.Count", count);
  for (int i = 0; nl != std::string_view::npos && i < 64; ++i) {
    size_t from = nl + 1;
    nl = text.find('\n', from);
    SettingsStore::SetString("Input." + std::to_string(i), text.substr(from, nl == std::string_view::npos ? nl : nl - from));
  }
  CheckBindings();
}

void ReadStore(std::string_view text) {
  // A fresh folder each time: corrupt stores are moved aside and must not pile up.
  std::filesystem::remove_all(gFolder);
  std::filesystem::create_directories(gFolder);
  std::ofstream(gFolder + "/settings.json", std::ios::binary).write(text.data(), std::streamsize(text.size()));
  SettingsStore::SetFolder(gFolder);
  ReadSave(SettingsStore::GetString("Save"));
  ReadMissionProgress(SettingsStore::GetString("MissionProgress"));
  CheckBindings();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Debug::SetConsole(false);
  InputMap::SetDefaults(DefaultBindings());  // as the game starts: the names a load must keep
  std::ifstream in(GORSAN_GLOBALS_PATH, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  TextLoader::LoadText(ss.str(), gShippedGlobals, "Globals");
  for (const DicEntry& e : gShippedGlobals.At("SaveList").l()) gSaveList.push_back(e.s());
  gFolder = std::filesystem::temp_directory_path().string() + "/gorsan-fuzz-save-" + std::to_string(::getpid());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0: ReadStore(text); break;
    case 1: ReadSave(text); break;
    case 2: ReadMissionProgress(text); break;
    case 3:
      SettingsStore::SetFolder("");  // in memory only: nothing to write
      ReadBindings(text);
      break;
  }
  return 0;
}
