#include "game/vehicles/VehicleClasses.h"

#include "engine/core/Component.h"
#include "game/data/TypeRegistry.h"
#include "game/vehicles/VehicleInputController.h"
#include "game/vehicles/cars/Car.h"
#include "game/vehicles/cars/CarAIController.h"
#include "game/vehicles/cars/CarUserController.h"

namespace gorsan {

void RegisterVehicleClasses() {
  using engine::Component;
  using R = TypeRegistry;
  R::Register<Component, Car>("Car");
  R::Register<Component, EmptyVehicleController>("EmptyVehicleController");
  R::Register<Component, CarUserController>("CarUserController");
  R::Register<Component, CarAIController>("CarAIController");
}

}  // namespace gorsan
