#include "game/vehicles/VehicleClasses.h"

#include "engine/core/Component.h"
#include "game/data/TypeRegistry.h"
#include "game/vehicles/VehicleInputController.h"
#include "game/vehicles/cars/Car.h"
#include "game/vehicles/cars/CarAIController.h"
#include "game/vehicles/cars/CarUserController.h"
#include "game/vehicles/turrets/Turret.h"
#include "game/vehicles/turrets/TurretControllers.h"

namespace gorsan {

void RegisterVehicleClasses() {
  using engine::Component;
  using R = TypeRegistry;
  R::Register<Component, Car>("Car");
  R::Register<Component, EmptyVehicleController>("EmptyVehicleController");
  R::Register<Component, CarUserController>("CarUserController");
  R::Register<Component, CarAIController>("CarAIController");
  R::Register<Component, Turret>("Turret");
  R::Register<Component, MissileTurret>("MissileTurret");
  R::Register<Component, TurretAIController>("TurretAIController");
  R::Register<Component, TurretUserController>("TurretUserController");
  R::Register<Component, MissileTurretAIController>("MissileTurretAIController");
  R::Register<Component, MissileTurretUserController>("MissileTurretUserController");
}

}  // namespace gorsan
