/*
 * Puts process-wide state back to its starting values, so that a new world does not begin with
 * what the last one left behind. ResetProcessState resets the engine and then calls
 * ResetGameState, which can also run alone. The order there matters: engine tables first, then
 * services, then data and the other statics. The class registry and the links between subsystems
 * come last, and both are emptied before they are filled again.
 */
#include "game/startup/ProcessState.h"

#include "engine/core/Layers.h"
#include "engine/input/InputMap.h"
#include "engine/world/EngineState.h"
#include "game/ads/AdsBackend.h"
#include "game/camera/AmbientManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/BossLinks.h"
#include "game/characters/EnemyLinks.h"
#include "game/characters/GorsanLinks.h"
#include "game/combat/CameraShake.h"
#include "game/combat/destructibles/DestructibleLinks.h"
#include "game/combat/equipment/EquipmentLinks.h"
#include "game/data/Data.h"
#include "game/data/GameBindings.h"
#include "game/data/GameLayers.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "game/data/TypeRegistry.h"
#include "game/interface/InterfaceLinks.h"
#include "game/interface/MobileJoystick.h"
#include "game/missions/MissionLinks.h"
#include "game/missions/MissionManager.h"
#include "game/missions/SpawnerManager.h"
#include "game/services/AudioManager.h"
#include "game/services/EscapeKey.h"
#include "game/services/PlayerSettings.h"
#include "game/services/Options.h"
#include "game/services/QLocalization.h"
#include "game/side/common/SideScenes.h"
#include "game/side/platform/LayersManager.h"
#include "game/startup/GameTypes.h"
#include "game/startup/LevelScript.h"
#include "game/startup/autoplay/AutoplayMenus.h"
#include "game/startup/StartUpCode.h"
#include "game/startup/SubsystemWiring.h"
#include "game/vehicles/VehicleLinks.h"
#include "game/vehicles/traffic/TrafficGrid.h"

namespace gorsan {

namespace {
// Every hook SubsystemWiring.cpp fills (and the ones still waiting for their owner).
void ClearSubsystemLinks() {
  // A link left out of this function would keep its old target whenever WireSubsystems does not
  // set it again.
  GorsanLinks::Reset();
  EquipmentLinks::Reset();
  EnemyLinks::Reset();
  BossLinks::Reset();
  DestructibleLinks::Reset();
  VehicleLinks::Reset();
  MissionLinks::Reset();
  // From here on hooks are cleared pointer by pointer, so a new one in these classes needs its own
  // line.
  InterfaceLinks::startLevel = InterfaceLinks::pauseGame = InterfaceLinks::unPauseGame = nullptr;
  InterfaceLinks::quitGame = InterfaceLinks::retryGame = nullptr;
  EscapeKey::panels = nullptr;
  Options::setPostProcessingEffects = nullptr;
  Options::setCullingDistances = nullptr;
  MobileJoystick::heroInVehicle = nullptr;
  MobileJoystick::updateCameraSettings = nullptr;
  CharacterManager::spawnDataLookup = nullptr;
  CharacterManager::iconMaker = nullptr;
  SpawnerManager::addVehicle = nullptr;
}
}  // namespace

void ResetProcessState(uint64_t seed) {
  // The engine goes first: the game's part then hands it layer names and default bindings, which a
  // later engine reset could wipe.
  engine::ResetEngineState(seed);
  ResetGameState();
}

void ResetGameState() {
  // The game's layer table and default bindings, before anything looks a layer or a key up.
  engine::Layers::SetTable(GameLayers::Names());
  engine::InputMap::SetDefaults(DefaultBindings());
  // Services first: they may still hold scene references of what follows.
  Scripts::Reset();
  // A static reference, separate from the service object itself, so it has its own line.
  AudioManager::audioObject.reset();
  MissionManager::ResetManagers();
  MissionManager::Reset();
  CameraManager::Reset();
  AmbientManager::Reset();
  CombatCamera::lastShakeIntensity = 0.0f;
  QLocalization::Reset();
  EscapeKey::Reset();
  AdsBackend::Reset();
  Data::Reset();
  GameData::Reset();
  // Left set, it would send the next LevelScript past the menu and into the same mission again.
  LevelScript::directMission = 0;
  AutoplayMenus::Reset();
  // Left true, it would make the next StartUpCode take itself for a duplicate and destroy its
  // object without loading the data.
  StartUpCode::pRanOnce = false;
  SideScenes::Reset();
  TrafficGrid::Reset();
  LayersManager::Reset();
  PlayerSettings::Reset();
  // The registry holds only the game's own classes again.
  TypeRegistry::Reset();
  GameTypes::RegisterAll();
  // The links between the subsystems are the game's own again.
  ClearSubsystemLinks();
  // Has to follow the clearing, which would otherwise null the hooks just set.
  WireSubsystems();
}

}  // namespace gorsan
