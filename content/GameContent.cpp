/*
 * Calls the registration function of each content area in turn. The world is handed to the scenes
 * and the combat content; the other calls take no argument.
 */
#include "content/GameContent.h"

#include "content/prefabs/combat/CombatContent.h"
#include "content/audio/GameSounds.h"
#include "content/prefabs/pools/PoolPrefabs.h"
#include "content/hero/HeroContent.h"
#include "content/map/MapContent.h"
#include "content/pickups/PickUpPrefabs.h"
#include "content/scenes/Scenes.h"
#include "content/sprites/HudSprites.h"
#include "content/sprites/InterfaceSprites.h"
#include "content/sprites/ProgressionSprites.h"
#include "content/textures/CityTextures.h"
#include "content/camera/CameraContent.h"
#include "content/sprites/OptionsSprites.h"
#include "content/vehicles/VehicleContent.h"

namespace content {

// Call it before the managers start: the benches run it on a new world ahead of
// Scripts::Initialize and MissionManager::InitializeManagers, and ask for vehicles by name after
// that.
void RegisterGameContent(engine::World& world) {
  RegisterScenes(world);
  RegisterCameraContent();
  RegisterGameSounds();
  RegisterPoolPrefabs();
  RegisterCityTextures();
  RegisterInterfaceSprites();
  RegisterOptionsSprites();
  RegisterHudSprites();
  RegisterProgressionSprites();
  RegisterMapContent();
  RegisterCombatContent(world);
  RegisterHeroContent();
  RegisterPickUpPrefabs();
  RegisterVehicleContent();
}

}  // namespace content
