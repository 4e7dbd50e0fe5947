#pragma once
// What each of the thirty missions brings into the city: its spawners, placed units and traffic,
// red barrels and its hidden package, in the group "Mission/Mission<n>".
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class World;
}

namespace content {

struct PlacedThing {
  std::string name;  // a spawner name, or a vehicle type
  engine::Vector3 position;
  float yaw = 0.0f;  // degrees; 0 faces north (+z)
};

struct MissionGroup {
  int mission = 0;
  std::vector<PlacedThing> spawners;
  std::vector<PlacedThing> units;    // placed vehicles with their AI
  std::vector<PlacedThing> traffic;  // placed vehicles without a driver
  std::vector<engine::Vector3> redBarrels;
  engine::Vector3 hiddenPackage{0.0f};
  // Vehicles parked for the hero in this mission only ("Mission<n>/PlayerUnits").
  std::vector<PlacedThing> parked;
};

// The content of every mission, by mission number (index 0 is mission 1).
const std::vector<MissionGroup>& MissionGroups();
// The vehicles parked for the hero in every mission ("PlayerUnitsMain"): tanks outside the
// military base's gate and emplacements just inside it.
const std::vector<PlacedThing>& PlayerUnits();

// Call after the city's mission groups exist.
void BuildMissionGroups(engine::World& world);

}  // namespace content
