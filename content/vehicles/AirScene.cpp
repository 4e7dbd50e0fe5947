#include "content/vehicles/AirScene.h"

#include <cmath>
#include <string>

#include "content/city/CityLayout.h"
#include "content/vehicles/StreetScene.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/characters/Gorsan.h"
#include "game/data/Scripts.h"
#include "game/services/AudioManager.h"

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
  // On the quay the hero faces north, on the pad east towards the helicopter.
  street::Build(world, "AirSpawn", airStrike ? kHeroOnQuay : kHeroOnPad, airStrike ? 90.0f : 180.0f);
  world.CreateObject("Air")->AddComponent<AirDirector>()->airStrike = airStrike;
  Debug::Log(std::string("[Air] Scene built: ") + (airStrike ? "AirStrike" : "Flight"));
}

}  // namespace

void BuildFlightScene(World& world) { Build(world, false); }
void BuildAirStrikeScene(World& world) { Build(world, true); }

void RegisterAirScenes(World& world) {
  world.RegisterScene("Flight", 30, BuildFlightScene);
  world.RegisterScene("AirStrike", 31, BuildAirStrikeScene);
}

void AirDirector::Start() {
  if (!street::StartScene({"Air", "AirSpawn", true, WEAPONS::Rpg})) return;

  if (airStrike) {
    // Heading north up the base's street, towards the harbour.
    street::Place("F22", VEHICLE_CONTROLLER::AI, kJetAt, 0.0f);
  } else {
    street::Place("Helicopter", VEHICLE_CONTROLLER::Empty, kHelipad, 270.0f);
    street::Place("Apache", VEHICLE_CONTROLLER::Empty, kApacheAt, 270.0f);
    street::Place("F22", VEHICLE_CONTROLLER::Empty, kParkedJetAt, 0.0f);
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

void AirDirector::OnDestroy() { street::EndScene(); }

}  // namespace content
