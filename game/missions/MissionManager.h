#pragma once
// The running mission, kill reporting and the per-mission progress.
#include <string>
#include <vector>

struct MissionProgressEntry {
  int mission = 0;
  bool completed = false;
  int totalTime = 0;
  int totalScore = 0;
  bool hiddenPackage = false;
};

class MissionManager {
 public:
  static inline bool missionInProgress = false;
  static inline std::vector<MissionProgressEntry> missionProgress;

  // Rebuilds the per-mission progress from its saved text (JSON with "," written as ".");
  // "Dynamic" means none; a broken text is reported and leaves the list empty.
  static void LoadMissionProgress(const std::string& text);
  static void SetupMission(int mission);
  // The static managers of a level, in their fixed order (mission set-up, and scenes that play
  // without a mission).
  static void InitializeManagers();
  static void Reset();
};
