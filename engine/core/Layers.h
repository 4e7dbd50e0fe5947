#pragma once
// The 32 named layers of the project, one table for the whole game.
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int Count = 32;
  static int NameToLayer(std::string_view name);  // -1 when unknown
  static const std::string& LayerToName(int layer);  // "" when unnamed
  static void SetName(int layer, std::string name);
  static int GetMask(std::initializer_list<std::string_view> names);
  static constexpr int Bit(int layer) { return 1 << layer; }
};

}  // namespace engine
