#include "content/vehicles/DriveScene.h"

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
#include "game/missions/MissionManager.h"
#include "game/services/AudioManager.h"
#include "game/data/Data.h"
#include "game/data/GameDataTexts.h"
#include "game/data/Scripts.h"
#include "game/startup/SubsystemWiring.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleLinks.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/traffic/Traffic.h"
#include "game/vehicles/traffic/TrafficGrid.h"

namespace content {

using namespace engine;
using namespace city;
using namespace gorsan;

namespace {
// On the main street, heading north, with the sports car a few steps ahead at the kerb.
const Vector3 kHeroAt{StreetLine(3) + 3.0f, 0.1f, StreetLine(1) + 20.0f};
const Vector3 kCarAt{StreetLine(3) + 2.6f, 0.05f, StreetLine(1) + 27.5f};
}  // namespace

namespace {
void BuildDrive(World& world, int trafficCars) {
  if (!Data::Shared) GameDataTexts::Load();
  if (!Scripts::audioManager) Scripts::Initialize();
  BuildCity(world);
  GameObject* spawn = world.CreateObject("DriveSpawn");
  // The hero turns a quarter left when he is built, so this faces him up the street.
  spawn->transform()->SetPositionAndRotation(kHeroAt, Quat::Euler(Vector3(0.0f, 90.0f, 0.0f)));
  world.CreateObject("Drive")->AddComponent<DriveDirector>()->trafficCars = trafficCars;
  Debug::Log("[Drive] Scene built");
}
}  // namespace

void BuildDriveScene(World& world) { BuildDrive(world, 20); }
void BuildQuietDriveScene(World& world) { BuildDrive(world, 0); }

void DriveDirector::Start() {
  Time::timeScale = 1.0f;
  Time::fixedDeltaTime = Gorsan::NormalFixedStep;
  Data::pause = false;
  TrafficGrid::Set(CityTrafficGrid());

  CameraManager::Initialize();
  CameraManager::AddCamera();
  MissionManager::InitializeManagers();
  GorsanLinks::failMission = [] { Debug::Log("[Drive] The hero is dead; Backspace starts again"); };
  GorsanLinks::fade = [](const std::string& name) { Debug::Log("[Drive] Fade " + name); };
  gorsan::VehicleLinks::fade = GorsanLinks::fade;
  gorsan::VehicleLinks::processTarget = [](const std::string& name, int score) {
    Debug::Log("[Drive] Destroyed " + name + " for " + std::to_string(score));
  };

  CharacterManager::AddCharacter("Gorsan", CONTROLLER::User, GameObject::Find("DriveSpawn"));
  Gorsan* hero = Scripts::gorsan.get();
  if (!hero) {
    Debug::LogError("[Drive] The hero could not be built");
    return;
  }
  CameraManager::UpdateSettings("Gorsan", hero->gameObject());
  hero->AddWeapon(WEAPONS::AK47);
  hero->AllowInput(true);
  CameraManager::AllowInput(true);

  SpawnData at;
  at.position = kCarAt;
  at.rotation = Quat::identity;
  if (gorsan::Vehicle* car = gorsan::VehicleManager::AddVehicle("TrafficSportsCar", gorsan::VEHICLE_CONTROLLER::Empty, at))
    car->SetVehicleActive(true);
  const int traffic = gorsan::Traffic::AddTraffic(trafficCars, 17u, kHeroAt, 260.0f);

  // The block to the east of the start, driven clockwise from its north-west corner.
  corners_ = {{StreetLine(3), 0, StreetLine(2)}, {StreetLine(4), 0, StreetLine(2)},
              {StreetLine(4), 0, StreetLine(1)}, {StreetLine(3), 0, StreetLine(1)}};
  Debug::Log("[Drive] Ready: " + std::to_string(traffic) + " traffic cars");
}

void DriveDirector::Update() {
  if (Scripts::audioManager) Scripts::audioManager->Update();
  if (Input::GetKeyDown(KeyCode::Backspace)) {
    World::Current()->LoadScene(trafficCars > 0 ? "Drive" : "DriveQuiet");
    return;
  }
  const Gorsan* hero = Scripts::gorsan.get();
  if (!hero || !hero->vehicleData.isInVehicle || corners_.empty()) return;
  const GameObject* car = hero->vehicleData.vehicle.get();
  if (!car) return;
  Vector3 p = car->transform()->position();
  p.y = 0.0f;
  if (Vec3::Distance(p, corners_[size_t(nextCorner_)]) > 20.0f) return;
  // Back at the first corner after the other three: round the block once.
  if (nextCorner_ == 0 && cornersPassed_ == int(corners_.size())) {
    Debug::Log("[Drive] Lap " + std::to_string(++laps_) + " of the block");
    cornersPassed_ = 0;
  }
  Debug::Log("[Drive] Corner " + std::to_string(nextCorner_ + 1));
  ++cornersPassed_;
  nextCorner_ = (nextCorner_ + 1) % int(corners_.size());
}

void DriveDirector::OnDestroy() {
  // The scene's stand-ins give way to the game's links.
  gorsan::WireSubsystems();
  gorsan::TrafficGrid::Reset();
  Time::timeScale = 1.0f;
  Time::fixedDeltaTime = Gorsan::NormalFixedStep;
}

}  // namespace content
