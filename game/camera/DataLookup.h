#pragma once
// Look-ups in the shared data that do not depend on the dictionary's hash index: a dictionary
// filled after a Reserve() leaves its first keys out of the index, so Get() misses them.
// Switching camera settings and styles is rare, so a linear scan costs nothing.
#include <string_view>

#include "game/startup/DataTypes.h"
#include "game/startup/GenericFunctionsScript.h"

namespace camera_data {

inline const DicEntry* Find(const DicDictionary& dictionary, std::string_view key) {
  for (const auto& item : dictionary)
    if (item.key == key) return &item.value;
  return nullptr;
}

inline const DicDictionary* FindDict(const DicDictionary& dictionary, std::string_view key) {
  const DicEntry* e = Find(dictionary, key);
  return e && e->Is(DicEntry::EntryType::DICT) ? &e->d() : nullptr;
}

// Fills the record's fields from the dictionary (a copy whose index is built key by key).
template <class Record>
void Fill(const DicDictionary& dictionary, Record& record) {
  DicDictionary copy;
  for (const auto& item : dictionary) copy.Set(item.key, item.value);
  GenericFunctionsScript::ParseDictionaryToClass(copy, record);
}

}  // namespace camera_data
