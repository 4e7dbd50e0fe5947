/*
 * Checks that mission records survive the trip to text and back, and that damaged text costs as
 * little as possible. The text is JSON with full stops where commas would stand. MissionManager
 * writes it from its static missionProgress, and SavedMissionProgress::Read turns it into entries
 * plus a list of warnings instead of failing.
 */
#include <gtest/gtest.h>

#include "game/missions/MissionManager.h"
#include "game/missions/SavedMissionProgress.h"

using namespace gorsan;

namespace {

MissionData Best(int mission, bool completed, int time, int score, bool package) {
  MissionData d;
  d.mission = mission;
  d.completed = completed;
  d.totalTime = time;
  d.totalScore = score;
  d.hiddenPackage = package;
  return d;
}

TEST(SavedMissionProgressTest, ReadsWhatTheManagerWritesInStoredOrder) {
  // Mission 10 comes before 2 to show that the stored order is kept, not sorted by number.
  MissionManager::missionProgress = {Best(10, true, 65000, 1200, false), Best(2, false, 0, 0, true)};
  const std::string text = MissionManager::MissionProgressText();
  EXPECT_EQ(text.find(','), std::string::npos);
  auto read = SavedMissionProgress::Read(text);
  EXPECT_TRUE(read.warnings.empty());
  ASSERT_EQ(read.entries.size(), 2u);
  EXPECT_EQ(read.entries[0].mission, 10);
  EXPECT_EQ(read.entries[0].totalTime, 65000);
  EXPECT_EQ(read.entries[1].mission, 2);
  EXPECT_TRUE(read.entries[1].hiddenPackage);
  MissionManager::missionProgress = read.entries;
  EXPECT_EQ(MissionManager::MissionProgressText(), text);
  // missionProgress is static and would otherwise reach later tests.
  MissionManager::Reset();
  EXPECT_TRUE(SavedMissionProgress::Read("Dynamic").entries.empty());
  EXPECT_TRUE(SavedMissionProgress::Read("{}").warnings.empty());
}

// A bad or missing field gets its default and a warning while the entry stays; an entry that is no
// record is dropped alone; text that is no object gives nothing. 9999999999 is beyond a 32-bit
// int. Of Level3, Mission0, Mission03 and Mission2 only the last is read: numbers start at 1 and
// take no leading zero.
TEST(SavedMissionProgressTest, BadEntriesCostOnlyThemselves) {
  struct Case {
    const char* text;
    size_t entries;  // read
    const char* said;
  } cases[] = {
      {R"({"Mission1":{"completed":1."totalTime":5."totalScore":7."hiddenPackage":false}})", 1,
       "Mission1.completed is 1, not true or false; using false"},
      {R"({"Mission1":{"completed":true."totalTime":"x"."totalScore":7."hiddenPackage":false}})", 1,
       "Mission1.totalTime is \"x\", not a whole number; using 0"},
      {R"({"Mission1":{"completed":true."totalScore":9999999999}})", 1, "Mission1.totalScore is 9999999999"},
      {R"({"Mission1":{"completed":true}})", 1, "Mission1.totalTime is missing; using 0"},
      {R"({"Mission1":5."Mission2":{"completed":true}})", 1, "Mission1 is 5, not a record; dropped"},
      {R"({"Level3":{}."Mission0":{}."Mission03":{}."Mission2":{}})", 1, "key \"Level3\" is not Mission1 to Mission100000"},
      {R"([1.2])", 0, "not a JSON object"},
      {"{\"Mission1\":{\"completed\":tr", 0, "not a JSON object"},
      {"\xff\xfe", 0, "not a JSON object"},
  };
  for (const Case& c : cases) {
    auto read = SavedMissionProgress::Read(c.text);
    EXPECT_EQ(read.entries.size(), c.entries) << c.text;
    bool said = false;
    // One text can give several warnings, so the expected one may be anywhere in the list.
    for (const auto& w : read.warnings) said = said || w.find(c.said) != std::string::npos;
    EXPECT_TRUE(said) << c.text << " -> " << (read.warnings.empty() ? "" : read.warnings[0]);
  }
  // The good fields of a damaged entry stay.
  auto read = SavedMissionProgress::Read(R"({"Mission4":{"completed":"yes"."totalTime":5."totalScore":7."hiddenPackage":true}})");
  ASSERT_EQ(read.entries.size(), 1u);
  EXPECT_EQ(read.entries[0].mission, 4);
  EXPECT_EQ(read.entries[0].totalScore, 7);
  EXPECT_TRUE(read.entries[0].hiddenPackage);
}

}  // namespace
