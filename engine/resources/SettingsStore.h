#pragma once
// The key-value settings store: progress in the user's data folder (settings.json), preferences
// in the user's config folder (preferences.json; which keys are preferences: PreferenceKeys.h).
// Callers see one store; each key goes to its file. Each file is written atomically with the
// previous one kept as a backup, so a crash or a full disk during a save loses nothing. An older
// single file holding preferences is split on the first start that finds it.
// One running copy holds the folder (a lock file); a copy that finds the folder held, or a store
// file it cannot read, plays on without saving, so nothing it did not read is written over.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
 public:
  // $XDG_DATA_HOME/gorsan and $XDG_CONFIG_HOME/gorsan by the rules of UserFolders. Empty when
  // there is no home folder at all: then nothing is saved.
  static std::string DefaultFolder();
  static std::string DefaultPreferencesFolder();
  // Switches progress to another folder, and preferences with it until SetPreferencesFolder
  // names theirs; what was loaded is dropped (not saved).
  static void SetFolder(std::string folder);
  static void SetPreferencesFolder(std::string folder);
  static const std::string& Folder();
  static const std::string& PreferencesFolder();
  static std::string FilePath();         // the progress store itself
  static std::string BackupPath();       // the previous progress store
  static std::string PreferencesPath();  // the preferences file

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  // The value of a key as JSON text, whatever its type; nothing when the key is missing.
  static std::optional<std::string> ValueText(std::string_view key);

  // Writes each file that changed; false (with a logged error) when one could not be written.
  static bool Save();
  // Forgets the loaded state (tests, or a new folder); the next access reads the file again.
  static void Unload();
  // What the last load found: "", "backup" (the main file was not usable), "unreadable" (it
  // exists but could not be read, and there was no backup) or "none".
  static const std::string& LastLoadNote();
  // Of the progress file: false when this run does not write it (the folder is held by another copy, the store
  // could not be read, there is no folder); the reason says which, for the player.
  static bool SavingAllowed();
  static const std::string& SavingOffReason();
  // Writes `text` to a new file beside the store named <stem>-<date>-<time.ms>-<n>.txt (never
  // replacing one); the path, or empty with a logged error.
  static std::string KeepBeside(std::string_view stem, std::string_view text);
};

}  // namespace engine
