#pragma once
// The running mission: set-up from its data record, input on and off, kill reporting and target
// counting, completion, failure and abort, and the per-mission best results with their save.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/missions/MissionData.h"

namespace gorsan {

class Mission;

// The saved best result of one mission is a mission record too.
using MissionProgressEntry = MissionData;

enum class MissionState { None, SetUp, InProgress, Completed, Failed, Aborted };

class MissionManager {
 public:
  static inline engine::Ref<engine::GameObject> missionHolder;
  static inline engine::Ref<Mission> missionScript;
  static inline MissionData missionData;
  static inline std::vector<MissionData> missionProgress;
  static inline std::unordered_map<std::string, int> targetProgress;
  static inline bool missionInProgress = false;
  static inline std::vector<std::string> missionSaveList{"completed", "totalTime", "totalScore",
                                                         "hiddenPackage"};
  // Where this run stands; the bot and the scenario runs read it.
  static inline MissionState missionState = MissionState::None;

  // Rebuilds the per-mission progress from its saved text (SavedMissionProgress); whatever does
  // not read is reported, takes its default, and the text is kept beside the store.
  static void LoadMissionProgress(const std::string& text);
  static void SetupMission(int mission);
  // The static managers of a level, in their fixed order (mission set-up, and scenes that play
  // without a mission).
  static void InitializeManagers();
  // Set by InitializeManagers, cleared by ResetManagers: the mission layer's hooks answer only
  // while it is up.
  static inline bool managersInitialized = false;
  // The other side of InitializeManagers: every manager it set up, in the reverse order, back to
  // the state before (the process reset, and whatever ends a level's life).
  static void ResetManagers();
  static void StartMission();
  static void MissionInput(bool state);
  static void ProcessTarget(const std::string& name) { ProcessTarget(name, 0); }
  static void ProcessTarget(const std::string& name, int score);
  static void CompleteMission();
  static void FailMission();
  static void AbortMission();
  static void NextMission();
  static void StoreMissionProgress(const MissionData& data) { StoreMissionProgress(data, false); }
  static void StoreMissionProgress(const MissionData& data, bool aGorsanDead);
  static void SaveMissionProgress();
  // The saved progress text of missionProgress: compact JSON with every "," written as ".".
  static std::string MissionProgressText();
  static int GetMissionIndex(const MissionData& data);
  static const MissionData* GetMissionByID(int mission);

  // Kills of `name` in this run; 0 before the first.
  static int GetTargetProgress(const std::string& name);
  // Whether a destroyed `name` counts for the running mission's target.
  static bool CountsForTarget(const std::string& name);
  // The members of a target category ("Enemy", "Traffic", "Unit"); null for any other name.
  static const std::vector<std::string>* CategoryMembers(const std::string& target);

  // Back to the state of a fresh process (tests); the per-run state is rebuilt by SetupMission.
  static void Reset();

 private:
  static void BuildUser();
  static void BuildMissionContent();
  static void EndMission(MissionState aState);
};

}  // namespace gorsan
