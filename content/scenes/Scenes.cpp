/*
 * Ties scene names and build indices to the functions that build them, so the world can build a
 * scene on request without knowing its content.
 */
#include "content/scenes/Scenes.h"
#include "content/sandbox/SandboxScene.h"
#include "content/side/SideContent.h"
#include "content/vehicles/AirScene.h"
#include "content/vehicles/DriveScene.h"
#include "content/vehicles/TankRangeScene.h"
#include "content/demo/destruction/DemolitionScene.h"

#include "engine/core/World.h"

namespace content {

void RegisterScenes(engine::World& world) {
  world.RegisterScene("StartUp", 0, BuildStartUpScene);
  world.RegisterScene("Loading", 1, BuildLoadingScene);
  world.RegisterScene("CityHub", 2, BuildCityHubScene);
  world.RegisterScene("Game", 3, BuildGameScene);
  world.RegisterScene("Sandbox", 10, BuildSandboxScene);
  // These take indices 20 to 23, so an index added here has to stay clear of them.
  side::RegisterSideScenes(world);
  world.RegisterScene("Drive", 11, BuildDriveScene);
  world.RegisterScene("DriveQuiet", 12, BuildQuietDriveScene);
  world.RegisterScene("TankRange", 18, BuildTankRangeScene);
  RegisterDemolitionScene(world);
  RegisterAirScenes(world);
}

}  // namespace content
