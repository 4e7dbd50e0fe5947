#pragma once
// "SpriteScene": a flat 2D playground for the sprite hero, who idles, runs, jumps and shoots
// balloons; his footsteps and shots come from his animations' frame triggers.
namespace engine {
class World;
}

namespace content::side {
void BuildSpriteScene(engine::World& world);
}
