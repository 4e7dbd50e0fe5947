#pragma once
// What the vehicle try-out scenes share: the city with the hero's spawn point, and at their
// start the managers set up like a mission, stand-ins that log under the scene's tag for the
// links a mission would fill, and the hero built and followed by the camera.
#include <optional>
#include <string>

#include "content/city/CityLayout.h"
#include "engine/math/Math.h"
#include "game/combat/weapons/WeaponTypes.h"
#include "game/vehicles/VehicleTypes.h"

namespace engine {
class World;
}
namespace gorsan {
class Gorsan;
class Vehicle;
}  // namespace gorsan

namespace content::street {

// On the main street, heading north: where the car and the tank try-outs start the hero.
inline const engine::Vector3 MainStreetStart{city::StreetLine(3) + 3.0f, 0.1f, city::StreetLine(1) + 20.0f};

// The city and the hero's spawn point aSpawn at aAt, turned by aYaw (the hero turns a quarter
// left when he is built).
void Build(engine::World& world, const char* aSpawn, engine::Vector3 aAt, float aYaw);

struct Start {
  std::string tag;  // "Drive": the log lines read "[Drive] ..."
  const char* spawn = "";
  bool trafficGrid = true;  // the cars' street grid
  std::optional<gorsan::WEAPONS> weapon;
};
// The hero, ready to play; null (logged) when he could not be built.
gorsan::Gorsan* StartScene(const Start& aStart);
// The game's links back in place of the stand-ins, the time as the game keeps it.
void EndScene();

// A vehicle at aAt heading aYaw, switched on.
gorsan::Vehicle* Place(const std::string& aType, gorsan::VEHICLE_CONTROLLER aController, engine::Vector3 aAt,
                       float aYaw = 0.0f);

}  // namespace content::street
