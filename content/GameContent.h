#pragma once
// Everything the game ships besides its code: scenes, object templates, sounds, textures.
namespace engine {
class World;
}

namespace content {
// Registers the scenes and resource recipes with the world and the resources.
void RegisterGameContent(engine::World& world);
}  // namespace content
