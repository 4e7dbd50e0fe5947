#include "game/data/UserData.h"

#include <ctime>
#include <fstream>
#include <optional>

#include "engine/core/Log.h"
#include "engine/resources/SettingsStore.h"
#include "game/data/Data.h"

namespace gorsan {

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

namespace {

// A save of another version, or one this build cannot read, gives way to the data text's values.
void DiscardSave(const std::string& loadedVersion) {
  Debug::Log("[UserData] Loading: Version number did not match. Should be " + Data::versionNumber +
             " but is " + loadedVersion);
  UserData::Reset();
}

// The saved version, or nothing when the text does not read or has no version.
std::optional<std::string> ReadSave(const std::string& saved, const DicDictionaryPtr& into) {
  try {
    TextLoader::LoadText(saved, into, "Save");
  } catch (const DataTextError& e) {
    Debug::LogError(std::string("[UserData] Loading: the saved text does not read: ") + e.what());
    return std::nullopt;
  }
  const DicEntry* v = into->Get("VersionNumber");
  if (!v || !v->Is(DicEntry::EntryType::STRING)) return std::nullopt;
  return v->s();
}

// A saved key whose type differs from the data text's would break every later copy.
bool TypesFit(const DicDictionary& loaded) {
  for (const std::string& name : Data::saveList) {
    const DicEntry* entry = loaded.Get(name);
    const DicEntry* current = Data::Globals->Get(name);
    if (entry && current && entry->type != current->type) {
      Debug::LogError("[UserData] Loading: saved key " + name + " is a " + EntryTypeName(entry->type) +
                      ", expected a " + EntryTypeName(current->type));
      return false;
    }
  }
  return true;
}

}  // namespace

void UserData::Load() {
  std::string saved = SettingsStore::GetString(kKey);
  if (saved.empty()) {
    Debug::Log("[UserData] Loading: failed.");
    Reset();
    return;
  }
  Debug::Log("[UserData] Loaded: \n" + saved);
  auto loaded = DicDictionary::Make();
  std::optional<std::string> version = ReadSave(saved, loaded);
  if (!version || (*version == Data::versionNumber && !TypesFit(*loaded))) {
    // Unreadable: treated like a save from another version, its text kept aside.
    KeepUnreadableSave(saved);
    DiscardSave(version.value_or(""));
    return;
  }
  if (*version != Data::versionNumber) {
    DiscardSave(*version);
    return;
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

}  // namespace gorsan
