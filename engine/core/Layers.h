#pragma once
// The 32 named layers of the project, one table for the whole game.
#include <initializer_list>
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
  // Back to the project's table; tests start here.
  static void Reset();

  // Numbers the game uses directly.
  static constexpr int Default = 0;
  static constexpr int IgnoreRaycast = 2;
  static constexpr int Water = 4;
  static constexpr int Gorsan = 10;
  static constexpr int Enemies = 11;
  static constexpr int Projectiles = 12;
  static constexpr int Destructibles = 13;
  static constexpr int Buildings = 14;
  static constexpr int Vehicles = 15;
  static constexpr int PickUps = 16;
  static constexpr int TempCast = 31;
  // What shots and aim rays test.
  static constexpr int ProjectileMask = (1 << Default) | (1 << Gorsan) | (1 << Enemies) |
                                        (1 << Destructibles) | (1 << Buildings) | (1 << Vehicles);
};

}  // namespace engine
