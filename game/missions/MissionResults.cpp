// The end of a mission: complete, fail or abort, the best results kept per mission and their
// save as one JSON text.
#include <algorithm>
#include <charconv>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/missions/MedalsManager.h"
#include "game/missions/MissionLinks.h"
#include "game/missions/MissionManager.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/missions/SpawnerManager.h"

namespace gorsan {

using engine::Debug;

namespace {

void AdvanceMedal(MedalsManager::Medal medal) { gorsan::AdvanceMedal(medal, 1); }

// StoreMissionProgress() calls this only when a mission's record first becomes completed, so
// replays add nothing to either medal.
void FirstCompletion() {
  AdvanceMedal(MedalsManager::FIRSTBLOOD);
  AdvanceMedal(MedalsManager::MISSIONMASTER);
}

void ResetSpawnersAndVehicles() {
  SpawnerManager::Reset();
  if (MissionLinks::resetVehicles) MissionLinks::resetVehicles();
}

// A reward "Cash<amount>"; false for any other text.
bool CashReward(std::string_view aReward, int& anAmount) {
  constexpr std::string_view kCash = "Cash";
  if (aReward.substr(0, kCash.size()) != kCash) return false;
  const std::string_view digits = aReward.substr(kCash.size());
  // from_chars would accept a minus sign, so "Cash-50" is turned away here, as is a bare "Cash".
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return false;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), anAmount);
  // "Cash500x" parses as 500 but stops before the end, and an amount too large for int sets an
  // error; both are refused. anAmount may already be written then, so use it only on true.
  return error == std::errc() && end == digits.data() + digits.size();
}

// What the mission's record promises for a win, paid before the progress is saved.
void PayRewards(const MissionData& aMission) {
  // Each win pays again, a replay too. An unknown reward is reported and skipped, and the others
  // still pay.
  for (const std::string& reward : aMission.rewards) {
    int amount = 0;
    if (CashReward(reward, amount)) {
      GameData::cash += amount;
      Debug::Log("[MissionManager] Reward " + reward);
    } else {
      Debug::LogWarning("[MissionManager] Mission" + std::to_string(aMission.mission) + ": unknown reward \"" +
                        reward + "\" (only \"Cash<amount>\" pays)");
    }
  }
}

}  // namespace

// Shared by all three endings. Clearing missionInProgress stops the mission clock and makes a
// later CompleteMission(), FailMission() or AbortMission() return at once, so a run ends only
// once.
void MissionManager::EndMission(MissionState aState) {
  MissionInput(false);
  missionInProgress = false;
  missionState = aState;
  const char* how = aState == MissionState::Completed ? "completed" : aState == MissionState::Failed ? "failed" : "aborted";
  Debug::Log("[MissionManager] Mission " + std::to_string(missionData.mission) + " " + how + " after " +
             std::to_string(missionData.time) + " ms with score " + std::to_string(missionData.score) + ", " +
             std::to_string(missionData.targetsLeft) + " targets left");
}

void MissionManager::CompleteMission() {
  if (!missionInProgress || !GameData::missionEnds) return;
  Debug::Log("[MissionManager] CompleteMission()");
  EndMission(MissionState::Completed);
  missionData.completed = true;
  // 0 means no time yet, so it must not enter the minimum: a first run of 95000 ms stores 95000, a
  // later one of 88000 lowers it to 88000.
  missionData.totalTime =
      missionData.totalTime == 0 ? missionData.time : std::min(missionData.totalTime, missionData.time);
  missionData.totalScore = std::max(missionData.score, missionData.totalScore);
  PayRewards(missionData);
  // The result below is still stored under missionData.mission, the mission just played. Rewards
  // and this step come first so that the save runs after them.
  NextMission();
  StoreMissionProgress(missionData);
  SaveMissionProgress();
  ResetSpawnersAndVehicles();
  if (MissionLinks::results) MissionLinks::results();
}

