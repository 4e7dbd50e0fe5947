// The end of a mission: best results, the next mission, and the saved progress text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/SettingsStore.h"
#include "game/missions/MissionLinks.h"
#include "game/data/GameData.h"
#include "tests/missions/MissionFixture.h"

using namespace gorsan;

namespace missions_test {

using gorsan::MissionData;
using gorsan::MissionLinks;

class MissionProgressTest : public MissionFixture {
 protected:
  // Plays mission n to its end after `ms` milliseconds with `score`.
  void Play(int n, int ms, int score, bool win) {
    // Run replaces the whole mission record, so time and score have to be set after it and before
    // the mission ends.
    Run("Crate", 1, n);
    MissionManager::missionData.time = ms;
    MissionManager::missionData.score = score;
    // The target is a single "Crate", so one kill wins. It is worth 0 points, which leaves the
    // given score as the final one.
    if (win) MissionManager::ProcessTarget("Crate", 0);
    else MissionManager::FailMission();
  }
  const MissionData& Stored(int n) {
    const MissionData* e = MissionManager::GetMissionByID(n);
    EXPECT_NE(e, nullptr);
    // Stands in when no entry exists, so a missing result shows as failed checks and not as a null
    // dereference.
    static MissionData none;
    return e ? *e : none;
  }
};

// Best time and best score are kept apart and may come from different wins. After 50000 ms with
// 400 points, a win of 60000 ms with 1200 points raises only the score, and one of 40000 ms with
// 100 points improves only the time.
TEST_F(MissionProgressTest, BestTimeIsTheFastestWinAndBestScoreTheHighest) {
  Play(4, 30000, 900, false);
  EXPECT_FALSE(Stored(4).completed);
  EXPECT_EQ(Stored(4).totalTime, 0) << "a failed run keeps no time";
  EXPECT_EQ(Stored(4).totalScore, 0);

  Play(4, 50000, 400, true);
  EXPECT_TRUE(Stored(4).completed);
  EXPECT_EQ(Stored(4).totalTime, 50000);
  EXPECT_EQ(Stored(4).totalScore, 400);

  Play(4, 60000, 1200, true);  // slower, higher
  EXPECT_EQ(Stored(4).totalTime, 50000);
  EXPECT_EQ(Stored(4).totalScore, 1200);

  Play(4, 40000, 100, true);  // faster, lower
  EXPECT_EQ(Stored(4).totalTime, 40000);
  EXPECT_EQ(Stored(4).totalScore, 1200);

  Play(4, 10000, 5000, false);  // a loss changes no best result
  EXPECT_EQ(Stored(4).totalTime, 40000);
  EXPECT_EQ(Stored(4).totalScore, 1200);
  // Five runs of the same mission share one entry.
  EXPECT_EQ(MissionManager::missionProgress.size(), 1u);
}

// The loss reports MANDOWN and the first win reports FIRSTBLOOD and then MISSIONMASTER. The second
// win is faster but reports nothing, since the mission was already completed.
TEST_F(MissionProgressTest, FirstWinAndDeathAdvanceTheirMedalsOnce) {
  std::vector<int> medals;
  MissionLinks::updateMedal = [&](int medal, int) { medals.push_back(medal); };
  Play(2, 1000, 0, false);
  Play(2, 1000, 0, true);
  Play(2, 900, 0, true);
  EXPECT_EQ(medals, (std::vector<int>{MedalsManager::MANDOWN, MedalsManager::FIRSTBLOOD,
                                      MedalsManager::MISSIONMASTER}));
}

// One row: the state before NextMission and the two values expected after it. loopAt is the last
// mission before the count starts again at 1.
struct NextCase {
  int mission, unlocked, loopAt;
  int nextMission, nextUnlocked;
};

TEST_F(MissionProgressTest, NextMissionUnlocksAndWrapsAfterTheLast) {
  const std::vector<NextCase> cases = {
      {1, 1, 30, 2, 2},
      {3, 7, 30, 4, 7},     // replaying an old mission unlocks nothing new
      {29, 29, 30, 30, 30},
      {30, 30, 30, 1, 31},  // after the last the game goes on with the first
      {30, 31, 30, 1, 31},
  };
  for (const NextCase& c : cases) {
    SCOPED_TRACE(c.mission);
    // All three values are set for each row, because NextMission changes the first two and a row
    // must not depend on the one before.
    GameData::mission = c.mission;
    GameData::unlockedMissions = c.unlocked;
    GameData::loopMissionsAt = c.loopAt;
    MissionManager::NextMission();
    EXPECT_EQ(GameData::mission, c.nextMission);
    EXPECT_EQ(GameData::unlockedMissions, c.nextUnlocked);
  }
}

// A reward pays only if it is "Cash" followed by digits alone that fit an int. No digits, a minus
// sign, trailing letters or too large a number pay nothing and log a warning. Several rewards add
// up: 500 and 250 pay 750.
TEST_F(MissionProgressTest, AWinPaysTheMissionsCashRewardsBeforeTheSave) {
  struct Case {
    std::vector<std::string> rewards;
    bool win;
    int paid;
    bool warned;
  };
  const Case cases[] = {
      {{"Cash500"}, true, 500, false},
      {{"Cash500", "Cash250"}, true, 750, false},
      {{"Cash500"}, false, 0, false},  // a loss pays nothing
      {{}, true, 0, false},
      {{"Medal"}, true, 0, true},
      {{"Cash"}, true, 0, true},
      {{"Cash-5"}, true, 0, true},
      {{"Cash12x"}, true, 0, true},
      {{"Cash99999999999"}, true, 0, true},  // beyond an int: not a wrapped sum
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rewards.empty() ? std::string("none") : c.rewards.front());
    // Cleared per case, or the warning of one case would count for the next.
    log.Clear();
    GameData::cash = 100;
    Run("Crate", 1, 3);
    // Has to follow Run, which starts from a fresh record and would drop the rewards.
    MissionManager::missionData.rewards = c.rewards;
    if (c.win) MissionManager::ProcessTarget("Crate", 0);
    else MissionManager::FailMission();
    EXPECT_EQ(GameData::cash, 100 + c.paid);
    EXPECT_EQ(log.Contains("unknown reward"), c.warned);
    // The paid cash is in what was saved.
    GameData::cash = 0;
    // Loads the saved values back over the zeroed cash. If the reward were paid after the save,
    // 100 would come back here and not 600 for "Cash500".
    GameData::CopyFromGlobalsToGameData();
    EXPECT_EQ(GameData::cash, 100 + c.paid);
  }
}

