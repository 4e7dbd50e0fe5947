/*
 * Lays out a street scene and runs it. The build function makes the street and adds one director
 * object, whose Start places the tank and the turret through the shared street helpers. From then
 * on Update drives the audio manager and reloads the scene on Backspace, and OnDestroy closes what
 * StartScene opened.
 */
#include "content/vehicles/TankRangeScene.h"

#include <string>

#include "content/city/CityLayout.h"
#include "content/vehicles/StreetScene.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/data/Scripts.h"
#include "game/services/AudioManager.h"

namespace content {

using namespace engine;
using namespace city;
using namespace gorsan;

namespace {
// The tank a few steps ahead of the hero, the emplacement 50 m beyond it.
const Vector3 kHeroAt = street::MainStreetStart;
const Vector3 kTankAt{StreetLine(3) + 2.5f, 0.1f, StreetLine(1) + 30.0f};
const Vector3 kTurretAt{StreetLine(3) + 2.5f, 0.1f, StreetLine(1) + 80.0f};

}  // namespace

void BuildTankRangeScene(World& world) {
  // Turned so the hero faces up the street.
  street::Build(world, "TankRangeSpawn", kHeroAt, 90.0f);
  world.CreateObject("TankRange")->AddComponent<TankRangeDirector>();
  Debug::Log("[TankRange] Scene built");
}

void TankRangeDirector::Start() {
  // When this returns false nothing is placed and the ready line is not logged.
  if (!street::StartScene({"TankRange", "TankRangeSpawn", false, std::nullopt})) return;
  // A null result does not stop the scene; it only changes the wording of the log line.
  const bool tank = street::Place("Tank", VEHICLE_CONTROLLER::Empty, kTankAt) != nullptr;
  const bool turret = street::Place("Turret", VEHICLE_CONTROLLER::AI, kTurretAt) != nullptr;
  Debug::Log(std::string("[TankRange] Ready: ") + (tank ? "a tank" : "no tank") + ", " +
             (turret ? "a turret" : "no turret") + " up the street");
}

void TankRangeDirector::Update() {
  if (Scripts::audioManager) Scripts::audioManager->Update();
  if (Input::GetKeyDown(KeyCode::Backspace)) World::Current()->LoadScene("TankRange");
}

void TankRangeDirector::OnDestroy() { street::EndScene(); }

}  // namespace content
