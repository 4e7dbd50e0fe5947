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
  // Enemies sit below the missions and reach them through these.
  EnemyLinks::targetData = [](engine::GameObject* anObject) { return TargetManager::GetTargetData(anObject); };
  EnemyLinks::processTarget = [](const std::string& name, int score) { ProcessTarget(name, score); };
  // The lists belong to the dead enemy's record; "Random" is taken out of a copy.
  EnemyLinks::addSpawners = [](engine::Vector3 position, const std::vector<std::string>& names) {
    std::vector<std::string> list = names;
    SpawnerManager::AddSpawners(position, list);
  };
  EnemyLinks::addPickUps = [](engine::Vector3 position, const std::vector<std::string>& names) {
    std::vector<std::string> list = names;
    PickUpManager::AddPickUps(position, list);
  };
  VehicleLinks::processTarget = [](const std::string& name, int score) { ProcessTarget(name, score); };
  DestructibleLinks::processTarget = [](const std::string& name, int score) { ProcessTarget(name, score); };
  DestructibleLinks::addSpawners = [](engine::Vector3 position, const std::vector<std::string>& names) {
    std::vector<std::string> list = names;
    SpawnerManager::AddSpawners(position, list);
  };
  DestructibleLinks::addPickUps = [](engine::Vector3 position, const std::vector<std::string>& names, float radius) {
    std::vector<std::string> list = names;
    PickUpManager::AddPickUps(position, list, radius);
  };
  DestructibleLinks::createMapIcon = [](engine::GameObject* object, const std::string& key) {
    if (MissionLinks::createMapIcon) MissionLinks::createMapIcon(object, key);
  };
  MissionLinks::registerVehicles = [](engine::GameObject* holder, bool ai) { Traffic::RegisterMissionVehicles(holder, ai); };
  MissionLinks::setVehiclesActive = [](bool state) { VehicleManager::SetVehiclesActive(state); };
  MissionLinks::resetVehicles = [] { VehicleManager::Reset(); };
  // A vehicle spawner's vehicle drives itself from the start.
  SpawnerManager::addVehicle = [](const std::string& type, const SpawnData& spawnData) {
    Vehicle* vehicle = VehicleManager::AddVehicle(type, VehicleManager::CONTROLLER::AI, spawnData);
    if (!vehicle) return false;
    vehicle->SetVehicleActive(true);
    return true;
  };
  VehicleLinks::destroySpawners = [](engine::GameObject* holder, bool credit) { SpawnerManager::DestroySpawners(holder, credit); };
  VehicleLinks::addSpawners = [](engine::Vector3 position, const std::vector<std::string>& names) {
    std::vector<std::string> list = names;
    SpawnerManager::AddSpawners(position, list);
  };
  VehicleLinks::addPickUps = [](engine::Vector3 position, const std::vector<std::string>& names, float radius) {
    std::vector<std::string> list = names;
    PickUpManager::AddPickUps(position, list, radius);
  };
}

void MissionManager::ResetManagers() {
  VehicleLinks::Reset();
  MissionLinks::registerVehicles = nullptr;
  MissionLinks::setVehiclesActive = nullptr;
  MissionLinks::resetVehicles = nullptr;
  VehicleManager::Reset();
  VehicleManager::vehicleHolder.reset();
  VehicleManager::vehicleCounter = 0;
  EnemyLinks::Reset();
  DestructibleLinks::Reset();
  DestructibleManager::Reset();
  WeaponManager::Reset();
  AreaDamageManager::Reset();
  ExplosionManager::Reset();
  ImpactManager::Reset();
  SpawnerManager::Destroy();
  SpawnerManager::addVehicle = nullptr;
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
