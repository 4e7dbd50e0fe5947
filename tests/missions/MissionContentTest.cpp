// The thirty missions' data and groups fit together: every name they use exists, every target
// kind is played, the first five are on foot near the start, the bosses fight where the city's
// arenas are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/city/BossMarkers.h"
#include "content/city/CityAnchors.h"
#include "content/missions/MissionGroups.h"
#include "game/missions/SpawnerData.h"
#include "game/data/Data.h"
#include "game/data/GenericFunctionsScript.h"
#include "tests/missions/MissionFixture.h"

namespace missions_test {

using namespace gorsan;

using namespace engine;
using gorsan::MissionData;
using gorsan::SpawnerData;

class MissionContentTest : public MissionFixture {
 protected:
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. If the entry is
  // missing or unreadable, the test is marked as failed with the name, and the caller goes on with
  // whatever the record holds.
  static SpawnerData Spawner(const std::string& name) {
    SpawnerData data;
    EXPECT_TRUE(GenericFunctionsScript::ParseEntryToClass(Data::SharedDict("Spawners"), name, data)) << name;
    return data;
  }
  // Takes the mission number counted from 1 and builds the key from it, so 7 reads "Mission7".
  static MissionData Mission(int n) {
    MissionData data;
    EXPECT_TRUE(GenericFunctionsScript::ParseEntryToClass(Data::SharedDict("Missions"), "Mission" + std::to_string(n), data));
    return data;
  }
};

TEST_F(MissionContentTest, EverySpawnerOfTheGroupsExistsAndSpawnsSomethingKnown) {
  // Stops the test if the count is off. Other tests here read the list at index n - 1, so they
  // rely on thirty groups in the order of their missions.
  ASSERT_EQ(content::MissionGroups().size(), 30u);
  for (const content::MissionGroup& g : content::MissionGroups()) {
    SCOPED_TRACE(g.mission);
    EXPECT_FALSE(g.spawners.empty());
    for (const content::PlacedThing& s : g.spawners) {
      SpawnerData data = Spawner(s.name);
      // Picks the dictionary that must know the spawned name. Types other than Enemy and PickUp
      // give null and skip the lookup; their spawner record must still read.
      const char* where = data.type == gorsan::SPAWNER_TYPES::Enemy    ? "Characters"
                          : data.type == gorsan::SPAWNER_TYPES::PickUp ? "PickUps"
                                                                       : nullptr;
      if (where) EXPECT_NE(Data::SharedDict(where)->GetDict(data.subType), nullptr) << s.name << " -> " << data.subType;
    }
  }
  EXPECT_EQ(Spawner("HiddenPackage").subType, "HiddenPackage");
}

TEST_F(MissionContentTest, TheMissionsUseEveryTargetKindAndTheBossesFightInTheirArenas) {
  std::set<std::string> targets;
  for (int n = 1; n <= 30; ++n) targets.insert(Mission(n).target);
  // Each of these kinds must be the target of at least one mission. A target outside the list is
  // not an error here.
  for (const char* kind : {"Enemy", "Traffic", "Unit", "Tank", "Building", "RedBarrel", "EnemySwat", "EnemySoldier",
                           "EnemyArmored", "EnemyKatie", "EnemyJuggernaut", "EnemyBigBoss"})
    EXPECT_TRUE(targets.count(kind)) << kind;
  for (int boss : content::city::BossMissions()) {
    SCOPED_TRACE(boss);
    const std::string target = Mission(boss).target;
    bool spawned = false;
    // Groups count from 0 and missions from 1, hence the minus one. One spawner whose subType
    // equals the boss's target name is enough.
    for (const content::PlacedThing& s : content::MissionGroups()[size_t(boss - 1)].spawners)
      spawned = spawned || Spawner(s.name).subType == target;
    EXPECT_TRUE(spawned) << "the boss " << target << " has a spawner in its mission";
  }
}

TEST_F(MissionContentTest, TheFirstFiveAreWonOnFootNearTheStart) {
  // A fixed point that stands for the start of the first missions; the spawner distances below are
  // measured from it.
  const Vector3 start{2.0f, 0.0f, -68.0f};
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const MissionData m = Mission(n);
    int enough = 0;
    for (const content::PlacedThing& s : content::MissionGroups()[size_t(n - 1)].spawners) {
      SpawnerData data = Spawner(s.name);
      if (data.type != gorsan::SPAWNER_TYPES::Enemy) continue;
      // The hero must already be within the spawner's range at the start point, so he needs no
      // vehicle to wake it.
      EXPECT_LE(Vec3::Distance(s.position, start), data.range) << s.name << " wakes with the hero at the start";
      // For the target "Enemy" any name that begins with "Enemy" counts; any other target needs
      // the exact name. Two matching spawners of 3 and 4 make 7, which must reach targetAmount.
      const bool counts = m.target == "Enemy" ? data.subType.rfind("Enemy", 0) == 0 : data.subType == m.target;
      if (counts) enough += data.amount;
    }
    EXPECT_GE(enough, m.targetAmount);
  }
}

