/*
 * Gathers the registration of the vehicle models and their effects behind one call, so a caller
 * need not know the separate model sources.
 */
#include "content/vehicles/VehicleContent.h"

#include "content/vehicles/CarModels.h"
#include "content/vehicles/TankModels.h"
#include "content/vehicles/HelicopterModels.h"
#include "content/vehicles/JetModel.h"
#include "content/vehicles/TurretModels.h"
#include "content/vehicles/VehicleEffects.h"

namespace content {

void RegisterVehicleContent() {
  RegisterCarModels();
  RegisterTurretModels();
  RegisterTankModels();
  RegisterHelicopterModels();
  RegisterJetModel();
  RegisterVehicleEffects();
}

}  // namespace content
