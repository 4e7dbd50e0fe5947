/*
 * Forwards the interface's mission calls to MissionManager and tells whether a level script is
 * present. Nothing is kept here, so each answer is the state at the moment of the call.
 */
#include "game/interface/InterfaceLinks.h"

#include "game/missions/MissionManager.h"
#include "game/data/Scripts.h"

namespace gorsan {

bool InterfaceLinks::LevelExists() { return bool(Scripts::levelScript); }
bool InterfaceLinks::MissionInProgress() { return MissionManager::missionInProgress; }
void InterfaceLinks::StartMission() { MissionManager::StartMission(); }
void InterfaceLinks::AbortMission() { MissionManager::AbortMission(); }
void InterfaceLinks::MissionInput(bool state) { MissionManager::MissionInput(state); }
std::string InterfaceLinks::MissionAmbientStyle() { return MissionManager::missionData.ambientStyle; }

}  // namespace gorsan