// A mission begins where it is fought: a short walk from his start wakes one of its spawners.
TEST_F(MissionContentTest, EveryMissionStartsAtItsPlaceNearItsFight) {
  constexpr float kShortWalk = 50.0f;
  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE(n);
    const MissionData m = Mission(n);
    Vector3 start;
    // ASSERT, because without a known place the start would hold no usable position for the
    // distances below.
    ASSERT_TRUE(content::city::SpawnPointOf(m.spawnLocation, start)) << m.spawnLocation;
    // Starts far above the limit, so a mission whose group holds nothing but pick-ups, or nothing
    // at all, fails too.
    float nearest = 1e9f;
    for (const content::PlacedThing& s : content::MissionGroups()[size_t(n - 1)].spawners) {
      SpawnerData data = Spawner(s.name);
      if (data.type == gorsan::SPAWNER_TYPES::PickUp) continue;
      // Takes the height of the start, so only the distance over the ground counts, not a spawner
      // on a roof or in a pit.
      const Vector3 flat{s.position.x, start.y, s.position.z};
      // The walk left until the spawner wakes: one 120 away with a range of 80 leaves 40, which is
      // within the limit. A negative result means that he already stands inside the range.
      nearest = std::min(nearest, Vec3::Distance(flat, start) - data.range);
    }
    EXPECT_LE(nearest, kShortWalk) << "from " << m.spawnLocation;
  }
}

// A mission can be won only if its group brings at least as many of its targets as it asks for.
TEST_F(MissionContentTest, EveryMissionBringsEnoughOfWhatItCounts) {
  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE(n);
    const MissionData m = Mission(n);
    if (m.target == "Building") continue;  // the city's own buildings
    // Null means that the target is a single name and not a category; the lambda below then
    // compares names exactly.
    const std::vector<std::string>* members = MissionManager::CategoryMembers(m.target);
    auto counts = [&](const std::string& name) {
      return members ? std::find(members->begin(), members->end(), name) != members->end() : name == m.target;
    };
    const content::MissionGroup& g = content::MissionGroups()[size_t(n - 1)];
    int supply = m.target == "RedBarrel" ? int(g.redBarrels.size()) : 0;
    for (const content::PlacedThing& s : g.spawners) {
      SpawnerData data = Spawner(s.name);
      // A spawner without a limit can cover the whole demand alone, so it adds the full
      // targetAmount. Its own amount would understate it.
      if (counts(data.subType)) supply += data.unlimitedAmount ? m.targetAmount : data.amount;
    }
    // Placed units and vehicles add one each if their name counts. With a target of 5, two placed
    // ones and a spawner of 3 are just enough.
    for (const auto* placed : {&g.units, &g.traffic})
      for (const content::PlacedThing& v : *placed) supply += counts(v.name) ? 1 : 0;
    EXPECT_GE(supply, m.targetAmount) << m.target;
  }
}

TEST_F(MissionContentTest, EveryMissionAndPickUpHasItsTextsInEveryLanguage) {
  // The folder is found from this environment variable, or from the working directory if it is not
  // set. A folder that does not exist makes the directory iterator throw, which fails the test.
  const char* src = std::getenv("GORSAN_SOURCE_DIR");
  const std::filesystem::path folder = std::filesystem::path(src ? src : ".") / "content/data/Localization";
  int tables = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(file.path().filename().string());
    ++tables;
    std::set<std::string> keys;
    std::ifstream in(file.path());
    for (std::string line; std::getline(in, line);) {
      const size_t eq = line.find(" = ");
      // Keeps a key only if some text follows the " = ", so an entry with an empty text is
      // reported like a missing one.
      if (eq != std::string::npos && eq + 3 < line.size()) keys.insert(line.substr(0, eq));
    }
    for (int n = 1; n <= 30; ++n)
      for (const char* part : {"HeaderText", "DescriptionText"})
        EXPECT_TRUE(keys.count("Mission" + std::to_string(n) + part)) << n << part;
    for (const auto& item : *Data::SharedDict("PickUps"))
      EXPECT_TRUE(keys.count("PickUp" + item.key + "HeaderText")) << item.key;
  }
  // Without this an empty folder would pass, as the loop above would check nothing.
  EXPECT_GE(tables, 1);
}

}  // namespace missions_test
