/*
 * Deletes the owned services while the scene references are still set, then clears those
 * references too.
 */
#include "game/data/Scripts.h"

namespace gorsan {

void Scripts::Reset() {
  audioManager.reset();
  inputManager.reset();
  cheatManager.reset();
  medalsManager.reset();
  levelScript.reset();
  interfaceScript.reset();
  advertising.reset();
  gorsan.reset();
  map.reset();
}

}  // namespace gorsan
