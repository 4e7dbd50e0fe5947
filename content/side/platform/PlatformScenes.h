#pragma once
// "NimboPlatforms" and "TarlekPlatforms": two small platform levels with steps, slopes, gaps,
// ledges and moving platforms, one for each of the platform players.
namespace engine {
class World;
}

namespace content::side {
void BuildNimboPlatformsScene(engine::World& world);
void BuildTarlekPlatformsScene(engine::World& world);
}  // namespace content::side
