/*
 * Finds entries by key with the indexed Get first, then by comparing keys one by one.
 */
#include "game/combat/DataLookup.h"

const DicEntry* CombatData::LookUp(const DicDictionary* aDictionary, std::string_view aKey) {
  if (!aDictionary) return nullptr;
  if (const DicEntry* e = aDictionary->Get(aKey)) return e;
  for (const auto& item : *aDictionary)
    if (item.key == aKey) return &item.value;
  return nullptr;
}

DicEntry* CombatData::LookUp(DicDictionary* aDictionary, std::string_view aKey) {
  return const_cast<DicEntry*>(LookUp(static_cast<const DicDictionary*>(aDictionary), aKey));
}

// Compares addresses, not only null, so a duplicate key whose Get yields the other entry also
// counts as a miss.
bool CombatData::IndexFindsAll(const DicDictionary& aDictionary) {
  for (const auto& item : aDictionary)
    if (aDictionary.Get(item.key) != &item.value) return false;
  return true;
}
