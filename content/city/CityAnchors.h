#pragma once
// What the game finds by name in the city: the sun, the sky dome and sky camera, the camera
// anchors of the menus and cinematic shots, the hero's spawn point and the mission groups.
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace content::city {

// Every "..._Dummy" camera anchor the interface asks for.
const std::vector<std::string>& CameraAnchorNames();

void BuildSunAndSky(engine::World& world);
void BuildCameraAnchors(engine::World& world);
void BuildSpawnAndMissionGroups(engine::World& world);

}  // namespace content::city
