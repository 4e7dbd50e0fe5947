#pragma once
// "Sandbox": a street yard to play the hero before missions exist. He starts at "GorsanSpawn"
// with every weapon, grenades, the jetpack and keys for the gadgets, facing targets that take
// damage, fall and stand up again.
namespace engine {
class World;
}

namespace content {
void BuildSandboxScene(engine::World& world);
}  // namespace content
