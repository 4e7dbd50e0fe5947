/*
 * Fills the callback hooks of the characters, vehicles, destructibles, missions, options and
 * interface with lambdas that call the layers above them. WireSubsystems runs the wiring
 * functions, which only assign hooks; managers, panels, level and map are looked up when a hook is
 * called. The wiring can therefore run before those exist and stays valid when a level or an
 * interface is replaced. Most hooks test a ready flag or a reference first, and do nothing or
 * return an empty value if the receiver is absent.
 */
#include "game/startup/SubsystemWiring.h"

#include "engine/core/Transform.h"
#include "game/camera/CameraManager.h"
#include "game/characters/BossLinks.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/EnemyLinks.h"
#include "game/characters/GorsanLinks.h"
#include "game/combat/destructibles/DestructibleLinks.h"
#include "game/combat/equipment/EquipmentLinks.h"
#include "game/data/Scripts.h"
#include "game/interface/GamePanel.h"
#include "game/interface/InterfaceLinks.h"
#include "game/interface/InterfaceScript.h"
#include "game/interface/map/Map.h"
#include "game/missions/MissionLinks.h"
#include "game/missions/MissionManager.h"
#include "game/missions/PickUpManager.h"
#include "game/missions/SpawnerManager.h"
#include "game/missions/TargetManager.h"
#include "game/services/EscapeKey.h"
#include "game/services/Options.h"
#include "game/startup/LevelScript.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleLinks.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/traffic/Traffic.h"

