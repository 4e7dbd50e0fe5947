#include "game/data/UserData.h"

#include "engine/core/Log.h"
#include "engine/resources/SettingsStore.h"
#include "game/data/Data.h"
#include "game/data/SavedKeys.h"

namespace gorsan {

using engine::Debug;
using engine::SettingsStore;

namespace {

// Enough of a save to see what it was; the whole text is kept in a file when it matters.
constexpr size_t kLoggedSaveChars = 64 * 1024;
// A save so broken that every line warns need not fill the log with them.
constexpr size_t kLoggedWarnings = 40;

std::string Excerpt(const std::string& text) {
  if (text.size() <= kLoggedSaveChars) return text;
  return text.substr(0, kLoggedSaveChars) + "\n... (" + std::to_string(text.size()) + " characters in all)";
}

// The text as it was in the store, beside the store, before anything writes over it.
void KeepOriginal(std::string_view stem, const std::string& text) {
  std::string path = SettingsStore::KeepBeside(stem, text);
  if (!path.empty()) Debug::LogWarning("[UserData] Loading: the saved text was kept as " + path);
}

void WarnAll(const std::vector<std::string>& warnings) {
  for (size_t i = 0; i < warnings.size() && i < kLoggedWarnings; ++i)
    Debug::LogWarning("[UserData] Loading: " + warnings[i]);
  if (warnings.size() > kLoggedWarnings)
    Debug::LogWarning("[UserData] Loading: and " + std::to_string(warnings.size() - kLoggedWarnings) + " more");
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
  if (!SettingsStore::SavingAllowed())
    Debug::LogWarning("[UserData] Progress will not be saved this run: " + SettingsStore::SavingOffReason());
  if (!SettingsStore::HasKey(kKey)) {
    Debug::Log("[UserData] Loading: failed.");
    Reset();
    return;
  }
  const std::optional<std::string> raw = SettingsStore::ValueText(kKey);
  if (!raw || raw->empty() || (*raw)[0] != '"') {
    Debug::LogWarning("[UserData] Loading: the saved \"Save\" value is not a text; starting from the data's values");
    KeepOriginal("save-not-text", raw.value_or(""));
    Reset();
    return;
  }
  const std::string saved = SettingsStore::GetString(kKey);
  if (saved.empty()) {
    Debug::Log("[UserData] Loading: failed.");
    Reset();
    return;
  }
  Debug::Log("[UserData] Loaded: \n" + Excerpt(saved));

  std::vector<std::string> warnings;
  DicDictionaryPtr loaded = SavedKeys::ReadLines(saved, warnings);
  const DicEntry* version = loaded->Get("VersionNumber");
  if (version && version->Is(DicEntry::EntryType::STRING) && version->s() != Data::versionNumber) {
    Debug::Log("[UserData] Loading: Version number did not match. Should be " + Data::versionNumber + " but is " +
               version->s());
    KeepOriginal("save-version-" + version->s(), saved);
    Reset();
    return;
  }
  // Every saved key on its own; what does not fit keeps the data text's value.
  DicDictionary before = *Data::Globals;  // entries by value: Apply replaces, never edits in place
  SavedKeys::Apply(*loaded, *Data::Globals, Data::saveList, warnings);
  try {
    Data::CopyFromGlobalsToData();
  } catch (const DataTextError& e) {
    // A value that fits its type and still cannot be used: back to the data text's values.
    warnings.push_back(std::string("the saved values cannot be used (") + e.what() + "); using the data's values");
    *Data::Globals = before;
    Data::CopyFromGlobalsToData();
  }
  if (warnings.empty()) return;
  WarnAll(warnings);
  KeepOriginal("save-defaulted", saved);
}

}  // namespace gorsan
