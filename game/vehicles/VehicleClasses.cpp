#include "game/vehicles/VehicleClasses.h"

#include "engine/core/Component.h"
#include "game/data/TypeRegistry.h"
#include "game/vehicles/VehicleInputController.h"
#include "game/vehicles/cars/Car.h"
#include "game/vehicles/cars/CarAIController.h"
#include "game/vehicles/cars/CarUserController.h"
#include "game/vehicles/tanks/Tank.h"
#include "game/vehicles/tanks/TankAIController.h"
#include "game/vehicles/tanks/TankUserController.h"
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
  R::Register<Component, Tank>("Tank");
  R::Register<Component, MammothTank>("MammothTank");
  R::Register<Component, TankAIController>("TankAIController");
  R::Register<Component, TankUserController>("TankUserController");
  R::Register<Component, MammothTankAIController>("MammothTankAIController");
  R::Register<Component, MammothTankUserController>("MammothTankUserController");
}

}  // namespace gorsan
