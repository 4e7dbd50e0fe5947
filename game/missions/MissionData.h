#pragma once
// One mission's definition (the shared "Missions" -> "Mission<N>") and its result in this run or
// its best stored result.
#include <string>
#include <vector>

#include "game/data/DataRecord.h"

namespace gorsan {

struct MissionData {
  int mission = 1;
  bool mainContentBuilt = false;
  bool completed = false;
  // A category ("Enemy", "Traffic", "Unit") or one exact target name.
  std::string target = "Default";
  int targetAmount = 1;
  int targetsLeft = 1;
  int time = 0;            // milliseconds played in this run
  int targetTime = 999999; // milliseconds; an extra objective
  int totalTime = 0;       // best completion time; 0 = none yet
  int score = 0;
  int targetScore = 0;
  int totalScore = 0;      // best score of a completed run
  bool hiddenPackage = false;
  std::string spawnLocation = "Default";
  std::vector<std::string> enemySet;
  std::vector<std::string> rewards;
  std::string ambientStyle = "Level1";

  GORSAN_FIELDS(mission, mainContentBuilt, completed, target, targetAmount, targetsLeft, time,
                targetTime, totalTime, score, targetScore, totalScore, hiddenPackage, spawnLocation,
                enemySet, rewards, ambientStyle)
};

}  // namespace gorsan
