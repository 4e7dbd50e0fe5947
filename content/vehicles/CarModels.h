#pragma once
// The procedural road vehicles: one object template per "Vehicles" prefab name, each a body with
// its wheels (that roll and steer), head and tail lights, and a smoke anchor over the engine.
#include <string>
#include <vector>

namespace content {

// "TrafficSportsCar", "TrafficSchoolBus", ...
const std::vector<std::string>& CarModelNames();
// Registers "Prefabs/Vehicles/<name>_Prefab" for every model.
void RegisterCarModels();

}  // namespace content
