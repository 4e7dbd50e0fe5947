#pragma once
// The boss fights' level markers: per boss mission a group "BossMission<n>/BossDummies/Stage<k>"
// of waypoints whose names tell the boss what to do there, and the trigger that wakes the boss.
#include <vector>

namespace engine {
class World;
}

namespace content::city {

// Missions that end with a boss, in the order their arenas are built.
const std::vector<int>& BossMissions();

// Call after the mission groups exist: each mission's wake-up trigger lives in its own group.
void BuildBossMarkers(engine::World& world);

}  // namespace content::city
