#pragma once
// Connects the hero to the vehicles: his closest-vehicle check, entering, and the generator.
namespace gorsan {
void WireVehicleLinks();
}
