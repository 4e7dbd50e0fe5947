#pragma once
namespace gorsan {

// Registers the vehicle classes and their controllers by name ("Car", "CarUserController",
// "CarAIController", "EmptyVehicleController").
void RegisterVehicleClasses();

}  // namespace gorsan
