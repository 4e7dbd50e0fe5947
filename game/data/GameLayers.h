#pragma once
// The game's layer table: the numbers the game uses directly and the names of the rest. The
// process reset gives Names() to the engine (engine::Layers::SetTable).
#include "engine/core/Layers.h"

namespace gorsan {

struct GameLayers {
  static constexpr int Water = 4;
  static constexpr int Gorsan = 10;
  static constexpr int Enemies = 11;
  static constexpr int Projectiles = 12;
  static constexpr int Destructibles = 13;
  static constexpr int Buildings = 14;
  static constexpr int Vehicles = 15;
  static constexpr int PickUps = 16;
  // What shots and aim rays test.
  static constexpr int ProjectileMask = (1 << engine::Layers::Default) | (1 << Gorsan) | (1 << Enemies) |
                                        (1 << Destructibles) | (1 << Buildings) | (1 << Vehicles);
  static engine::Layers::Table Names();
};

}  // namespace gorsan
