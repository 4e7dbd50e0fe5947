#pragma once
// Reading the saved mission progress text (written by MissionManager::MissionProgressText):
// compact JSON of {"Mission<N>": {"completed", "totalTime", "totalScore", "hiddenPackage"}} with
// every "," written as "."; "Dynamic" means no progress yet.
#include <string>
#include <string_view>
#include <vector>

#include "game/missions/MissionData.h"

namespace gorsan {

struct MissionProgressRead {
  std::vector<MissionData> entries;
  // One line per thing that was not used as saved: what, where, and what was used instead.
  std::vector<std::string> warnings;
};

class SavedMissionProgress {
 public:
  // Never throws. Entry by entry: a key that is not "Mission<N>" or not an object is dropped, a
  // field that is missing or of the wrong type takes its default (false, 0); the rest is kept.
  static MissionProgressRead Read(std::string_view text);

  static constexpr int kMaxMission = 100000;
};

}  // namespace gorsan
