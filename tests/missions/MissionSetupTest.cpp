// Setting a mission up from its record in the city's groups, and where the player's body is.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "game/missions/TargetManager.h"
#include "game/data/DataTypes.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "tests/missions/MissionFixture.h"

using namespace gorsan;

namespace missions_test {

using namespace engine;
using gorsan::MissionData;
using gorsan::TargetData;
using gorsan::TargetManager;

class MissionSetupTest : public MissionFixture {};

TEST_F(MissionSetupTest, SetupReadsTheRecordAndActivatesOnlyItsGroup) {
  MissionGroups(5);
  // Has to be set before the setup, which works the phone's longer time into the record: 150000
  // becomes 300000.
  GameData::mobile = true;
  // Reads the game's own record of mission 3, so a change to its target, time or place in the data
  // has to be made here too.
  MissionManager::SetupMission(3);
  const MissionData& m = MissionManager::missionData;
  EXPECT_EQ(m.mission, 3);
  EXPECT_EQ(m.target, "EnemySwat");
  EXPECT_EQ(m.targetsLeft, m.targetAmount);
  EXPECT_EQ(m.targetTime, 2 * 150000) << "phones get twice the time";
  // The groups are created inactive. Setup must switch on the third and leave the other four off.
  for (int n = 1; n <= 5; ++n)
    EXPECT_EQ(world->Find("Mission")->transform()->Find("Mission" + std::to_string(n))->gameObject()->activeSelf(),
              n == 3);
  // Setup only prepares. The mission runs from StartMission on.
  EXPECT_FALSE(MissionManager::missionInProgress);
  ASSERT_NE(Scripts::gorsan.get(), nullptr) << "the hero stands at the default spawn";
  EXPECT_LT(Vec3::Distance(Scripts::gorsan->transform()->position(), Vector3(0.0f, 0.1f, 0.0f)), 1.0f);
  EXPECT_TRUE(log.Contains("[MissionManager] SetupMission(3)"));
  EXPECT_TRUE(log.Contains("[MissionManager] BuildUser() at location:MainStreet"));
}

// The spawn points stand at x 0, 10 and 20, so the hero's x tells which one was used. The named
// point is tried first, then the plain "GorsanSpawn"; a warning is due only when a named place is
// missing.
TEST_F(MissionSetupTest, TheHeroStartsAtTheMissionsLocation) {
  MissionGroups(1);  // "GorsanSpawnDefault" at the origin
  world->CreateObject("GorsanSpawn")->transform()->set_position({10.0f, 0.1f, 0.0f});
  world->CreateObject("GorsanSpawnHarbour")->transform()->set_position({20.0f, 0.1f, 0.0f});
  struct Case {
    const char* location;
    float x;
    bool warned;
  };
  const Case cases[] = {
      {"Harbour", 20.0f, false},
      {"Park", 10.0f, true},     // a place this scene lacks: the plain spawn, and a word why
      {"Default", 10.0f, false}, // the plain spawn comes before "GorsanSpawnDefault"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    log.Clear();
    // Replaces the record of mission 1 for each case, so that only the location differs.
    SetSharedEntry("Missions", "Mission1",
                   std::string("[#target:Enemy,#targetAmount:3,#spawnLocation:") + c.location + "]");
    MissionManager::SetupMission(1);
    ASSERT_NE(Scripts::gorsan.get(), nullptr);
    EXPECT_NEAR(Scripts::gorsan->transform()->position().x, c.x, 0.5f);
    EXPECT_EQ(log.Contains("no spawn point \"GorsanSpawn" + std::string(c.location) + "\""), c.warned);
    // Removes the hero, so that the next setup has to build one at its own spawn point.
    world->DestroyImmediate(Scripts::gorsan->gameObject());
  }
}

TEST_F(MissionSetupTest, ReenteringAMissionShowsItsBestAndKeepsAFoundPackageGone) {
  MissionGroups(2);
  MissionData stored;
  stored.mission = 2;
  stored.completed = true;
  stored.totalTime = 45000;
  stored.totalScore = 800;
  stored.hiddenPackage = true;
  // Puts an earlier result in place by hand, as if mission 2 had been won and its package found
  // before.
  MissionManager::missionProgress.push_back(stored);
  GameObject* group = world->Find("Mission")->transform()->Find("Mission2")->gameObject();
  world->CreateObject("HiddenPackage", group);

  MissionManager::SetupMission(2);
  EXPECT_TRUE(MissionManager::missionData.completed);
  EXPECT_EQ(MissionManager::missionData.totalTime, 45000);
  EXPECT_EQ(MissionManager::missionData.totalScore, 800);
  EXPECT_TRUE(MissionManager::missionData.hiddenPackage);
  // The package must be gone as soon as setup returns; no frame is stepped in between.
  EXPECT_EQ(world->Find("HiddenPackage"), nullptr);
}

// One past the last mission. The error must be a DataTextError whose text names the missing
// record; an exception of another type is not caught here and fails the test.
TEST_F(MissionSetupTest, AMissionMissingFromTheDataIsAnErrorOfTheData) {
  MissionGroups(1);
  try {
    MissionManager::SetupMission(31);
    FAIL() << "no error";
  } catch (const DataTextError& e) {
    EXPECT_NE(std::string(e.what()).find("\"Mission31\""), std::string::npos) << e.what();
  }
}

TEST_F(MissionSetupTest, EveryMissionRecordReads) {
  MissionGroups(30);
  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE(n);
    // ASSERT, because the lines below use the record and the hero that a failed setup may not have
    // left behind.
    ASSERT_NO_THROW(MissionManager::SetupMission(n));
    EXPECT_GT(MissionManager::missionData.targetAmount, 0);
    EXPECT_NE(MissionManager::missionData.target, "Default");
    world->DestroyImmediate(Scripts::gorsan->gameObject());
  }
}

