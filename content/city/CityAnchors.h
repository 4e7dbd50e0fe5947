#pragma once
// What the game finds by name in the city: the sun, the sky dome and sky camera, the camera
// anchors of the menus and cinematic shots, the hero's spawn point and the mission groups.
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class World;
}

namespace content::city {

// Every "..._Dummy" camera anchor the interface asks for.
const std::vector<std::string>& CameraAnchorNames();

void BuildSunAndSky(engine::World& world);
void BuildCameraAnchors(engine::World& world);
void BuildSpawnAndMissionGroups(engine::World& world);
// Where a mission whose spawnLocation is `location` starts the hero ("GorsanSpawn" + it); false
// for a place the city does not have.
bool SpawnPointOf(const std::string& location, engine::Vector3& position);

}  // namespace content::city
