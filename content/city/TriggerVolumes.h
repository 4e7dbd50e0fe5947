#pragma once
// The cinematic trigger volumes under "TriggerVolumes": each object is named after the shot it
// asks the interface for, whose camera anchor is that name + "Camera_Dummy".
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace content::city {

const std::vector<std::string>& TriggerVolumeNames();

// Call after the camera anchors exist: the downtown shot adds its own anchor to them.
void BuildTriggerVolumes(engine::World& world);

}  // namespace content::city
