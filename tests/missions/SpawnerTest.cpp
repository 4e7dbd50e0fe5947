// Spawners: timing, range, amounts, name lists, credit on destruction and placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "game/missions/PickUpManager.h"
#include "game/missions/Spawner.h"
#include "game/missions/SpawnerManager.h"
#include "tests/missions/MissionFixture.h"

namespace missions_test {

using namespace gorsan;

using namespace engine;
using gorsan::PickUpManager;
using gorsan::Spawner;
using gorsan::SpawnerData;
using gorsan::SpawnerManager;

// Sets up a floor, a hero and both managers, since spawners measure their range to the hero and
// here mostly produce pick-ups. Tests count spawns through pickUpCounter.
class SpawnerTest : public MissionFixture {
 protected:
  SpawnerTest() {
    Floor();
    hero = BuildHero();
    SpawnerManager::Initialize();
    PickUpManager::Initialize();
    // A spawner of pick-ups counts its spawns without anything walking around.
    SetSharedEntry("Spawners", "TestDrops",
                   "[#type:PickUp,#subType:CashSmall,#interval:2.0,#amount:3,#range:30.0,#minMaxOffset:[0.0,0.0],#rotation:None]");
  }
  // A placed spawner `distance` units north of the hero, registered by its first frame.
  Spawner* Placed(const char* name, float distance) {
    GameObject* go = world->CreateObject("TestSpawner");
    go->transform()->set_position(hero->transform()->position() + Vector3(0.0f, 0.0f, distance));
    Spawner* s = go->AddComponent<Spawner>();
    // The name is set before any frame has run, because the first frame is when the spawner looks
    // up its entry. The returned pointer is good only as long as the spawner exists.
    s->spawner = name;
    return s;
  }
  Gorsan* hero = nullptr;
  static constexpr float kDt = 0.25f;  // exact in binary: spawn times land on whole frames
};

TEST_F(SpawnerTest, ThreeSpawnsTwoSecondsApartThenTheSpawnerIsGone) {
  Spawner* s = Placed("TestDrops", 10.0f);
  // A frame of zero length lets the spawner register without adding time to its interval.
  Step(1, 0.0f);  // registers, waits for the mission
  ASSERT_EQ(SpawnerManager::spawners.size(), 1u);
  EXPECT_FALSE(s->spawnerActive);
  SpawnerManager::SetSpawnersActive(true);
  std::vector<int> spawnFrames;
  for (int frame = 1; frame <= 40; ++frame) {
    const int before = PickUpManager::pickUpCounter;
    Step(1, kDt);
    // Comparing the counter before and after each frame records in which frames something spawned,
    // not just how many did.
    if (PickUpManager::pickUpCounter > before) spawnFrames.push_back(frame);
  }
  // An interval of 2 s is 8 frames of 0.25 s. The loop runs on to frame 40, so a fourth spawn at
  // frame 32 would be noticed.
  EXPECT_EQ(spawnFrames, (std::vector<int>{8, 16, 24}));  // 2, 4 and 6 seconds
  EXPECT_TRUE(SpawnerManager::spawners.empty());
  EXPECT_EQ(world->Find("TestSpawner"), nullptr);
}

TEST_F(SpawnerTest, OutOfRangeTheCountdownHoldsAndResumesOnReturn) {
  Spawner* s = Placed("TestDrops", 10.0f);
  Step(1, 0.0f);
  SpawnerManager::SetSpawnersActive(true);
  Step(4, kDt);  // 1 s of the 2 counted
  EXPECT_FLOAT_EQ(s->spawnerData.intervalTimer, 1.0f);
  // At 80 units the hero is outside the range of 30. The 40 frames that follow last 10 s, enough
  // for five intervals if time still counted.
  s->transform()->set_position(hero->transform()->position() + Vector3(0.0f, 0.0f, 80.0f));
  Step(40, kDt);
  EXPECT_FALSE(s->spawnerData.inRange);
  EXPECT_FLOAT_EQ(s->spawnerData.intervalTimer, 1.0f);
  EXPECT_EQ(PickUpManager::pickUpCounter, 0);
  s->transform()->set_position(hero->transform()->position() + Vector3(0.0f, 0.0f, 10.0f));
  // The second already counted is kept, so one more second completes the interval of 2 s and gives
  // the first spawn.
  Step(4, kDt);
  EXPECT_EQ(PickUpManager::pickUpCounter, 1);
}

TEST_F(SpawnerTest, AmountsUnlimitedAndNone) {
  // The amount of 1 is there to be overridden: with unlimitedAmount set, 20 frames (5 s) at one
  // spawn a second give 5.
  SetSharedEntry("Spawners", "Endless",
                 "[#type:PickUp,#subType:CashSmall,#interval:1.0,#amount:1,#unlimitedAmount:true,#range:30.0,#rotation:None]");
  SetSharedEntry("Spawners", "Empty", "[#type:PickUp,#subType:CashSmall,#interval:1.0,#amount:0,#range:30.0,#rotation:None]");
  Placed("Endless", 5.0f);
  Step(1, 0.0f);
  SpawnerManager::SetSpawnersActive(true);
  Step(20, kDt);
  EXPECT_EQ(PickUpManager::pickUpCounter, 5);
  EXPECT_EQ(SpawnerManager::spawners.size(), 1u);

  PickUpManager::pickUpCounter = 0;
  // Placed at the hero's own position, the spawner is surely in range, so only its amount of 0 can
  // hold it back. The counter was reset, and the endless spawner accounts for the 5 spawns.
  SpawnerManager::AddSpawner("Empty", hero->transform()->position());
  Step(20, kDt);
  EXPECT_EQ(PickUpManager::pickUpCounter, 5) << "only the endless one spawns";
}

TEST_F(SpawnerTest, APlacedSpawnerThatTheDataLacksNeverActivates) {
  Spawner* s = Placed("NoSuchSpawner", 5.0f);
  Step(1, 0.0f);
  // The missing entry is noticed in the first frame, and the spawner is not registered. That is
  // why SetSpawnersActive below does not reach it.
  EXPECT_TRUE(log.Contains("[Spawner] No such spawner (NoSuchSpawner) in SharedData.txt."));
  SpawnerManager::SetSpawnersActive(true);
  EXPECT_FALSE(s->spawnerActive);
  EXPECT_TRUE(SpawnerManager::spawners.empty());
}

// names is the list handed in, listAfter what AddSpawners leaves of it, and spawnersMade how many
// spawners must exist afterwards.
struct ListCase {
  std::vector<std::string> names;
  std::vector<std::string> listAfter;
  size_t spawnersMade;
};

// Random may stand anywhere in the list; it is taken out, and one of the remaining names is used.
// Without it, each name makes its own spawner.
TEST_F(SpawnerTest, NameListsMakeOneOfARandomListOrAllOfAPlainOne) {
  SetSharedEntry("Spawners", "A", "[#type:PickUp,#subType:CashSmall,#amount:1]");
  SetSharedEntry("Spawners", "B", "[#type:PickUp,#subType:CashBig,#amount:1]");
  const std::vector<ListCase> cases = {
      {{"Random", "A", "B"}, {"A", "B"}, 1},
      {{"A", "Random"}, {"A"}, 1},
      {{"Random"}, {}, 0},  // nothing to pick from: nothing, and a warning
      {{}, {}, 0},
      {{"A", "B"}, {"A", "B"}, 2},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.names));
    SpawnerManager::spawners.clear();
    // AddSpawners changes the list it is given, so it gets a copy and the case stays intact.
    std::vector<std::string> names = c.names;
    SpawnerManager::AddSpawners({0.0f, 0.0f, 30.0f}, names);
    EXPECT_EQ(names, c.listAfter);
    ASSERT_EQ(SpawnerManager::spawners.size(), c.spawnersMade);
    for (const auto& made : SpawnerManager::spawners) {
      const std::string& entry = made->GetComponent<Spawner>()->spawnerData.entry;
      EXPECT_TRUE(entry == "A" || entry == "B") << entry;
      // Spawners made this way are active at once; the test never calls SetSpawnersActive.
      EXPECT_TRUE(made->GetComponent<Spawner>()->spawnerActive);
    }
  }
  EXPECT_TRUE(log.Contains("a \"Random\" list with no names to pick from"));
}

