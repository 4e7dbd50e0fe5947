/*
 * Gives controllers without their own GetBulletDirection a zero vector as the default.
 */
#include "game/characters/CharacterInputController.h"

namespace gorsan {

engine::Vector3 CharacterInputController::GetBulletDirection(engine::Vector3) {
  return engine::Vector3(0.0f);
}

}  // namespace gorsan
