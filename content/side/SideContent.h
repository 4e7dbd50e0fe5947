#pragma once
// The arcade side scenes: their templates, sprite sheets and scenes, registered by name.
namespace engine {
class World;
}

namespace content::side {
void RegisterSideScenes(engine::World& world);
}
