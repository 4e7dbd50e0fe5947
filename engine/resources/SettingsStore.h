#pragma once
// The key-value settings store: one file in the user's data folder, written atomically with the
// previous file kept as a backup, so a crash or a full disk during a save loses nothing.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
 public:
  // $XDG_DATA_HOME/gorsan, else ~/.local/share/gorsan (an empty variable counts as unset).
  static std::string DefaultFolder();
  // Switches to another folder; what was loaded from the old one is dropped (not saved).
  static void SetFolder(std::string folder);
  static const std::string& Folder();
  static std::string FilePath();    // the store itself
  static std::string BackupPath();  // the previous store

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);

  // Writes the store if anything changed; false (with a logged error) when it could not.
  static bool Save();
  // Forgets the loaded state (tests, or a new folder); the next access reads the file again.
  static void Unload();
  // What the last load found: "", "backup" (the main file was unreadable) or "none".
  static const std::string& LastLoadNote();
};

}  // namespace engine
