/*
 * Creates and frees the global services, held here through owning raw pointers. Initialize and
 * SetMedalsManager delete the old object before storing the new one, and Reset leaves the pointers
 * null, so it can run twice.
 */
#include "game/startup/Scripts.h"

#include "engine/core/Log.h"
#include "game/missions/MedalsManager.h"
#include "game/services/AudioManager.h"
#include "game/startup/CheatManager.h"
#include "game/startup/InputManager.h"

void Scripts::Initialize() {
  engine::Debug::Log("[Scripts] Initialize()");
  delete audioManager;
  audioManager = new AudioManager();
  delete inputManager;
  inputManager = new InputManager();
  delete cheatManager;
  cheatManager = new CheatManager();
}

// Takes ownership. The argument must not be the manager already held, since that one is deleted
// first.
void Scripts::SetMedalsManager(MedalsBaseManager* manager) {
  delete medalsManager;
  medalsManager = manager;
}

void Scripts::Reset() {
  delete audioManager;
  audioManager = nullptr;
  delete inputManager;
  inputManager = nullptr;
  delete cheatManager;
  cheatManager = nullptr;
  delete medalsManager;
  medalsManager = nullptr;
  levelScript.reset();
  interfaceScript.reset();
  advertising.reset();
  gorsan.reset();
  map.reset();
}
