#pragma once
// The 32 named layers: the mechanism. The project gives its table at start-up (SetTable); the
// engine names only the layers it uses itself.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int Count = 32;
  using Table = std::array<std::string, Count>;  // "" for an unnamed layer

  static int NameToLayer(std::string_view name);  // -1 when unknown
  static const std::string& LayerToName(int layer);  // "" when unnamed
  static void SetName(int layer, std::string name);
  static int GetMask(std::initializer_list<std::string_view> names);
  static constexpr int Bit(int layer) { return 1 << layer; }
  // The project's names, given once at start-up.
  static void SetTable(Table names);
  // Back to how a fresh process finds it: only the engine's own layers named.
  static void Reset();

  // The layers the engine itself uses.
  static constexpr int Default = 0;
  static constexpr int IgnoreRaycast = 2;
  static constexpr int TempCast = 31;  // one-query moves only
};

}  // namespace engine
