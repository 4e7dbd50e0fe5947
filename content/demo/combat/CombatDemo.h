#pragma once
// The scene "CombatDemo": a rocket gunner against a group of enemies and crates.
namespace engine {
class World;
}

namespace content {
void BuildCombatDemoScene(engine::World& world);
void RegisterCombatDemo(engine::World& world);
}  // namespace content