void MissionManager::FailMission() {
  if (!missionInProgress || !GameData::missionEnds) return;
  Debug::Log("[MissionManager] FailMission()");
  EndMission(MissionState::Failed);
  StoreMissionProgress(missionData, true);
  SaveMissionProgress();
  ResetSpawnersAndVehicles();
  if (MissionLinks::gameOver) MissionLinks::gameOver();
}

// Stores like a failure, but without the death flag and without calling a panel hook.
void MissionManager::AbortMission() {
  if (!missionInProgress || !GameData::missionEnds) return;
  Debug::Log("[MissionManager] AbortMission()");
  EndMission(MissionState::Aborted);
  StoreMissionProgress(missionData);
  SaveMissionProgress();
  ResetSpawnersAndVehicles();
}

// The mission numbered loopMissionsAt is still played: with 10, finishing 9 leads to 10 and
// finishing 10 back to 1.
void MissionManager::NextMission() {
  GameData::mission += 1;
  if (GameData::mission > GameData::unlockedMissions) GameData::unlockedMissions = GameData::mission;
  // After the last mission the game goes on with the first.
  if (GameData::mission > GameData::loopMissionsAt) GameData::mission = 1;
}

void MissionManager::StoreMissionProgress(const MissionData& data, bool aGorsanDead) {
  int index = GetMissionIndex(data);
  if (index >= 0) {
    MissionData& e = missionProgress[size_t(index)];
    if (!e.completed && data.completed) {
      e.completed = true;
      FirstCompletion();
    }
    // data.completed can be true for a failed replay, because SetupMission() copies the stored
    // flag. The totals are then the stored ones too, so the merge changes nothing.
    if (data.completed) {
      e.totalScore = std::max(e.totalScore, data.totalScore);
      if (e.totalTime == 0 || data.totalTime < e.totalTime) e.totalTime = data.totalTime;
    }
    if (data.hiddenPackage) e.hiddenPackage = true;
  } else {
    MissionData entry = data;
    if (entry.completed) {
      FirstCompletion();
    } else {
      // A first try that was not won still gets a record, with 0 for no result yet.
      entry.totalScore = 0;
      entry.totalTime = 0;
    }
    missionProgress.push_back(entry);
  }
  // Because of the copied flag, a death in a mission won earlier does not count.
  if (aGorsanDead && !data.completed) AdvanceMedal(MedalsManager::MANDOWN);
}

std::string MissionManager::MissionProgressText() {
  nlohmann::ordered_json all = nlohmann::ordered_json::object();
  for (const MissionData& e : missionProgress) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const std::string& key : missionSaveList) {
      if (key == "completed") fields[key] = e.completed;
      else if (key == "totalTime") fields[key] = e.totalTime;
      else if (key == "totalScore") fields[key] = e.totalScore;
      else if (key == "hiddenPackage") fields[key] = e.hiddenPackage;
    }
    all["Mission" + std::to_string(e.mission)] = std::move(fields);
  }
  // The values are whole numbers and booleans, so the text has no "." of its own and each one
  // stands for a comma, as in "completed":true."totalTime":95000.
  std::string text = all.dump();
  // "," ends a value in the data text, so the saved text carries "." instead.
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

void MissionManager::SaveMissionProgress() {
  GameData::missionProgress = MissionProgressText();
  Debug::Log("[MissionManager] SaveMissionProgress() " + GameData::missionProgress);
  UserData::Save();
}

int MissionManager::GetMissionIndex(const MissionData& data) {
  for (size_t i = 0; i < missionProgress.size(); ++i)
    if (missionProgress[i].mission == data.mission) return int(i);
  return -1;
}

// The pointer leads into missionProgress: adding a record or loading progress can invalidate it,
// so use it at once.
const MissionData* MissionManager::GetMissionByID(int mission) {
  for (const MissionData& e : missionProgress)
    if (e.mission == mission) return &e;
  return nullptr;
}

}  // namespace gorsan