namespace gorsan {

using engine::GameObject;
using engine::Vector3;
using Names = std::vector<std::string>;

namespace {

// The mission layer answers only once its managers are up; before that a hook does what an
// empty one did.
bool ManagersUp() { return MissionManager::managersInitialized; }

// Null without an interface and also when the interface has no game panel, so every caller tests
// the result. It is fetched anew for each call; a stored pointer could outlive its panel.
GamePanel* Hud() {
  InterfaceScript* ui = Scripts::interfaceScript.get();
  return ui ? ui->gamePanelScript.get() : nullptr;
}

// The lists belong to the caller's record; the managers take "Random" out of a copy.
void AddSpawners(Vector3 position, const Names& names) {
  // A request made before the managers are up is dropped, not queued, so these spawners do not
  // turn up later.
  if (!ManagersUp()) return;
  Names list = names;
  SpawnerManager::AddSpawners(position, list);
}

void AddPickUps(Vector3 position, const Names& names, float radius) {
  if (!ManagersUp()) return;
  Names list = names;
  PickUpManager::AddPickUps(position, list, radius);
}

// Enemies, destructibles and vehicles all share this function as their hook, so a change here
// alters how all three report to the mission.
void ProcessTarget(const std::string& name, int score) {
  if (ManagersUp()) MissionManager::ProcessTarget(name, score);
}

void WireHeroToVehicles() {
  GorsanLinks::closestVehicle = [](GameObject* hero) -> GameObject* {
    return hero ? VehicleManager::GetClosestVehicle(hero->transform()->position()) : nullptr;
  };
  GorsanLinks::vehicleType = [](GameObject* vehicle) -> std::string {
    const Vehicle* v = vehicle ? vehicle->GetComponent<Vehicle>() : nullptr;
    return v ? v->ClassName() : std::string("Vehicle");
  };
  GorsanLinks::enterVehicle = [](GameObject* vehicle, GameObject* hero) {
    Vehicle* v = vehicle ? vehicle->GetComponent<Vehicle>() : nullptr;
    // The order of the tests matters: EnterVehicle is reached only with a vehicle that exists and
    // is not destroyed. In every other case the hero gets false and nothing has been changed.
    return v && !v->vehicleData.destroyed && v->EnterVehicle(VEHICLE_CONTROLLER::User, hero);
  };
  GorsanLinks::buildGeneratorVehicle = [](int index, const SpawnData& at) {
    const auto& list = VehicleManager::generatorVehicles;
    // The size is cast to int so that a negative index compares as negative. With three entries, 0
    // to 2 build a vehicle while -1 and 3 return; an empty list refuses every index.
    if (index < 0 || index >= int(list.size())) return;
    if (Vehicle* v = VehicleManager::AddVehicle(list[size_t(index)], VEHICLE_CONTROLLER::Empty, at))
      v->SetVehicleActive(true);
  };
}

void WireHeroAndEquipmentToMission() {
  GorsanLinks::failMission = [] { MissionManager::FailMission(); };
  // The time is read at each call, so equipment sees the running mission time and not its value at
  // wiring.
  EquipmentLinks::missionTime = [] { return MissionManager::missionData.time; };
  EquipmentLinks::setPickUpMagnet = [](bool state) {
    // The magnet state is held in two places, which agree only while changes go through this hook.
    // Setting one flag directly would leave the other behind.
    PickUpManager::pickUpMagnetActive = state;
    EquipmentLinks::pickUpMagnetActive = state;
  };
  // Characters built from a marker stand exactly where it stands.
  CharacterManager::spawnDataLookup = [](GameObject* marker) {
    GameObject* holder = SpawnerManager::spawnerHolder.get();
    // With a spawner holder the data is looked up there; without one it is made from the marker
    // itself, passed for both arguments.
    return holder ? SpawnerManager::GetExistingSpawnData(holder, marker) : SpawnData::AtMarker(marker, marker);
  };
}

void WireEnemiesToMission() {
  EnemyLinks::targetData = [](GameObject* anObject) {
    return ManagersUp() ? TargetManager::GetTargetData(anObject) : TargetData();
  };
  EnemyLinks::processTarget = ProcessTarget;
  EnemyLinks::addSpawners = AddSpawners;
  // The enemies' hook carries no radius, so 1.0 is filled in here; destructibles and vehicles pass
  // their own.
  EnemyLinks::addPickUps = [](Vector3 position, const Names& names) { AddPickUps(position, names, 1.0f); };
  // The boss's trigger looks for the mission's target; its markers hold spawners.
  EnemyLinks::missionTarget = [] { return ManagersUp() ? MissionManager::missionData.target : std::string(); };
  EnemyLinks::switchSpawners = [](GameObject* under, bool on) {
    if (ManagersUp()) SpawnerManager::SwitchSpawnersBelow(under, on);
  };
  EnemyLinks::startSpawners = [](GameObject* under, float range) {
    if (ManagersUp()) SpawnerManager::StartSpawnersBelow(under, range);
  };
}

void WireDestructiblesToMission() {
  DestructibleLinks::processTarget = ProcessTarget;
  DestructibleLinks::addSpawners = AddSpawners;
  DestructibleLinks::addPickUps = AddPickUps;
  DestructibleLinks::createMapIcon = [](GameObject* object, const std::string& key) {
    if (ManagersUp() && MissionLinks::createMapIcon) MissionLinks::createMapIcon(object, key);
  };
}

void WireVehiclesAndMission() {
  VehicleLinks::processTarget = ProcessTarget;
  VehicleLinks::destroySpawners = [](GameObject* holder, bool credit) {
    if (ManagersUp()) SpawnerManager::DestroySpawners(holder, credit);
  };
  VehicleLinks::addSpawners = AddSpawners;
  VehicleLinks::addPickUps = AddPickUps;
  MissionLinks::registerVehicles = [](GameObject* holder, bool ai) {
    if (ManagersUp()) Traffic::RegisterMissionVehicles(holder, ai);
  };
  MissionLinks::setVehiclesActive = [](bool state) {
    if (ManagersUp()) VehicleManager::SetVehiclesActive(state);
  };
  MissionLinks::resetVehicles = [] {
    if (ManagersUp()) VehicleManager::Reset();
  };
  // A vehicle spawner's vehicle drives itself from the start.
  SpawnerManager::addVehicle = [](const std::string& type, const SpawnData& spawnData) {
    if (!ManagersUp()) return false;
    Vehicle* vehicle = VehicleManager::AddVehicle(type, VehicleManager::CONTROLLER::AI, spawnData);
    // The spawner learns from the result whether a vehicle was really built: false covers both
    // managers that are not up and a failed AddVehicle.
    if (!vehicle) return false;
    vehicle->SetVehicleActive(true);
    return true;
  };
}

// The interface, while one exists.
void WireToInterface() {
  MissionLinks::results = [] {
    if (InterfaceScript* ui = Scripts::interfaceScript.get()) ui->Results();
  };
  MissionLinks::gameOver = [] {
    if (InterfaceScript* ui = Scripts::interfaceScript.get()) ui->GameOver();
  };
  MissionLinks::hudPickUp = [](const std::string& name, int score) {
    if (GamePanel* hud = Hud()) hud->PickUp(name, score);
  };
  MissionLinks::hudScoreGain = [](int score) {
    if (GamePanel* hud = Hud()) hud->ShowScoreGain(score);
  };
  MissionLinks::killStreak = [] {
    if (GamePanel* hud = Hud()) hud->AddKillStreakKill();
  };
  MissionLinks::displayAchievement = [](int medal) {
    if (InterfaceScript* ui = Scripts::interfaceScript.get()) ui->DisplayAchievement(medal);
  };
  VehicleLinks::joystickSet = [](const std::string& set) {
    GamePanel* hud = Hud();
    if (!hud) return;
    // The match is exact and case-sensitive: "Plane" selects the plane set, while "plane", an
    // empty string or any unknown name falls back to Normal.
    JoystickSets s = set == "Car" ? JoystickSets::Car : set == "Plane" ? JoystickSets::Plane
                   : set == "Turret" ? JoystickSets::Turret : JoystickSets::Normal;
    hud->UpdateJoystickSet(s);
  };
  BossLinks::say = [](const std::string& type, const std::string& line) {
    if (GamePanel* hud = Hud()) hud->ShowTaunt(type, line);
  };
  // The open panels take Escape before the pause does.
  EscapeKey::panels = [] {
    InterfaceScript* ui = Scripts::interfaceScript.get();
    // False without an interface, so Escape is then not counted as taken by a panel.
    return ui && ui->HandleEscapeKey();
  };
}

// The level script's steps, while a level exists.
void WireInterfaceToLevel() {
  // Turns a LevelScript method into a hook. The inner lambda copies the member pointer, so it
  // stays valid after this function returns, and it finds the current level on each call: the
  // pauseGame hook runs PauseGame on whichever level exists then, or does nothing. Only methods
  // without arguments or result fit.
  auto step = [](void (LevelScript::*member)()) {
    return [member] {
      if (LevelScript* level = Scripts::levelScript.get()) (level->*member)();
    };
  };
  InterfaceLinks::startLevel = step(&LevelScript::StartLevel);
  InterfaceLinks::pauseGame = step(&LevelScript::PauseGame);
  InterfaceLinks::unPauseGame = step(&LevelScript::UnPauseGame);
  InterfaceLinks::quitGame = step(&LevelScript::QuitGame);
  InterfaceLinks::retryGame = step(&LevelScript::RetryGame);
}

// A quality change reaches the game camera once the camera manager is up.
void WireOptionsToCamera() {
  Options::setPostProcessingEffects = [](bool on) {
    // A change that arrives before the camera manager is up is not remembered here, so it has to
    // be applied again later to reach the camera.
    if (CameraManager::initialized) CameraManager::SetPostProcessingEffects(on);
  };
  Options::setCullingDistances = [](const std::string& quality) {
    if (CameraManager::initialized) CameraManager::SetCullingDistances(quality);
  };
}

}  // namespace

// Characters, vehicles, pick-ups, destructibles and shop signs get their icons from the level's map.
void WireMapIcons() {
  // One lambda serves three hooks. It captures nothing and asks for the map each time, so icons go
  // to the present level's map, and without a map none is made.
  auto toMap = [](GameObject* object, const std::string& type) {
    if (Map* map = Scripts::map.get()) map->CreateMapIcon(object, type);
  };
  MissionLinks::createMapIcon = toMap;
  VehicleLinks::addMapIcon = toMap;
  CharacterManager::iconMaker = toMap;
}

void WireSubsystems() {
  WireHeroToVehicles();
  WireHeroAndEquipmentToMission();
  WireEnemiesToMission();
  WireDestructiblesToMission();
  WireVehiclesAndMission();
  WireToInterface();
  WireInterfaceToLevel();
  WireOptionsToCamera();
  WireMapIcons();
}

}  // namespace gorsan
