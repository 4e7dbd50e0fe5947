/*
 * Binds the class names used in vehicle data to the C++ components that carry them out.
 * VehicleManager::AddVehicleComponent asks TypeRegistry for a vehicle class by such a name, so the
 * strings here are part of the data format and must match it letter for letter. A name with no
 * entry gives no component; the manager then logs a warning and adds no vehicle.
 */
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
#include "game/vehicles/helicopters/Helicopter.h"
#include "game/vehicles/helicopters/HelicopterAIController.h"
#include "game/vehicles/helicopters/HelicopterUserController.h"
#include "game/vehicles/jet/F22.h"
#include "game/vehicles/jet/F22AIController.h"
#include "game/vehicles/jet/F22UserController.h"

namespace gorsan {

// Must run before the first vehicle is added, because the lookup by name happens at that moment.
void RegisterVehicleClasses() {
  using engine::Component;
  using R = TypeRegistry;
  // Every record whose type is Car is created under this one name, whatever its own key in
  // "Vehicles" is.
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
  // Vehicles other than cars are looked up by their key in "Vehicles": the entry "Tank" needs the
  // name "Tank" here, and "MammothTank" needs its own line.
  R::Register<Component, Tank>("Tank");
  R::Register<Component, MammothTank>("MammothTank");
  R::Register<Component, TankAIController>("TankAIController");
  R::Register<Component, TankUserController>("TankUserController");
  R::Register<Component, MammothTankAIController>("MammothTankAIController");
  R::Register<Component, MammothTankUserController>("MammothTankUserController");
  R::Register<Component, Helicopter>("Helicopter");
  R::Register<Component, Apache>("Apache");
  // The heavy gunship flies and fights as the attack helicopter.
  R::Register<Component, Apache>("Hind");
  R::Register<Component, HelicopterAIController>("HelicopterAIController");
  R::Register<Component, HelicopterUserController>("HelicopterUserController");
  R::Register<Component, ApacheAIController>("ApacheAIController");
  R::Register<Component, ApacheUserController>("ApacheUserController");
  R::Register<Component, F22>("F22");
  R::Register<Component, F22AIController>("F22AIController");
  R::Register<Component, F22UserController>("F22UserController");
}

}  // namespace gorsan
