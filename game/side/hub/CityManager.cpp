/*
 * Runs the hub's state once per frame: keys, race objects, lighting, vehicle prompts, arcade
 * entry, and which of the player and cameras are active. The per-vehicle flags are folded into
 * insideCar and insideBoat before onFoot is called, since it reads them. With managerActive off,
 * the key, race and vehicle steps still run, but lighting, prompts and arcade entry do not.
 */
#include "game/side/hub/CityManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "game/side/common/SideScenes.h"
#include "game/side/hub/PlayerUiActivator.h"

namespace gorsan {

using namespace engine;

namespace {
void Show(GameObject* go, bool on) {
  // Update asks for a state every frame, so calls that would change nothing are left out.
  if (go && go->activeSelf() != on) go->SetActive(on);
}
}  // namespace

CityManager* CityManager::Find() {
  World* w = World::Current();
  return w ? w->FindObjectOfType<CityManager>() : nullptr;
}

void CityManager::Update() {
  if (Input::GetKeyDown(KeyCode::F5)) inRace = true;
  if (Input::GetKeyDown(KeyCode::F6)) inRace = false;
  // N switches between day and night.
  if (Input::GetKeyDown(KeyCode::N)) lights_Switcher = !lights_Switcher;
  if (inRace != wasRacing_) Debug::Log(inRace ? "[CityManager] Race on" : "[CityManager] Race off");
  wasRacing_ = inRace;
  // The cameras and the player are worked out through the steps below and switched once at the
  // end, so nothing is switched off and on again within a frame.
  bool playerCamOn = playerCam && playerCam->activeSelf();
  bool playerOn = player && player->activeSelf();
  bool arcadeCamOn = arcadeCam && arcadeCam->activeSelf();
  if (inRace) {
    Show(raceObjects, true);
    playerCamOn = playerOn = false;
  } else {
    Show(raceObjects, false);
  }

  insideCar = false;
  for (bool b : inCar) insideCar |= b;
  insideBoat = inBoat[0] || inBoat[1];

  if (managerActive) {
    RenderSettings::ambientIntensity = lights_Switcher ? nightAmbient : dayAmbient;
    Show(sun, !lights_Switcher);
    // wasNight_ starts at -1, which matches neither day nor night, so the first pass sets the
    // colours; the inner test keeps that pass out of the log.
    if (int(lights_Switcher) != wasNight_) {
      if (wasNight_ >= 0) Debug::Log(lights_Switcher ? "[CityManager] Night" : "[CityManager] Day");
      RenderSettings::skyTopColor = lights_Switcher ? nightSkyTop : daySkyTop;
      RenderSettings::skyHorizonColor = lights_Switcher ? nightSkyHorizon : daySkyHorizon;
      RenderSettings::fogColor = RenderSettings::skyHorizonColor;
      RenderSettings::skySun = !lights_Switcher;
    }
    wasNight_ = int(lights_Switcher);

    if (activator) {
      Show(carUiText, activator->inCarRange && !insideCar);
      Show(boatUiText, activator->inBoatRange && !insideBoat);
    }

    if (!(insideCar && insideBoat && inArcadeShop && inRace)) {
      playerCamOn = true;
      // The hub is handed over as the origin, so leaving the side scene comes back here.
      if (activator && activator->inArcadeCabRange && Input::GetKeyDown(KeyCode::P) && !levelForLoad.empty())
        SideScenes::Enter(levelForLoad, SideScenes::Hub);
    }

    const bool foot = onFoot();
    playerOn = playerCamOn = foot;
    // The arcade view replaces the player's camera but leaves playerOn alone. In a vehicle or a
    // race outside the arcade neither branch runs, and the arcade camera keeps its present state.
    if (inArcadeShop) {
      playerCamOn = false;
      arcadeCamOn = true;
    } else if (foot) {
      playerCamOn = true;
      arcadeCamOn = false;
    }
  }
  Show(player, playerOn);
  Show(playerCam, playerCamOn);
  Show(arcadeCam, arcadeCamOn);
}

}  // namespace gorsan
