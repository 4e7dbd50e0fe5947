#pragma once

namespace content {
// "Prefabs/Vehicles/Helicopter_Prefab" and "Prefabs/Vehicles/Apache_Prefab".
void RegisterHelicopterModels();
}  // namespace content
