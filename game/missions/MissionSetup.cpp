// Setting a mission up: its record, the holder and its group, the managers, the hero and the
// level content the mission needs.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/camera/CameraManager.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/Gorsan.h"
#include "game/characters/GorsanLinks.h"
#include "game/combat/destructibles/DestructibleManager.h"
#include "game/combat/equipment/EquipmentLinks.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionLinks.h"
#include "game/missions/MissionManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/Scripts.h"
#include "game/missions/ShopItemManager.h"

namespace gorsan {

using namespace engine;

namespace {

// Throws DataTextError when the record is missing or does not parse. SetupMission() calls this
// before it changes anything, so a throw leaves the previous mission's state as it was.
MissionData ReadMission(int n) {
  const std::string key = "Mission" + std::to_string(n);
  DicDictionary* missions = Data::SharedDict("Missions");
  if (!missions) throw DataTextError("Shared: missing entry \"Missions\"");
  const DicDictionary* fields = missions->GetDict(key);
  if (!fields) throw DataTextError("Shared: \"Missions\" has no key \"" + key + "\"");
  MissionData data;
  try {
    GenericFunctionsScript::ParseDictionaryToClass(*fields, data);
  } catch (const DataTextError& e) {
    throw DataTextError("Shared: \"Missions\" -> \"" + key + "\": " + e.what());
  }
  return data;
}

// Exactly the group of the mission played is active.
void ActivateMissionGroup(GameObject* holder, int n) {
  const std::string own = "Mission" + std::to_string(n);
  // A direct child with any other name is switched off, whether or not it is a mission group.
  for (Transform* child : holder->transform()->children())
    child->gameObject()->SetActive(child->gameObject()->name == own);
}

void RemoveFoundHiddenPackage() {
  // The loop ends only because DestroyImmediate() removes the object at once; otherwise Find()
  // would return the same one again.
  for (const char* name : {"HiddenPackage", "PickUpHiddenPackage_Prefab"})
    while (GameObject* found = GameObject::Find(name)) World::Current()->DestroyImmediate(found);
}

// The hero starts where the mission says; scenes without that place use the plain spawn.
GameObject* FindUserSpawn(const std::string& location) {
  // A location "Roof" looks for "GorsanSpawnRoof", then "GorsanSpawn", then "GorsanSpawnDefault";
  // the result is null when none exists.
  if (location != "Default") {
    if (GameObject* own = GameObject::Find("GorsanSpawn" + location)) return own;
    Debug::LogWarning("[MissionManager] BuildUser(): no spawn point \"GorsanSpawn" + location +
                      "\"; the hero starts at the default one");
  }
  if (GameObject* spawn = GameObject::Find("GorsanSpawn")) return spawn;
  return GameObject::Find("GorsanSpawnDefault");
}

}  // namespace

// The order matters: the record is read first, the Mission component gets its pointers, the stored
// best results are laid over the fresh record, and the content is built last. The clock stands
// still until missionInProgress becomes true.
void MissionManager::SetupMission(int n) {
  Debug::Log("[MissionManager] SetupMission(" + std::to_string(n) + ")");
  missionData = ReadMission(n);
  // The number asked for wins over whatever the record carries, as results are stored and found by
  // it.
  missionData.mission = n;
  missionData.targetsLeft = missionData.targetAmount;
  if (GameData::mobile) missionData.targetTime *= 2;

  GameObject* holder = GameObject::Find("Mission");
  if (!holder) holder = World::Current()->CreateObject("Mission");
  missionHolder = holder;
  Mission* script = holder->GetComponent<Mission>();
  if (!script) script = holder->AddComponent<Mission>();
  // missionData is static, so the component's pointer stays valid and sees the changes made below.
  script->Initialize(missionData, missionProgress);
  missionScript = script;
  ActivateMissionGroup(holder, n);

  // Brings the earlier best into this run, so that CompleteMission() compares against it. A hidden
  // package found before is taken out of the scene.
  if (const MissionData* stored = GetMissionByID(n)) {
    missionData.completed = stored->completed;
    missionData.totalTime = stored->totalTime;
    missionData.totalScore = stored->totalScore;
    missionData.hiddenPackage = stored->hiddenPackage;
    if (stored->hiddenPackage) RemoveFoundHiddenPackage();
  }

  // Kill counts start afresh with every set-up; the best results in missionProgress stay.
  targetProgress.clear();
  missionInProgress = false;
  missionState = MissionState::SetUp;

  // Every kind and class by name is known before anything is built from the data.
  InitializeManagers();
  BuildUser();
  ShopItemManager::InitializeShopItems();
  BuildMissionContent();
}

void MissionManager::BuildUser() {
  Debug::Log("[MissionManager] BuildUser() at location:" + missionData.spawnLocation);
  CharacterManager::AddCharacter("Gorsan", CONTROLLER::User, FindUserSpawn(missionData.spawnLocation));
  // Scripts::gorsan, not a result of AddCharacter(), tells whether the hero exists.
  if (Gorsan* hero = Scripts::gorsan.get()) CameraManager::UpdateSettings("Gorsan", hero->gameObject());
  else Debug::LogError("[MissionManager] BuildUser(): the hero could not be built");
}

void MissionManager::BuildMissionContent() {
  const std::string group = "Mission" + std::to_string(missionData.mission);
  Transform* own = missionHolder ? missionHolder->transform()->Find(group) : nullptr;
  // Without a holder or a matching group this returns null, and the mission's own steps further
  // down are skipped.
  auto below = [&](const char* path) -> GameObject* {
    Transform* t = own ? own->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
  };
  // Content outside the mission's group, looked up by name and skipped where absent. The flag
  // lives in missionData, which SetupMission() replaces each time, so it does not carry over to
  // the next set-up.
  if (!missionData.mainContentBuilt) {
    if (GameObject* street = GameObject::Find("Street"))
      DestructibleManager::AddDestructiblesFromChildren(street, "Dynamic", "Street");
    if (GameObject* buildings = GameObject::Find("Buildings"))
      DestructibleManager::AddDestructiblesFromChildren(buildings, "Building", "None", "DestructibleBuilding");
    if (GameObject* misc = GameObject::Find("Misc"))
      DestructibleManager::AddDestructiblesFromChildren(misc, "Dynamic", "None", "Destructible", true);
    if (MissionLinks::registerVehicles) {
      for (const char* name : {"PlayerUnitsMain", "PlayerUnits"})
        if (GameObject* units = GameObject::Find(name)) MissionLinks::registerVehicles(units, false);
    }
    missionData.mainContentBuilt = true;
  }
  Debug::Log("[MissionManager] SetupDestructibles()");
  if (GameObject* misc = below("Misc"))
    DestructibleManager::AddDestructiblesFromChildren(misc, "Dynamic", "None", "Destructible", true);
  Debug::Log("[MissionManager] SetupUnits()");
  // Of all the vehicles registered here, only these units can get AI controllers, as
  // GameData::AIController decides; the player's units and the traffic are registered without
  // them.
  if (MissionLinks::registerVehicles)
    if (GameObject* units = below("Units")) MissionLinks::registerVehicles(units, GameData::AIController);
  Debug::Log("[MissionManager] SetupTraffic()");
  if (MissionLinks::registerVehicles)
    if (GameObject* traffic = below("Traffic")) MissionLinks::registerVehicles(traffic, false);
}

}  // namespace gorsan
