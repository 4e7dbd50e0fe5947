/*
 * Adds the frame time to the mission record while a mission runs; Initialize() stores plain
 * pointers, so both objects must outlive their use here.
 */
#include "game/missions/Mission.h"

#include "engine/core/Time.h"
#include "game/missions/MissionManager.h"

namespace gorsan {

void Mission::Initialize(MissionData& aMissionData, std::vector<MissionData>& aMissionProgress) {
  missionData = &aMissionData;
  missionProgress = &aMissionProgress;
}

void Mission::Update() {
  if (!missionData || !MissionManager::missionInProgress) return;
  missionData->time += int(engine::Time::deltaTime * 1000.0f);
}

}  // namespace gorsan
