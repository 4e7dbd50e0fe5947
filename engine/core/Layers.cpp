#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {

// Numbers the game uses directly: 2 ignored by rays, 4 water, 10 hero, 11 enemies, 12 shots,
// 13/14 props and buildings, 15 vehicles, 16 pick-ups; the rest only by name. Nothing outside
// the projectile mask may take 0, 10, 11, 13, 14 or 15. TempCast is for one-query moves only.
std::array<std::string, Layers::Count> ProjectTable() {
  return [] {
    std::array<std::string, Layers::Count> n{};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "Interface";
    n[8] = "Skybox";
    n[9] = "Player";
    n[10] = "Gorsan";
    n[11] = "Enemies";
    n[12] = "Projectiles";
    n[13] = "Destructibles";
    n[14] = "Buildings";
    n[15] = "Vehicles";
    n[16] = "PickUps";
    n[17] = "Map";
    n[18] = "Triggers";
    n[19] = "Units";
    n[31] = "TempCast";
    return n;
  }();
}

std::array<std::string, Layers::Count>& Table() {
  static std::array<std::string, Layers::Count> names = ProjectTable();
  return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  const auto& t = Table();
  for (int i = 0; i < Count; ++i)
    if (!t[size_t(i)].empty() && t[size_t(i)] == name) return i;
  return -1;
}

const std::string& Layers::LayerToName(int layer) {
  static const std::string none;
  if (layer < 0 || layer >= Count) return none;
  return Table()[size_t(layer)];
}

void Layers::SetName(int layer, std::string name) {
  if (layer >= 0 && layer < Count) Table()[size_t(layer)] = std::move(name);
}

void Layers::Reset() { Table() = ProjectTable(); }

int Layers::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (auto n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
  return mask;
}

}  // namespace engine
