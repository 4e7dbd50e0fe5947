#include "content/vehicles/AirScene.h"

#include <cmath>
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
#include "game/startup/SubsystemWiring.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleLinks.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/traffic/TrafficGrid.h"

namespace content {

using namespace engine;
using namespace city;
using namespace gorsan;

namespace {

// The base's helipad and apron (the base is centred on the fifth street line, z -260).
const Vector3 kHelipad{StreetLine(5) + 40.0f, 0.15f, -240.0f};
const Vector3 kHeroOnPad{StreetLine(5) + 28.0f, 0.2f, -240.0f};
const Vector3 kApacheAt{StreetLine(5) + 30.0f, 0.15f, -226.0f};
const Vector3 kJetAt{StreetLine(5) + 10.0f, 0.15f, -285.0f};
// Parked behind the hero on the pad, nose north.
const Vector3 kParkedJetAt{StreetLine(5) + 15.0f, 0.15f, -240.0f};
// The middle of the quay, facing the water.
const Vector3 kHeroOnQuay{0.0f, 0.2f, 185.0f};

void Build(World& world, bool airStrike) {
  if (!Data::Shared) GameDataTexts::Load();
  if (!Scripts::audioManager) Scripts::Initialize();
  BuildCity(world);
  GameObject* spawn = world.CreateObject("AirSpawn");
  // The hero turns a quarter left when he is built: on the quay he faces north, on the pad east
  // towards the helicopter.
  spawn->transform()->SetPositionAndRotation(airStrike ? kHeroOnQuay : kHeroOnPad,
                                             Quat::Euler(0.0f, airStrike ? 90.0f : 180.0f, 0.0f));
  world.CreateObject("Air")->AddComponent<AirDirector>()->airStrike = airStrike;
  Debug::Log(std::string("[Air] Scene built: ") + (airStrike ? "AirStrike" : "Flight"));
}

Vehicle* Place(const std::string& type, VEHICLE_CONTROLLER controller, Vector3 at, float yaw) {
  SpawnData spawn;
  spawn.position = at;
  spawn.rotation = Quat::Euler(0.0f, yaw, 0.0f);
  Vehicle* v = VehicleManager::AddVehicle(type, controller, spawn);
  if (v) v->SetVehicleActive(true);
  return v;
}

}  // namespace

void BuildFlightScene(World& world) { Build(world, false); }
void BuildAirStrikeScene(World& world) { Build(world, true); }

void RegisterAirScenes(World& world) {
  world.RegisterScene("Flight", 30, BuildFlightScene);
  world.RegisterScene("AirStrike", 31, BuildAirStrikeScene);
}

void AirDirector::Start() {
  Time::timeScale = 1.0f;
  Time::fixedDeltaTime = Gorsan::NormalFixedStep;
  Data::pause = false;
  TrafficGrid::Set(CityTrafficGrid());
  CameraManager::Initialize();
  CameraManager::AddCamera();
  MissionManager::InitializeManagers();
  GorsanLinks::failMission = [] { Debug::Log("[Air] The hero is dead; Backspace starts again"); };
  VehicleLinks::processTarget = [](const std::string& name, int score) {
    Debug::Log("[Air] Destroyed " + name + " for " + std::to_string(score));
  };

  CharacterManager::AddCharacter("Gorsan", CONTROLLER::User, GameObject::Find("AirSpawn"));
  Gorsan* hero = Scripts::gorsan.get();
  if (!hero) {
    Debug::LogError("[Air] The hero could not be built");
    return;
  }
  CameraManager::UpdateSettings("Gorsan", hero->gameObject());
  hero->AddWeapon(WEAPONS::Rpg);
  hero->AllowInput(true);
  CameraManager::AllowInput(true);

  if (airStrike) {
    // Heading north up the base's street, towards the harbour.
    Place("F22", VEHICLE_CONTROLLER::AI, kJetAt, 0.0f);
  } else {
    Place("Helicopter", VEHICLE_CONTROLLER::Empty, kHelipad, 270.0f);
    Place("Apache", VEHICLE_CONTROLLER::Empty, kApacheAt, 270.0f);
    Place("F22", VEHICLE_CONTROLLER::Empty, kParkedJetAt, 0.0f);
  }
  Debug::Log("[Air] Ready");
}

void AirDirector::Update() {
  if (Scripts::audioManager) Scripts::audioManager->Update();
  if (Input::GetKeyDown(KeyCode::Backspace)) {
    World::Current()->LoadScene(airStrike ? "AirStrike" : "Flight");
    return;
  }
  // The flight's progress, every five seconds: where the hero's aircraft is and how high.
  const Gorsan* hero = Scripts::gorsan.get();
  const int report = int(Time::time / 5.0f);
  if (!hero || report == lastReport_) return;
  lastReport_ = report;
  const GameObject* ridden = hero->vehicleData.isInVehicle ? hero->vehicleData.vehicle.get() : nullptr;
  const Vector3 p = ridden ? ridden->transform()->position() : hero->transform()->position();
  Debug::Log(std::string("[Air] ") + (ridden ? "Flying" : "On foot") + " at " + std::to_string(int(std::lround(p.x))) +
             ", " + std::to_string(int(std::lround(p.z))) + ", height " + std::to_string(int(std::lround(p.y))));
}

void AirDirector::OnDestroy() {
  // The scene's stand-ins give way to the game's links.
  WireSubsystems();
  TrafficGrid::Reset();
  Time::timeScale = 1.0f;
  Time::fixedDeltaTime = Gorsan::NormalFixedStep;
}

}  // namespace content
