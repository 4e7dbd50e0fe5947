#include "game/startup/GameTypes.h"

#include "game/characters/EnemyTypes.h"
#include "game/characters/GorsanTypes.h"
#include "game/combat/CombatTypes.h"
#include "game/vehicles/VehicleClasses.h"

namespace gorsan {

void GameTypes::RegisterAll() {
  static bool done = false;
  if (done) return;
  done = true;
  // Subsystems add their Register...Types() calls here as they arrive.
  RegisterCombatTypes();
  RegisterHeroTypes();
  gorsan::RegisterEnemyTypes();
  gorsan::RegisterVehicleTypes();
}

}  // namespace gorsan