TEST_F(SpawnerTest, DestroyedWithCreditEverySpawnLeftCountsAsAKill) {
  // No frame is stepped in this test, so none of the 4 enemies has appeared and all of them are
  // still left to be credited.
  SetSharedEntry("Spawners", "Crew", "[#type:Enemy,#subType:EnemySwat,#interval:9.0,#amount:4,#range:1.0]");
  GameObject* vehicle = world->CreateObject("Van");
  SpawnerData* data = SpawnerManager::AddSpawner("Crew", {50.0f, 0.0f, 50.0f});
  ASSERT_NE(data, nullptr);
  // DestroySpawners is given the vehicle, so the spawner just added is hung below it to be found.
  // Its world position is kept.
  SpawnerManager::spawners.back()->transform()->SetParent(vehicle->transform(), true);
  Run("Enemy", 10);
  SpawnerManager::DestroySpawners(vehicle, true);
  EXPECT_EQ(MissionManager::GetTargetProgress("EnemySwat"), 4);
  // Each unspawned enemy scores like a kill, 4 times 150 or 600 points, and lowers the 10 targets
  // of the mission to 6.
  EXPECT_EQ(MissionManager::missionData.score, 4 * 150);
  EXPECT_EQ(MissionManager::missionData.targetsLeft, 6);
  EXPECT_TRUE(SpawnerManager::spawners.empty());
}

