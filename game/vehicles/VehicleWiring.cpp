/*
 * Points four GorsanLinks slots at lambdas that call VehicleManager and Vehicle, so code using a
 * slot reaches vehicles without naming those classes. A null hero has no closest vehicle; a null
 * vehicle is named "Vehicle" and cannot be entered.
 */
#include "game/vehicles/VehicleWiring.h"

#include "engine/core/Transform.h"
#include "game/characters/GorsanLinks.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleManager.h"

namespace gorsan {

using namespace engine;

void WireVehicleLinks() {
  GorsanLinks::closestVehicle = [](GameObject* hero) -> GameObject* {
    return hero ? VehicleManager::GetClosestVehicle(hero->transform()->position()) : nullptr;
  };
  GorsanLinks::vehicleType = [](GameObject* vehicle) -> std::string {
    const Vehicle* v = vehicle ? vehicle->GetComponent<Vehicle>() : nullptr;
    return v ? v->ClassName() : std::string("Vehicle");
  };
  GorsanLinks::enterVehicle = [](GameObject* vehicle, GameObject* hero) {
    Vehicle* v = vehicle ? vehicle->GetComponent<Vehicle>() : nullptr;
    return v && !v->vehicleData.destroyed && v->EnterVehicle(VEHICLE_CONTROLLER::User, hero);
  };
  GorsanLinks::buildGeneratorVehicle = [](int index, const SpawnData& at) {
    const auto& list = VehicleManager::generatorVehicles;
    // The list is looked up on each call, so the index is checked against its current size; with
    // three entries, -1 and 3 build nothing.
    if (index < 0 || index >= int(list.size())) return;
    if (Vehicle* v = VehicleManager::AddVehicle(list[size_t(index)], VEHICLE_CONTROLLER::Empty, at))
      v->SetVehicleActive(true);
  };
}

}  // namespace gorsan
