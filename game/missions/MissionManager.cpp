/*
 * Loads the saved results and brings the static managers of a level up and down.
 * InitializeManagers() and ResetManagers() are a pair bracketed by managersInitialized, while
 * Reset() clears the mission's own static state and leaves the managers alone.
 * LoadMissionProgress() fills missionProgress, which mission set-up and the storing of results
 * search by mission number.
 */
#include "game/missions/MissionManager.h"
#include "game/missions/SavedMissionProgress.h"

#include "engine/core/Log.h"
#include "engine/resources/SettingsStore.h"
#include "game/characters/EnemyLinks.h"
#include "game/missions/TargetManager.h"
#include "game/characters/CharacterManager.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/destructibles/DestructibleLinks.h"
#include "game/combat/destructibles/DestructibleManager.h"
#include "game/combat/effects/AreaDamageManager.h"
#include "game/combat/effects/ExplosionManager.h"
#include "game/combat/effects/ImpactManager.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/missions/PickUpManager.h"
#include "game/missions/SpawnerManager.h"
#include "game/services/PoolManager.h"
#include "game/missions/MissionLinks.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleLinks.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/traffic/Traffic.h"

namespace gorsan {

using engine::Debug;

void MissionManager::LoadMissionProgress(const std::string& text) {
  MissionProgressRead read = SavedMissionProgress::Read(text);
  // Replaces the whole list, also when there were warnings; entries are not merged with earlier
  // ones.
  missionProgress = std::move(read.entries);
  if (read.warnings.empty()) return;
  for (const std::string& w : read.warnings) Debug::LogWarning("[MissionManager] LoadMissionProgress: " + w);
  // The text as saved, before the next save writes what was read.
  std::string kept = engine::SettingsStore::KeepBeside("mission-progress", text);
  if (!kept.empty()) Debug::LogWarning("[MissionManager] LoadMissionProgress: the saved text was kept as " + kept);
}

void MissionManager::InitializeManagers() {
  Debug::Log("[MissionManager] InitalizeManagers()");
  PoolManager::Initialize();
  CharacterManager::Initialize();
  VehicleManager::Initialize();
  ProjectileManager::Initialize();
  DestructibleManager::Initialize();
  PickUpManager::Initialize();
  SpawnerManager::Initialize();
  ImpactManager::Initialize();
  ExplosionManager::Initialize();
  AreaDamageManager::Initialize();
  WeaponManager::Initialize();
  // Set last, so code that tests the flag sees it true only once every manager above is up.
  managersInitialized = true;
}

void MissionManager::ResetManagers() {
  // Cleared first, so the flag is already false while the managers go down.
  managersInitialized = false;
  // Vehicles and destructibles go first; the rest follow in the reverse of their set-up, with the
  // pool, set up first, reset last.
  VehicleManager::Reset();
  VehicleManager::vehicleHolder.reset();
  VehicleManager::vehicleCounter = 0;
  DestructibleManager::Reset();
  WeaponManager::Reset();
  AreaDamageManager::Reset();
  ExplosionManager::Reset();
  ImpactManager::Reset();
  // The end of a mission calls SpawnerManager::Reset() instead; this is the level's teardown.
  SpawnerManager::Destroy();
  PickUpManager::Reset();
  PickUpManager::pickupHolder.reset();
  PickUpManager::pickUpMagnetActive = false;
  ProjectileManager::Reset();
  CharacterManager::Reset();
  PoolManager::Reset();
}

void MissionManager::Reset() {
  missionHolder.reset();
  missionScript.reset();
  missionData = MissionData();
  missionProgress.clear();
  targetProgress.clear();
  missionInProgress = false;
  missionState = MissionState::None;
}

}  // namespace gorsan