TEST_F(SpawnerTest, WithoutSpreadASourceSpawnStandsOnTheSpawnerTurnedLikeIt) {
  std::vector<SpawnData> made;
  // The hook stands in for the creation of vehicles: it keeps the computed placement and reports
  // success, which Spawn passes on.
  SpawnerManager::addVehicle = [&](const std::string&, const SpawnData& d) {
    made.push_back(d);
    return true;
  };
  GameObject* marker = world->CreateObject("Marker");
  marker->transform()->set_position({12.0f, 0.5f, -7.0f});
  marker->transform()->set_rotation(Quat::Euler(0.0f, 135.0f, 0.0f));
  SpawnerData data;
  data.type = SpawnerManager::TYPES::Vehicle;
  data.rotation = SpawnerManager::ROTATION::Source;
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(SpawnerManager::Spawn(marker, data));
  ASSERT_EQ(made.size(), 5u);
  for (const SpawnData& d : made) {
    EXPECT_LT(Vec3::Distance(d.position, {12.0f, 0.5f, -7.0f}), 1e-5f);
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_GT(std::abs(glm::dot(d.rotation, marker->transform()->rotation())), 0.99999f);
  }

  // Spread within the ring, facing out of it or into it.
  made.clear();
  data.minMaxOffset = {2.0f, 3.0f};
  data.rotation = SpawnerManager::ROTATION::InverseOffset;
  for (int i = 0; i < 20; ++i) SpawnerManager::Spawn(marker, data);
  for (const SpawnData& d : made) {
    const Vector3 out = d.position - marker->transform()->position();
    EXPECT_LE(Vec3::Magnitude(out), 3.0f + 1e-4f);
    EXPECT_NEAR(out.y, 0.0f, 1e-5f);
    // InverseOffset faces back towards the spawner, so the forward direction must point against
    // the offset. Very small offsets are skipped because their direction means little.
    if (Vec3::Magnitude(out) > 0.1f) { EXPECT_LT(Vec3::Dot(d.rotation * Vec3::forward, out), 0.0f); }
  }
}

}  // namespace missions_test
