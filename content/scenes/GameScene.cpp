/*
 * Builds the main game scene and forwards the hub scene to its own builder. The game scene depends
 * on the StartUp object: without it, the world is sent to the StartUp scene and nothing else is
 * built.
 */
#include "content/city/CameraTest.h"
#include "content/city/City.h"
#include "content/interface/InterfaceBuild.h"
#include "content/missions/MissionGroups.h"
#include "content/scenes/Scenes.h"
#include "content/side/hub/HubScene.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/startup/LevelScript.h"

using namespace gorsan;

namespace content {

void BuildGameScene(engine::World& world) {
  // Started here directly: go through start-up first.
  if (!world.Find("StartUp")) {
    engine::Debug::LogWarning("[LevelScript] Switching to StartUp scene!");
    world.LoadScene("StartUp");
    return;
  }
  // City and mission groups are in place before the level script is added.
  BuildCity(world);
  BuildMissionGroups(world);
  engine::GameObject* level = world.CreateObject("Level");
  level->AddComponent<LevelScript>();
  interface::BuildInterface(world);
  if (cameraTestRequested) StartCameraTest(world);
}

void BuildCityHubScene(engine::World& world) { side::BuildCityHubScene(world); }

}  // namespace content
