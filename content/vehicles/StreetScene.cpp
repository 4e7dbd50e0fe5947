/*
 * Sets up and tears down a playable street scene. Build runs first and lays out the city and a
 * named spawn object; StartScene then finds that object by name, starts the managers and puts the
 * hero there; Place adds vehicles. Time, traffic grid and links are global and outlive the scene,
 * so EndScene has to run when it goes.
 */
#include "content/vehicles/StreetScene.h"

#include "content/city/City.h"
#include "content/city/CityLayout.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/camera/CameraManager.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/Gorsan.h"
#include "game/characters/GorsanLinks.h"
#include "game/data/Data.h"
#include "game/data/GameDataTexts.h"
#include "game/data/Scripts.h"
#include "game/missions/MissionManager.h"
#include "game/services/AudioManager.h"
#include "game/startup/SubsystemWiring.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleLinks.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/traffic/TrafficGrid.h"

namespace content::street {

using namespace engine;
using namespace gorsan;

void Build(World& world, const char* aSpawn, Vector3 aAt, float aYaw) {
  // Loaded data and services outlast a scene, so a reload skips these two steps.
  if (!Data::Shared) GameDataTexts::Load();
  if (!Scripts::audioManager) Scripts::Initialize();
  BuildCity(world);
  GameObject* spawn = world.CreateObject(aSpawn);
  spawn->transform()->SetPositionAndRotation(aAt, Quat::Euler(Vector3(0.0f, aYaw, 0.0f)));
}

Gorsan* StartScene(const Start& aStart) {
  Time::timeScale = 1.0f;
  Time::fixedDeltaTime = Gorsan::NormalFixedStep;
  Data::pause = false;
  if (aStart.trafficGrid) TrafficGrid::Set(CityTrafficGrid());

  CameraManager::Initialize();
  CameraManager::AddCamera();
  MissionManager::InitializeManagers();
  // The callbacks below copy the tag, since they can be called after this function has returned.
  const std::string tag = "[" + aStart.tag + "] ";
  GorsanLinks::failMission = [tag] { Debug::Log(tag + "The hero is dead; Backspace starts again"); };
  GorsanLinks::fade = [tag](const std::string& name) { Debug::Log(tag + "Fade " + name); };
  VehicleLinks::fade = GorsanLinks::fade;
  VehicleLinks::processTarget = [tag](const std::string& name, int score) {
    Debug::Log(tag + "Destroyed " + name + " for " + std::to_string(score));
  };

  // The spawn name must match the one given to Build, or Find has no such object to return.
  CharacterManager::AddCharacter("Gorsan", CONTROLLER::User, GameObject::Find(aStart.spawn));
  Gorsan* hero = Scripts::gorsan.get();
  // By now the time, grid and links are already replaced, so EndScene is still due after a null
  // return.
  if (!hero) {
    Debug::LogError(tag + "The hero could not be built");
    return nullptr;
  }
  CameraManager::UpdateSettings("Gorsan", hero->gameObject());
  if (aStart.weapon) hero->AddWeapon(*aStart.weapon);
  hero->AllowInput(true);
  CameraManager::AllowInput(true);
  return hero;
}

void EndScene() {
  // The scene's stand-ins give way to the game's links.
  WireSubsystems();
  TrafficGrid::Reset();
  Time::timeScale = 1.0f;
  Time::fixedDeltaTime = Gorsan::NormalFixedStep;
}

Vehicle* Place(const std::string& aType, VEHICLE_CONTROLLER aController, Vector3 aAt, float aYaw) {
  SpawnData spawn;
  spawn.position = aAt;
  spawn.rotation = Quat::Euler(0.0f, aYaw, 0.0f);
  Vehicle* v = VehicleManager::AddVehicle(aType, aController, spawn);
  // A null from AddVehicle goes back to the caller, who has to check before using it.
  if (v) v->SetVehicleActive(true);
  return v;
}

}  // namespace content::street
