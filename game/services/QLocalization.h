#pragma once
// Every text the player reads, looked up by key in the table of the current language. The table
// is the text resource filePath + currentLanguage, one "key = text" entry per line.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace gorsan {

class QLocalization {
 public:
  static inline std::string filePath = "Localization/";
  // Key and text in file order (Set keeps an entry where it stands).
  static inline std::vector<std::pair<std::string, std::string>> dictionary;
  static inline bool localizationLoaded = false;
  static inline std::string currentLanguage = "Example";
  static inline std::vector<engine::Ref<engine::GameObject>> localizeObjects;

  static const std::string& language() { return currentLanguage; }
  // Switches the table and refreshes every registered text and image.
  static void set_language(const std::string& name);

  static void Load();
  static std::string Get(std::string_view key);
  // As Get, and remembers the object so a language change refreshes it.
  static std::string Get(engine::GameObject* object, std::string_view key);
  static void Set(const std::string& key, const std::string& value);

  // Reads a table's text into `out` (exposed for tests and tools); duplicate keys warn.
  static void ParseTable(std::string_view text, std::vector<std::pair<std::string, std::string>>& out);
  static void Reset();

 private:
  static void DropGone();  // forgets the objects destroyed since
};

}  // namespace gorsan
