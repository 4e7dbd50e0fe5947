/*
 * Maps layer numbers to names in one process-wide table that starts with the engine's own layers.
 * Lookups, masks and edits share that table, so masks should be built after the project has set
 * its names.
 */
#include "engine/core/Layers.h"

namespace engine {
namespace {

Layers::Table EngineTable() {
  Layers::Table n{};
  n[Layers::Default] = "Default";
  n[Layers::IgnoreRaycast] = "Ignore Raycast";
  n[Layers::TempCast] = "TempCast";
  return n;
}

Layers::Table& Names() {
  // Built on first use, so it is ready even for calls made during static initialisation.
  static Layers::Table names = EngineTable();
  return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  const auto& t = Names();
  // Skips unnamed layers, so an empty name gives -1. If two layers share a name, the lower number
  // wins.
  for (int i = 0; i < Count; ++i)
    if (!t[size_t(i)].empty() && t[size_t(i)] == name) return i;
  return -1;
}

const std::string& Layers::LayerToName(int layer) {
  // Static, so the returned reference outlives the call.
  static const std::string none;
  if (layer < 0 || layer >= Count) return none;
  return Names()[size_t(layer)];
}

void Layers::SetName(int layer, std::string name) {
  if (layer >= 0 && layer < Count) Names()[size_t(layer)] = std::move(name);
}

// Replaces the whole table, the engine's names included.
void Layers::SetTable(Table names) { Names() = std::move(names); }

void Layers::Reset() { Names() = EngineTable(); }

// Unknown names add nothing. With the engine's table, "Default" and "Ignore Raycast" give 1 | 4 =
// 5.
int Layers::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (auto n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
  return mask;
}

}  // namespace engine
