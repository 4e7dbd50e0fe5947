// Kills turned into score and target progress: categories, single names, outside a mission.
#include <gtest/gtest.h>

#include <vector>

#include "game/missions/MissionLinks.h"
#include "game/data/GameData.h"
#include "tests/missions/MissionFixture.h"

using namespace gorsan;

namespace missions_test {

using gorsan::MissionLinks;
using gorsan::MissionState;

class MissionTargetTest : public MissionFixture {};

// One mission and the kills fed to it. Names that do not match the target are mixed in to show
// that they do not count.
struct TargetCase {
  const char* target;
  int amount;
  std::vector<const char*> kills;  // in order; the mission must complete on the last one
  int targetsLeftAtEnd;
};

// For "Enemy" with 3 wanted, the suit, the swat and Katie count, while the bus and the barrel do
// not. All five still pay 10 points each, so the score is 50.
TEST_F(MissionTargetTest, TargetsCompleteOnTheLastMatchingKill) {
  const std::vector<TargetCase> cases = {
      // Any member of the category counts; other names pay score only.
      {"Enemy", 3, {"EnemySuit", "TrafficBus", "EnemySwat", "RedBarrel", "EnemyKatie"}, 0},
      {"Traffic", 2, {"TrafficTaxi", "EnemySuit", "TrafficTruckGasTrailer"}, 0},
      {"Unit", 2, {"Tank", "TrafficPolice", "MissileTurret"}, 0},
      // An exact name: names that only contain it do not count.
      {"Tank", 2, {"Tank", "MammothTank", "Tank"}, 0},
      {"EnemySwat", 1, {"EnemySuit", "EnemySwat"}, 0},
      {"Building", 2, {"BuildingTall", "Building", "Building"}, 0},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.target);
    Run(c.target, c.amount);
    for (size_t i = 0; i < c.kills.size(); ++i) {
      // Checked before each kill, so a mission that ends too early is reported with the kill it
      // did not wait for.
      EXPECT_TRUE(MissionManager::missionInProgress) << "ended early, before " << c.kills[i];
      MissionManager::ProcessTarget(c.kills[i], 10);
    }
    EXPECT_EQ(MissionManager::missionState, MissionState::Completed);
    EXPECT_FALSE(MissionManager::missionInProgress);
    EXPECT_EQ(MissionManager::missionData.targetsLeft, c.targetsLeftAtEnd);
    EXPECT_EQ(MissionManager::missionData.score, 10 * int(c.kills.size()));
    // The win has moved the game to the next mission and stored a result. Both are put back, so
    // each case starts as the first did.
    GameData::mission = 1;
    MissionManager::missionProgress.clear();
  }
}

TEST_F(MissionTargetTest, OutsideARunningMissionAKillChangesNothing) {
  int notices = 0;
  MissionLinks::hudScoreGain = [&](int) { ++notices; };
  Run("Enemy", 1);
  // Run has already started the mission, so the flag is taken back to get the state between setup
  // and start.
  MissionManager::missionInProgress = false;  // before the get-ready sequence ends
  MissionManager::ProcessTarget("EnemySuit", 100);
  EXPECT_EQ(MissionManager::missionData.score, 0);
  EXPECT_EQ(MissionManager::missionData.targetsLeft, 1);
  EXPECT_TRUE(MissionManager::targetProgress.empty());
  EXPECT_EQ(notices, 0);

  // Starts the same record again, still with one target left. The first kill completes it, and the
  // second must add no score, no count and no notice.
  MissionManager::StartMission();
  MissionManager::ProcessTarget("EnemySuit", 100);  // completes
  MissionManager::ProcessTarget("EnemySuit", 100);  // after the end
  EXPECT_EQ(MissionManager::missionData.score, 100);
  EXPECT_EQ(MissionManager::GetTargetProgress("EnemySuit"), 1);
  EXPECT_EQ(notices, 1);
}

// Asking for a name without kills must give 0 and leave the map empty, which a plain lookup with
// [] would not do.
TEST_F(MissionTargetTest, ProgressOfANameNeverKilledReadsZero) {
  Run("Enemy", 5);
  EXPECT_EQ(MissionManager::GetTargetProgress("EnemyArmored"), 0);
  EXPECT_TRUE(MissionManager::targetProgress.empty()) << "reading must not add entries";
  MissionManager::ProcessTarget("EnemySuit", 0);
  MissionManager::ProcessTarget("EnemySuit", 0);
  EXPECT_EQ(MissionManager::GetTargetProgress("EnemySuit"), 2);
  EXPECT_EQ(MissionManager::missionData.targetsLeft, 3);
  // Asks only whether a name would count for the current target; no kill is needed, and
  // EnemyArmored has none here.
  EXPECT_TRUE(MissionManager::CountsForTarget("EnemyArmored"));
  EXPECT_FALSE(MissionManager::CountsForTarget("Tank"));
}

TEST_F(MissionTargetTest, MedalsAndKillStreakFollowTheNames) {
  std::vector<int> medals;
  int streak = 0;
  MissionLinks::updateMedal = [&](int medal, int) { medals.push_back(medal); };
  MissionLinks::killStreak = [&] { ++streak; };
  // None of the names below matches this target, so the mission stays open for all five kills.
  Run("Nothing", 1);
  for (const char* name : {"EnemySuit", "BuildingLow", "Tank", "RedBarrel", "MammothTank"})
    MissionManager::ProcessTarget(name, 1);
  // The first four names report one medal each, in the order of the kills. MammothTank reports
  // none: the tank medal needs the exact name "Tank". Just one of the five kills moves the streak.
  EXPECT_EQ(medals, (std::vector<int>{MedalsManager::THEBUTCHER, MedalsManager::DESTROYEROFWORLDS,
                                      MedalsManager::TANKBUSTER, MedalsManager::REDBARRELRAGE}));
  EXPECT_EQ(streak, 1);
}

// With missionEnds off, neither the last target nor a failure nor an abort ends the mission, and
// no result is stored.
TEST_F(MissionTargetTest, WithMissionEndsOffTheMissionRunsOn) {
  GameData::missionEnds = false;
  Run("Enemy", 1);
  MissionManager::ProcessTarget("EnemySuit", 5);
  MissionManager::FailMission();
  MissionManager::AbortMission();
  EXPECT_TRUE(MissionManager::missionInProgress);
  EXPECT_TRUE(MissionManager::missionProgress.empty());
}

// Each frame is cut to whole milliseconds before it is added: ten frames of 25.5 ms make 250, not
// 255. The frames before StartMission add nothing.
TEST_F(MissionTargetTest, MissionClockCountsWholeMillisecondsWhileRunning) {
  MissionGroups(1);
  MissionManager::SetupMission(1);
  Step(10, 0.0255f);
  EXPECT_EQ(MissionManager::missionData.time, 0) << "the clock waits for the start";
  MissionManager::StartMission();
  Step(10, 0.0255f);
  EXPECT_EQ(MissionManager::missionData.time, 250);  // 25 ms a frame, the half dropped
}

}  // namespace missions_test