// The win alone moves the game on; the test does not call NextMission itself.
TEST_F(MissionProgressTest, WinningTheMissionPlayedMovesToTheNext) {
  GameData::mission = 7;
  GameData::unlockedMissions = 7;
  Play(7, 1000, 10, true);
  EXPECT_EQ(GameData::mission, 8);
  EXPECT_EQ(GameData::unlockedMissions, 8);
}

// Entries stand in the order in which the missions were first played, here 3, 1, 12, and not by
// number. A dot takes the place of each comma, and the lost mission is stored with zeros.
TEST_F(MissionProgressTest, SavedTextIsCompactJsonWithoutCommasAndReadsBackTheSame) {
  Play(3, 61000, 700, true);
  Play(1, 20000, 300, false);
  Play(12, 99000, 2500, true);
  // Index 0 is mission 3, the first one played.
  MissionManager::missionProgress[0].hiddenPackage = true;
  const std::string text = MissionManager::MissionProgressText();
  EXPECT_EQ(text,
            "{\"Mission3\":{\"completed\":true.\"totalTime\":61000.\"totalScore\":700.\"hiddenPackage\":true}."
            "\"Mission1\":{\"completed\":false.\"totalTime\":0.\"totalScore\":0.\"hiddenPackage\":false}."
            "\"Mission12\":{\"completed\":true.\"totalTime\":99000.\"totalScore\":2500.\"hiddenPackage\":false}}");
  // Writes the text to two places, the game data and the stored "Save" string, and both are
  // checked.
  MissionManager::SaveMissionProgress();
  EXPECT_EQ(GameData::missionProgress, text);
  EXPECT_NE(engine::SettingsStore::GetString("Save").find("MissionProgress " + text), std::string::npos);

  // Loading replaces the entries in memory: the count stays at 3 and does not become 6. Writing
  // the text again must give the same characters.
  MissionManager::LoadMissionProgress(text);
  ASSERT_EQ(MissionManager::missionProgress.size(), 3u);
  EXPECT_EQ(MissionManager::missionProgress[2].mission, 12);
  EXPECT_EQ(MissionManager::MissionProgressText(), text);
}

}  // namespace missions_test