TEST_F(MissionSetupTest, TargetDataMeasuresFromThePlayersBody) {
  GameObject* asker = world->CreateObject("Asker");
  asker->transform()->set_position({3.0f, 5.0f, 4.0f});
  // Without a hero the answer is no target, a null object and infinite distances, so a caller's
  // test for "near enough" fails by itself.
  TargetData none = TargetManager::GetTargetData(asker);
  EXPECT_FALSE(none.target);
  EXPECT_EQ(none.gameObject, nullptr);
  EXPECT_TRUE(std::isinf(none.distance) && std::isinf(none.distanceLeveled) && std::isinf(none.verticalOffset));

  Floor();
  Gorsan* hero = BuildHero();
  ASSERT_NE(hero, nullptr);
  Vector3 body = hero->transform()->position();
  TargetData d = TargetManager::GetTargetData(asker);
  EXPECT_TRUE(d.target);
  EXPECT_EQ(d.gameObject, hero->gameObject());
  EXPECT_NEAR(d.distance, Vec3::Distance(body, asker->transform()->position()), 1e-4f);
  // Leveled distance leaves out the height and uses x and z only.
  EXPECT_NEAR(d.distanceLeveled, std::hypot(3.0f - body.x, 4.0f - body.z), 1e-4f);
  // The offset is the asker's height minus the body's, so it is positive when the asker is above.
  EXPECT_NEAR(d.verticalOffset, 5.0f - body.y, 1e-4f);

  // In a vehicle the body is the vehicle.
  GameObject* car = world->CreateObject("Car");
  car->transform()->set_position({3.0f, 1.0f, 0.0f});
  // Both fields are set together: the flag says that he is in a vehicle, and the pointer names the
  // object that now counts as his body.
  hero->vehicleData.isInVehicle = true;
  hero->vehicleData.vehicle = car;
  d = TargetManager::GetTargetData(asker);
  EXPECT_EQ(d.gameObject, car);
  // From the car at (3, 1, 0) to the asker at (3, 5, 4) is 4 up and 4 along z: the root of 16 +
  // 16, about 5.66. Over the ground it is 4.
  EXPECT_NEAR(d.distance, std::sqrt(32.0f), 1e-4f);
  EXPECT_NEAR(d.distanceLeveled, 4.0f, 1e-4f);
}

}  // namespace missions_test
