#pragma once
// The per-run component on the mission holder: the mission clock.
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/missions/MissionData.h"

namespace gorsan {

class Mission : public engine::Behaviour {
  GORSAN_CLONEABLE(Mission)
 public:
  MissionData* missionData = nullptr;
  std::vector<MissionData>* missionProgress = nullptr;

  void Initialize(MissionData& aMissionData, std::vector<MissionData>& aMissionProgress);
  // While the mission is in progress its time grows by the frame time, whole milliseconds.
  void Update() override;
};

}  // namespace gorsan
