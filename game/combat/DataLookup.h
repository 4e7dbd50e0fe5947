#pragma once
// Look-ups of combat records in the shared data. Until the dictionary's index always finds what
// its reader stored (a dictionary reserved larger than the linear limit leaves its first entries
// out of the hash table), a failed Get falls back to a scan, and a record is filled from an
// indexed copy when its own dictionary does not find its keys.
#include <string_view>

#include "game/startup/DataTypes.h"
#include "game/startup/GenericFunctionsScript.h"

class CombatData {
 public:
  static const DicEntry* LookUp(const DicDictionary* aDictionary, std::string_view aKey);
  static DicEntry* LookUp(DicDictionary* aDictionary, std::string_view aKey);
  // True when Get finds every key the dictionary holds.
  static bool IndexFindsAll(const DicDictionary& aDictionary);

  // Fills aRecord from aDictionary[aKey]; false when there is no such DICT entry.
  template <class Record>
  static bool Fill(const DicDictionary* aDictionary, std::string_view aKey, Record& aRecord) {
  const DicEntry* entry = LookUp(aDictionary, aKey);
  if (!entry || !entry->Is(DicEntry::EntryType::DICT)) return false;
  const DicDictionary& fields = entry->d();
  if (IndexFindsAll(fields)) {
    GenericFunctionsScript::ParseDictionaryToClass(fields, aRecord);
  } else {
    DicDictionary indexed;
    for (const auto& item : fields) indexed.Set(item.key, item.value);
    GenericFunctionsScript::ParseDictionaryToClass(indexed, aRecord);
  }
  return true;
}
};
