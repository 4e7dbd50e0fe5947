#include "game/startup/GameTypes.h"

#include "game/characters/CharacterClasses.h"
#include "game/combat/CombatClasses.h"
#include "game/vehicles/VehicleClasses.h"

namespace gorsan {

void GameTypes::RegisterAll() {
  // One line per subsystem that has classes named by the data.
  RegisterCombatClasses();
  RegisterCharacterClasses();
  RegisterVehicleClasses();
}

}  // namespace gorsan
