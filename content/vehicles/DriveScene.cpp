#include "content/vehicles/DriveScene.h"

#include <string>

#include "content/city/CityLayout.h"
#include "content/vehicles/StreetScene.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/characters/Gorsan.h"
#include "game/data/Scripts.h"
#include "game/services/AudioManager.h"
#include "game/vehicles/traffic/Traffic.h"

namespace content {

using namespace engine;
using namespace city;
using namespace gorsan;

namespace {
// The sports car a few steps ahead of the hero at the kerb.
const Vector3 kHeroAt = street::MainStreetStart;
const Vector3 kCarAt{StreetLine(3) + 2.6f, 0.05f, StreetLine(1) + 27.5f};
}  // namespace

namespace {
void BuildDrive(World& world, int trafficCars) {
  // Turned so the hero faces up the street.
  street::Build(world, "DriveSpawn", kHeroAt, 90.0f);
  world.CreateObject("Drive")->AddComponent<DriveDirector>()->trafficCars = trafficCars;
  Debug::Log("[Drive] Scene built");
}
}  // namespace

void BuildDriveScene(World& world) { BuildDrive(world, 20); }
void BuildQuietDriveScene(World& world) { BuildDrive(world, 0); }

void DriveDirector::Start() {
  if (!street::StartScene({"Drive", "DriveSpawn", true, WEAPONS::AK47})) return;
  street::Place("TrafficSportsCar", gorsan::VEHICLE_CONTROLLER::Empty, kCarAt);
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

void DriveDirector::OnDestroy() { street::EndScene(); }

}  // namespace content
