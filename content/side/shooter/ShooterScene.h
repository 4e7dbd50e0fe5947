#pragma once
// "WaveShooter": the player's plane over the sea against three repeating waves of ships.
namespace engine {
class World;
}

namespace content::side {
void BuildWaveShooterScene(engine::World& world);
}
