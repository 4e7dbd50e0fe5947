#include "content/vehicles/TankRangeScene.h"

#include <string>

#include "content/city/City.h"
#include "content/city/CityLayout.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/camera/CameraManager.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/Gorsan.h"
#include "game/characters/GorsanLinks.h"
#include "game/data/Data.h"
#include "game/data/GameDataTexts.h"
#include "game/data/Scripts.h"
#include "game/missions/MissionManager.h"
#include "game/services/AudioManager.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleLinks.h"
#include "game/vehicles/VehicleManager.h"

namespace content {

using namespace engine;
using namespace city;
using namespace gorsan;

namespace {
// On the main street heading north, the tank a few steps ahead, the emplacement 50 m beyond it.
const Vector3 kHeroAt{StreetLine(3) + 3.0f, 0.1f, StreetLine(1) + 20.0f};
const Vector3 kTankAt{StreetLine(3) + 2.5f, 0.1f, StreetLine(1) + 30.0f};
const Vector3 kTurretAt{StreetLine(3) + 2.5f, 0.1f, StreetLine(1) + 80.0f};

gorsan::Vehicle* Place(const std::string& type, VEHICLE_CONTROLLER controller, Vector3 at) {
  SpawnData spawn;
  spawn.position = at;
  spawn.rotation = Quat::identity;
  gorsan::Vehicle* v = VehicleManager::AddVehicle(type, controller, spawn);
  if (v) v->SetVehicleActive(true);
  return v;
}
}  // namespace

void BuildTankRangeScene(World& world) {
  if (!Data::Shared) GameDataTexts::Load();
  if (!Scripts::audioManager) Scripts::Initialize();
  BuildCity(world);
  GameObject* spawn = world.CreateObject("TankRangeSpawn");
  // The hero turns a quarter left when he is built, so this faces him up the street.
  spawn->transform()->SetPositionAndRotation(kHeroAt, Quat::Euler(Vector3(0.0f, 90.0f, 0.0f)));
  world.CreateObject("TankRange")->AddComponent<TankRangeDirector>();
  Debug::Log("[TankRange] Scene built");
}

void TankRangeDirector::Start() {
  Time::timeScale = 1.0f;
  Time::fixedDeltaTime = Gorsan::NormalFixedStep;
  Data::pause = false;
  CameraManager::Initialize();
  CameraManager::AddCamera();
  MissionManager::InitializeManagers();
  GorsanLinks::failMission = [] { Debug::Log("[TankRange] The hero is dead; Backspace starts again"); };
  GorsanLinks::fade = [](const std::string& name) { Debug::Log("[TankRange] Fade " + name); };
  gorsan::VehicleLinks::fade = GorsanLinks::fade;
  gorsan::VehicleLinks::processTarget = [](const std::string& name, int score) {
    Debug::Log("[TankRange] Destroyed " + name + " for " + std::to_string(score));
  };

  CharacterManager::AddCharacter("Gorsan", CONTROLLER::User, GameObject::Find("TankRangeSpawn"));
  Gorsan* hero = Scripts::gorsan.get();
  if (!hero) {
    Debug::LogError("[TankRange] The hero could not be built");
    return;
  }
  CameraManager::UpdateSettings("Gorsan", hero->gameObject());
  hero->AllowInput(true);
  CameraManager::AllowInput(true);
  const bool tank = Place("Tank", VEHICLE_CONTROLLER::Empty, kTankAt) != nullptr;
  const bool turret = Place("Turret", VEHICLE_CONTROLLER::AI, kTurretAt) != nullptr;
  Debug::Log(std::string("[TankRange] Ready: ") + (tank ? "a tank" : "no tank") + ", " +
             (turret ? "a turret" : "no turret") + " up the street");
}

void TankRangeDirector::Update() {
  if (Scripts::audioManager) Scripts::audioManager->Update();
  if (Input::GetKeyDown(KeyCode::Backspace)) World::Current()->LoadScene("TankRange");
}

void TankRangeDirector::OnDestroy() {
  GorsanLinks::Reset();
  gorsan::VehicleLinks::Reset();
  Time::timeScale = 1.0f;
  Time::fixedDeltaTime = Gorsan::NormalFixedStep;
}

}  // namespace content
