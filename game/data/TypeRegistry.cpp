/*
 * Holds the single name-to-class table behind registration, lookup and reset.
 */
#include "game/data/TypeRegistry.h"

namespace gorsan {

TypeRegistry::EntryTable& TypeRegistry::Table() {
  // Built on first use, so a registration during static initialisation still finds a constructed
  // table.
  static EntryTable table;
  return table;
}

const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) {
  EntryTable& t = Table();
  auto it = t.find(name);
  return it == t.end() ? nullptr : &it->second;
}

void TypeRegistry::Reset() { Table().clear(); }

}  // namespace gorsan
