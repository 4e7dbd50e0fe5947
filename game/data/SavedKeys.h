#pragma once
// Reading a saved text key by key: one bad line or one wrong-typed value costs only its own key,
// which keeps the value it has in the data text; every other key keeps what was saved.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/DataTypes.h"

namespace gorsan {

class SavedKeys {
 public:
  // The saved text, one "key value" line at a time, into a new dictionary; a line that does not
  // read is left out with a warning that names its line and key.
  static DicDictionaryPtr ReadLines(std::string_view text, std::vector<std::string>& warnings);

  // For each name of `saveList`: replaces the globals entry by the loaded one when it fits the
  // entry's type (lists keep their elements that fit, dictionaries their keys that fit); a missing
  // or unfit value leaves the globals entry as it is, with a warning that names the key.
  static void Apply(const DicDictionary& loaded, DicDictionary& globals, const std::vector<std::string>& saveList,
                    std::vector<std::string>& warnings);

  // Why `loaded` cannot stand for `current` (empty when it can): another type, a float that is
  // not finite.
  static std::string Misfit(const DicEntry& loaded, const DicEntry& current);
};

}  // namespace gorsan
