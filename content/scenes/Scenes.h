#pragma once
namespace engine {
class World;
}

namespace content {
// Build indices: 0 "StartUp", 1 "Loading", 2 "CityHub", 3 "Game"; start-up waits for 0 to 2,
// the loader for 3.
void RegisterScenes(engine::World& world);
// With the camera test on, the game scene gets a walking stand-in for the hero.
inline bool cameraTestRequested = false;
void BuildStartUpScene(engine::World& world);
void BuildLoadingScene(engine::World& world);
void BuildGameScene(engine::World& world);
void BuildCityHubScene(engine::World& world);
}  // namespace content
