#pragma once
// The looks of damaged, burning and drifting vehicles, and the materials of skid marks and
// wrecks.
namespace content {
// "Effects/VehicleSmoke_Prefab", "Effects/VehicleFire_Prefab", "Effects/CarDriftSmoke_Prefab",
// "Effects/Skidmarks_Material", "Effects/Debris_Material" and the "ObjectPhysics_Material".
void RegisterVehicleEffects();
}  // namespace content
