#pragma once

namespace content {
// "Prefabs/Vehicles/F22_Prefab" and its engine trail "Prefabs/Effects/F22Trail_Prefab".
void RegisterJetModel();
}  // namespace content
