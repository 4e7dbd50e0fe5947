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

// The saved globals keys that are the player's preferences.
constexpr std::string_view kPreferenceNames[] = {"SFX",     "Music",       "SFXVolume",        "MusicVolume",
                                                 "Quality", "InvertMouse", "MouseSensitivity", "Language"};

struct SaveLists {
  std::vector<std::string> progress;     // the "Save" text, with VersionNumber
  std::vector<std::string> preferences;  // the "Preferences" text, without VersionNumber
};

SaveLists SplitSaveList() {
  SaveLists lists;
  for (const std::string& name : Data::saveList)
    (UserData::IsPreference(name) ? lists.preferences : lists.progress).push_back(name);
  return lists;
}

// Takes each preference of `loaded` on its own, as the progress keys are taken.
void ApplyPreferences(const DicDictionary& loaded, const std::vector<std::string>& names,
                      std::vector<std::string>& warnings) {
  DicDictionary before = *Data::Globals;
  SavedKeys::Apply(loaded, *Data::Globals, names, warnings);
  try {
    Data::CopyFromGlobalsToData();
  } catch (const DataTextError& e) {
    warnings.push_back(std::string("the saved preferences cannot be used (") + e.what() + "); using the data's values");
    *Data::Globals = before;
    Data::CopyFromGlobalsToData();
  }
}

// The "Preferences" text, read; null when there is none to use (never saved, an older save that
// kept them in "Save", another version, not a text).
DicDictionaryPtr ReadPreferences(std::string& text, std::vector<std::string>& warnings) {
  if (!SettingsStore::HasKey(UserData::kPreferencesKey)) return nullptr;
  const std::optional<std::string> raw = SettingsStore::ValueText(UserData::kPreferencesKey);
  if (!raw || raw->empty() || (*raw)[0] != '"') {
    Debug::LogWarning("[UserData] Loading: the saved \"Preferences\" value is not a text; using the data's values");
    KeepOriginal("preferences-not-text", raw.value_or(""));
    return nullptr;
  }
  text = SettingsStore::GetString(UserData::kPreferencesKey);
  if (text.empty()) return nullptr;
  Debug::Log("[UserData] Loaded preferences: \n" + Excerpt(text));
  DicDictionaryPtr loaded = SavedKeys::ReadLines(text, warnings);
  const DicEntry* version = loaded->Get("VersionNumber");
  if (version && version->Is(DicEntry::EntryType::STRING) && version->s() != Data::versionNumber) {
    Debug::Log("[UserData] Loading: the preferences were saved by version " + version->s() + "; using the data's values");
    KeepOriginal("preferences-version-" + version->s(), text);
    warnings.clear();
    return nullptr;
  }
  return loaded;
}

void KeepIfDefaulted(const std::vector<std::string>& warnings, std::string_view stem, const std::string& text) {
  if (warnings.empty()) return;
  WarnAll(warnings);
  KeepOriginal(stem, text);
}

}  // namespace

bool UserData::IsPreference(std::string_view name) {
  for (std::string_view p : kPreferenceNames)
    if (p == name) return true;
  return false;
}

void UserData::Save() {
  Data::CopyFromDataToGlobals();
  const SaveLists lists = SplitSaveList();
  std::string text = TextLoader::SaveText(*Data::Globals, lists.progress);
  Debug::Log("[UserData] Saved string:\n" + text);
  SettingsStore::SetString(kKey, text);
  if (!lists.preferences.empty()) {
    std::vector<std::string> names = {"VersionNumber"};  // each text says which version wrote it
    names.insert(names.end(), lists.preferences.begin(), lists.preferences.end());
    std::string preferences = TextLoader::SaveText(*Data::Globals, names);
    // Unchanged, the preferences file is left alone (most saves are progress).
    if (!SettingsStore::HasKey(kPreferencesKey) || SettingsStore::GetString(kPreferencesKey) != preferences) {
      Debug::Log("[UserData] Saved preferences:\n" + preferences);
      SettingsStore::SetString(kPreferencesKey, preferences);
    }
  }
  SettingsStore::Save();
}

void UserData::Reset() {
  // The preferences stay: Save writes them again from what was loaded.
  SettingsStore::DeleteKey(kKey);
  Save();
}

void UserData::Load() {
  if (!SettingsStore::SavingAllowed())
    Debug::LogWarning("[UserData] Progress will not be saved this run: " + SettingsStore::SavingOffReason());
  const SaveLists lists = SplitSaveList();
  // The preferences stand on their own, whatever becomes of the progress.
  const bool preferencesSaved = SettingsStore::HasKey(kPreferencesKey);
  std::string preferencesText;
  std::vector<std::string> preferenceWarnings;
  DicDictionaryPtr preferences = ReadPreferences(preferencesText, preferenceWarnings);
  auto resetKeepingPreferences = [&] {
    if (preferences) {
      ApplyPreferences(*preferences, lists.preferences, preferenceWarnings);
      KeepIfDefaulted(preferenceWarnings, "preferences-defaulted", preferencesText);
    }
    Reset();
  };
  if (!SettingsStore::HasKey(kKey)) {
    Debug::Log("[UserData] Loading: failed.");
    resetKeepingPreferences();
    return;
  }
  const std::optional<std::string> raw = SettingsStore::ValueText(kKey);
  if (!raw || raw->empty() || (*raw)[0] != '"') {
    Debug::LogWarning("[UserData] Loading: the saved \"Save\" value is not a text; starting from the data's values");
    KeepOriginal("save-not-text", raw.value_or(""));
    resetKeepingPreferences();
    return;
  }
  const std::string saved = SettingsStore::GetString(kKey);
  if (saved.empty()) {
    Debug::Log("[UserData] Loading: failed.");
    resetKeepingPreferences();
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
    resetKeepingPreferences();
    return;
  }
  // Every saved key on its own; what does not fit keeps the data text's value.
  DicDictionary before = *Data::Globals;  // entries by value: Apply replaces, never edits in place
  SavedKeys::Apply(*loaded, *Data::Globals, lists.progress, warnings);
  // An older save kept the preferences in "Save"; they count until "Preferences" exists. Saved
  // preferences that cannot be used keep the data's values.
  if (preferences)
    SavedKeys::Apply(*preferences, *Data::Globals, lists.preferences, preferenceWarnings);
  else if (!preferencesSaved)
    SavedKeys::Apply(*loaded, *Data::Globals, lists.preferences, warnings);
  try {
    Data::CopyFromGlobalsToData();
  } catch (const DataTextError& e) {
    // A value that fits its type and still cannot be used: back to the data text's values.
    warnings.push_back(std::string("the saved values cannot be used (") + e.what() + "); using the data's values");
    *Data::Globals = before;
    Data::CopyFromGlobalsToData();
  }
  KeepIfDefaulted(warnings, "save-defaulted", saved);
  KeepIfDefaulted(preferenceWarnings, "preferences-defaulted", preferencesText);
}

}  // namespace gorsan
