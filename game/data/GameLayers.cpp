#include "game/data/GameLayers.h"

namespace gorsan {

// Numbers the game uses directly: 2 ignored by rays, 4 water, 10 hero, 11 enemies, 12 shots,
// 13/14 props and buildings, 15 vehicles, 16 pick-ups; the rest only by name. Nothing outside
// the projectile mask may take 0, 10, 11, 13, 14 or 15. TempCast is the engine's.
engine::Layers::Table GameLayers::Names() {
  using engine::Layers;
  Layers::Table n{};
  n[Layers::Default] = "Default";
  n[1] = "TransparentFX";
  n[Layers::IgnoreRaycast] = "Ignore Raycast";
  n[Water] = "Water";
  n[5] = "Interface";
  n[8] = "Skybox";
  n[9] = "Player";
  n[Gorsan] = "Gorsan";
  n[Enemies] = "Enemies";
  n[Projectiles] = "Projectiles";
  n[Destructibles] = "Destructibles";
  n[Buildings] = "Buildings";
  n[Vehicles] = "Vehicles";
  n[PickUps] = "PickUps";
  n[17] = "Map";
  n[18] = "Triggers";
  n[19] = "Units";
  n[Layers::TempCast] = "TempCast";
  return n;
}

}  // namespace gorsan
