#include "game/interface/InterfaceLinks.h"

#include "game/interface/GamePanel.h"
#include "game/interface/InterfaceScript.h"
#include "game/missions/MissionLinks.h"
#include "game/missions/MissionManager.h"
#include "game/vehicles/VehicleLinks.h"
#include "game/data/Scripts.h"

namespace gorsan {

namespace {
GamePanel* Hud() {
  InterfaceScript* ui = Scripts::interfaceScript.get();
  return ui ? ui->gamePanelScript.get() : nullptr;
}
}  // namespace

void InterfaceLinks::Connect(InterfaceScript*) {
  MissionLinks::results = [] {
    if (InterfaceScript* ui = Scripts::interfaceScript.get()) ui->Results();
  };
  MissionLinks::gameOver = [] {
    if (InterfaceScript* ui = Scripts::interfaceScript.get()) ui->GameOver();
  };
  MissionLinks::hudPickUp = [](const std::string& name, int score) {
    if (GamePanel* hud = Hud()) hud->PickUp(name, score);
  };
  MissionLinks::killStreak = [] {
    if (GamePanel* hud = Hud()) hud->AddKillStreakKill();
  };
  VehicleLinks::joystickSet = [](const std::string& set) {
    GamePanel* hud = Hud();
    if (!hud) return;
    JoystickSets s = set == "Car" ? JoystickSets::Car : set == "Plane" ? JoystickSets::Plane
                   : set == "Turret" ? JoystickSets::Turret : JoystickSets::Normal;
    hud->UpdateJoystickSet(s);
  };
}

void InterfaceLinks::Disconnect() {
  MissionLinks::results = nullptr;
  MissionLinks::gameOver = nullptr;
  MissionLinks::hudPickUp = nullptr;
  MissionLinks::killStreak = nullptr;
  VehicleLinks::joystickSet = nullptr;
}

bool InterfaceLinks::MissionInProgress() { return MissionManager::missionInProgress; }
void InterfaceLinks::StartMission() { MissionManager::StartMission(); }
void InterfaceLinks::AbortMission() { MissionManager::AbortMission(); }
void InterfaceLinks::MissionInput(bool state) { MissionManager::MissionInput(state); }
std::string InterfaceLinks::MissionAmbientStyle() { return MissionManager::missionData.ambientStyle; }

}  // namespace gorsan
