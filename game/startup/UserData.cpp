#include "game/startup/UserData.h"

#include <ctime>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/resources/SettingsStore.h"
#include "game/startup/Data.h"

using engine::Debug;
using engine::SettingsStore;

namespace {

// An unreadable save is kept beside the store, so nothing the player had is silently lost.
void KeepUnreadableSave(const std::string& text) {
  std::string path = SettingsStore::Folder() + "/unreadable-save-" + std::to_string(std::time(nullptr)) + ".txt";
  std::ofstream out(path, std::ios::binary);
  if (out) {
    out << text;
    Debug::LogWarning("[UserData] The unreadable save was kept in " + path);
  }
}

}  // namespace

void UserData::Save() {
  Data::CopyFromDataToGlobals();
  std::string text = TextLoader::SaveText(Data::GetGlobals());
  Debug::Log("[UserData] Saved string:\n" + text);
  SettingsStore::SetString(kKey, text);
  SettingsStore::Save();
}

void UserData::Reset() {
  SettingsStore::DeleteKey(kKey);
  Save();
}

void UserData::Load() {
  std::string saved = SettingsStore::GetString(kKey);
  if (saved.empty()) {
    Debug::Log("[UserData] Loading: failed.");
    Reset();
    return;
  }
  Debug::Log("[UserData] Loaded: \n" + saved);
  auto loaded = DicDictionary::Make();
  std::string loadedVersion;
  bool readable = true;
  try {
    TextLoader::LoadText(saved, loaded, "Save");
    const DicEntry* v = loaded->Get("VersionNumber");
    if (v && v->Is(DicEntry::EntryType::STRING))
      loadedVersion = v->s();
    else
      readable = false;
  } catch (const DataTextError& e) {
    Debug::LogError(std::string("[UserData] Loading: the saved text does not read: ") + e.what());
    readable = false;
  }
  if (!readable) {
    // Treated like a save from another version: start from the defaults, keep the text aside.
    KeepUnreadableSave(saved);
    Debug::Log("[UserData] Loading: Version number did not match. Should be " + Data::versionNumber +
               " but is " + loadedVersion);
    Reset();
    return;
  }
  if (loadedVersion != Data::versionNumber) {
    Debug::Log("[UserData] Loading: Version number did not match. Should be " + Data::versionNumber +
               " but is " + loadedVersion);
    Reset();
    return;
  }
  // A saved key whose type differs from the data text's would break every later copy; such a
  // save does not fit this build, as if its version differed.
  for (const std::string& name : Data::saveList) {
    const DicEntry* entry = loaded->Get(name);
    const DicEntry* current = Data::Globals->Get(name);
    if (entry && current && entry->type != current->type) {
      Debug::LogError("[UserData] Loading: saved key " + name + " is a " + game::EntryTypeName(entry->type) +
                      ", expected a " + game::EntryTypeName(current->type));
      KeepUnreadableSave(saved);
      Debug::Log("[UserData] Loading: Version number did not match. Should be " + Data::versionNumber +
                 " but is " + loadedVersion);
      Reset();
      return;
    }
  }
  for (const std::string& name : Data::saveList) {
    const DicEntry* entry = loaded->Get(name);
    if (!entry) {
      Debug::Log("[UserData] Loading: Property " + name + " not found in loaded text");
      Reset();
      return;
    }
    Data::Globals->Set(name, *entry);
  }
  Data::CopyFromGlobalsToData();
}
