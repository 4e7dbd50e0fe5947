#pragma once

namespace content {
// "Prefabs/Vehicles/Tank_Prefab", "Prefabs/Vehicles/MammothTank_Prefab" and their track
// materials "Vehicles/TankTrack_Material" and "Vehicles/MammothTankTrack_Material".
void RegisterTankModels();
}  // namespace content
