#pragma once
namespace engine {
class World;
}

namespace content {
// The open city of the "Game" scene: streets, buildings, props, anchors and mission groups.
void BuildCity(engine::World& world);
}  // namespace content
