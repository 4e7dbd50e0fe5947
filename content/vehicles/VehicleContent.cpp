#include "content/vehicles/VehicleContent.h"

#include "content/vehicles/CarModels.h"
#include "content/vehicles/VehicleEffects.h"

namespace content {

void RegisterVehicleContent() {
  RegisterCarModels();
  RegisterVehicleEffects();
}

}  // namespace content
