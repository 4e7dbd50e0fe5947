#include "game/data/TypeRegistry.h"

namespace gorsan {

std::unordered_map<std::string, TypeRegistry::Entry>& TypeRegistry::Table() {
  static std::unordered_map<std::string, Entry> table;
  return table;
}

const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) {
  auto& t = Table();
  auto it = t.find(std::string(name));
  return it == t.end() ? nullptr : &it->second;
}

}  // namespace gorsan
