/*
 * Switches the controller off before handing it over for destruction.
 */
#include "game/vehicles/VehicleInputController.h"

#include "engine/core/World.h"

namespace gorsan {

void VehicleInputController::Destroy() {
  set_enabled(false);
  engine::Destroy(this);
}

}  // namespace gorsan
