/*
 * Chooses lane spots on the street grid and puts vehicles on them. Place does the choosing and
 * creates nothing; AddTraffic turns its result into running AI vehicles, while FillGroup only
 * hangs scene objects under a group. RegisterMissionVehicles uses the second way for an empty
 * traffic group and then registers the group's children, so filling has to come before
 * registering. The same seed, grid, centre and radius give the same choice.
 */
#include "game/vehicles/traffic/Traffic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/data/Loader.h"
#include "game/data/SpawnData.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/traffic/TrafficGrid.h"

namespace gorsan {

using namespace engine;

namespace {
// A xorshift generator: the sequence depends only on the start value, and a state of zero would
// yield nothing but zeros.
struct Rng {
  uint32_t s;
  uint32_t Next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
};
}  // namespace

const std::vector<std::string>& Traffic::Types() {
  // Repeated names act as weights: the sedan stands twice among 15 entries, so it is drawn about 2
  // times in 15. Changing the order or length changes what an existing seed produces.
  static const std::vector<std::string> types = {
      "TrafficSedan", "TrafficHatchback", "TrafficTaxi",  "TrafficSedan",         "TrafficVan",
      "TrafficTaxi",  "TrafficSportsCar", "TrafficPolice", "TrafficDeliveryTruck", "TrafficHatchback",
      "TrafficBus",   "TrafficSchoolBus", "TrafficTruck", "TrafficTruckTrailer",  "TrafficTruckGasTrailer"};
  return types;
}

std::vector<TrafficPlacement> Traffic::Place(int count, uint32_t seed, Vector3 around, float radius) {
  std::vector<TrafficPlacement> out;
  const TrafficGrid& grid = TrafficGrid::Current();
  if (!grid.valid || count <= 0) return out;
  // Every lane spot: per street, per block between two crossings, both directions, two slots far
  // enough apart for a truck with its trailer.
  std::vector<TrafficPlacement> spots;
  // With 5 streets this visits 2 * 5 * 4 * 2 * 2 = 160 spots before the radius test.
  for (int axis = 0; axis < 2; ++axis)
    for (int street = 0; street < grid.streets; ++street)
      for (int block = 0; block + 1 < grid.streets; ++block)
        for (int dir = 0; dir < 2; ++dir)
          for (int slot = 0; slot < 2; ++slot) {
            const int heading = axis == 0 ? (dir == 0 ? 0 : 2) : (dir == 0 ? 1 : 3);
            // The slots lie at 0.33 and 0.67 of a block: with a pitch of 60 that is 19.8 and 40.2
            // from its start, 20.4 apart and clear of both crossings.
            const float along = grid.Street(block) + grid.pitch * (0.33f + 0.34f * float(slot));
            const Vector3 d = TrafficHeading::Direction(heading);
            const Vector3 right = TrafficHeading::Direction(TrafficHeading::Right(heading));
            Vector3 p = axis == 0 ? Vector3(grid.Street(street), 0.0f, along) : Vector3(along, 0.0f, grid.Street(street));
            // The shift is to the right of the heading, so the two directions of a street end up
            // on opposite sides.
            p += right * grid.laneOffset;
            // Both points are taken at height 0, so the height of the centre does not shrink the
            // circle.
            if (Vec3::Distance(p, Vector3(around.x, 0.0f, around.z)) > radius) continue;
            TrafficPlacement t;
            t.position = p + Vector3(0.0f, 0.05f, 0.0f);
            t.rotation = Quat::LookRotation(d);
            spots.push_back(t);
          }
  // The added 7 gives seed 0 a start value other than zero.
  Rng rng{seed * 2654435761u + 7u};
  // A Fisher-Yates shuffle from the end. Without it the first spots taken would all lie on the
  // first streets; and since each spot stays in the list once, no two vehicles share one.
  for (size_t i = spots.size(); i > 1; --i) std::swap(spots[i - 1], spots[rng.Next() % i]);
  const auto& types = Types();
  for (TrafficPlacement& t : spots) {
    if (int(out.size()) >= count) break;
    t.type = types[rng.Next() % types.size()];
    out.push_back(t);
  }
  return out;
}

int Traffic::FillGroup(GameObject* aGroup, int count, uint32_t seed, Vector3 around, float radius) {
  if (!aGroup) return 0;
  int made = 0;
  for (const TrafficPlacement& t : Place(count, seed, around, radius)) {
    VehicleData data;
    // An unknown type or a prefab that fails to load leaves its spot empty, so the result can be
    // below count.
    if (!VehicleManager::GetVehicleData(t.type, data)) continue;
    GameObject* car = Loader::LoadSceneObject("Vehicles/" + data.prefab + "_Prefab");
    if (!car) continue;
    car->name = t.type + "_Prefab";
    car->transform()->SetParent(aGroup->transform(), false);
    // Set after the parenting, so that the pose holds in the world wherever the group itself
    // stands.
    car->transform()->SetPositionAndRotation(t.position, t.rotation);
    ++made;
  }
  return made;
}

void Traffic::RegisterMissionVehicles(GameObject* aHolder, bool aAIControllers) {
  if (!aHolder) return;
  const bool parkedUnits = aHolder->name == "PlayerUnitsMain" || aHolder->name == "PlayerUnits";
  if (aHolder->name == "Traffic") {
    // The city's traffic drives: the level leaves the group empty and it fills here.
    if (aHolder->transform()->childCount() == 0) {
      // Without a spawn object the traffic gathers around the world's origin.
      const GameObject* spawn = GameObject::Find("GorsanSpawn");
      const Vector3 around = spawn ? spawn->transform()->position() : Vector3(0.0f);
      FillGroup(aHolder, MissionTrafficCars, 1u, around, MissionTrafficRadius);
    }
    const size_t before = VehicleManager::vehicles.size();
    VehicleManager::AddVehiclesFromChildren(aHolder, VEHICLE_CONTROLLER::AI);
    Debug::Log("[Traffic] " + std::to_string(VehicleManager::vehicles.size() - before) + " cars on the streets");
    return;
  }
  // The list's size before the call marks where the new entries begin, so the loop below flags
  // only this holder's vehicles as player units.
  const size_t before = VehicleManager::vehicles.size();
  VehicleManager::AddVehiclesFromChildren(aHolder, aAIControllers ? VEHICLE_CONTROLLER::AI : VEHICLE_CONTROLLER::Empty,
                                          !parkedUnits);
  if (!parkedUnits) return;
  for (size_t i = before; i < VehicleManager::vehicles.size(); ++i)
    if (GameObject* go = VehicleManager::vehicles[i].get())
      if (Vehicle* v = go->GetComponent<Vehicle>()) v->playerUnit = true;
}

int Traffic::AddTraffic(int count, uint32_t seed, Vector3 around, float radius) {
  int made = 0;
  for (const TrafficPlacement& t : Place(count, seed, around, radius)) {
    SpawnData at;
    at.position = t.position;
    at.rotation = t.rotation;
    if (Vehicle* v = VehicleManager::AddVehicle(t.type, VEHICLE_CONTROLLER::AI, at)) {
      // The vehicle is switched on here, as no later registering step follows on this path.
      v->SetVehicleActive(true);
      ++made;
    }
  }
  return made;
}

}  // namespace gorsan
