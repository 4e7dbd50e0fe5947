#include "game/missions/MissionManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/characters/EnemyLinks.h"
#include "game/missions/TargetManager.h"
#include "game/characters/CharacterManager.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/effects/AreaDamageManager.h"
#include "game/combat/effects/ExplosionManager.h"
#include "game/combat/effects/ImpactManager.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/missions/PickUpManager.h"
#include "game/missions/SpawnerManager.h"
#include "game/services/PoolManager.h"

namespace gorsan {

using engine::Debug;

void MissionManager::LoadMissionProgress(const std::string& text) {
  missionProgress.clear();
  if (text.empty() || text == "Dynamic") return;
  std::string json = text;
  for (char& c : json)
    if (c == '.') c = ',';
  auto j = nlohmann::ordered_json::parse(json, nullptr, false);
  if (j.is_discarded()) {
    Debug::LogWarning("[MissionManager] LoadMissionProgress: the saved progress is not JSON");
    return;
  }
  if (!j.is_object()) return;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!it->is_object()) continue;
    MissionProgressEntry e;
    const std::string& key = it.key();
    if (key.rfind("Mission", 0) != 0) continue;
    try {
      e.mission = std::stoi(key.substr(7));
    } catch (...) {
      continue;
    }
    e.completed = it->value("completed", false);
    e.totalTime = it->value("totalTime", 0);
    e.totalScore = it->value("totalScore", 0);
    e.hiddenPackage = it->value("hiddenPackage", false);
    missionProgress.push_back(e);
  }
}

void MissionManager::InitializeManagers() {
  Debug::Log("[MissionManager] InitalizeManagers()");
  // Vehicles and destructibles join this order as they arrive.
  PoolManager::Initialize();
  CharacterManager::Initialize();
  ProjectileManager::Initialize();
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
