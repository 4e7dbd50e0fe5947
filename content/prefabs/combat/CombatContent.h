#pragma once
// Everything combat ships: character bodies, shot bodies, effects and the combat demo scene.
namespace engine {
class World;
}

namespace content {
void RegisterCombatContent(engine::World& world);
}
