#pragma once

namespace content {
// "Prefabs/Vehicles/Turret_Prefab" and "Prefabs/Vehicles/MissileTurret_Prefab".
void RegisterTurretModels();
}  // namespace content
