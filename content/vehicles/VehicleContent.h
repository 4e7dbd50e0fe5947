#pragma once
namespace content {
// The vehicle models, their effects and materials.
void RegisterVehicleContent();
}  // namespace content
