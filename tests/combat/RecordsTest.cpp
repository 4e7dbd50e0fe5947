/*
 * Checks the plain records passed around in combat: the defaults of a fresh hit and a fresh shot,
 * the filling of shot records from the game data, and a spawn record built from a marker. The data
 * test also follows the names inside a shot to the entries and templates they refer to.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/data/HitData.h"
#include "game/data/ProjectileData.h"
#include "game/data/SpawnData.h"
#include "tests/combat/CombatFixture.h"

using namespace gorsan;

using namespace engine;
using gorsan_test::CombatFixture;

TEST(Records, FreshHitIsNoHitFarAwayPointingUp) {
  HitData h;
  EXPECT_FALSE(h.result);
  EXPECT_EQ(h.gameObject.get(), nullptr);
  EXPECT_EQ(h.direction, Vector3(0, 1, 0));
  // With infinity as the start value, a search for the nearest hit can compare distances without a
  // special case for the first one found.
  EXPECT_TRUE(std::isinf(h.distance));
  EXPECT_LT(1e30f, h.distance);
}

TEST(Records, FreshShotHasFullLifeAndNoEffects) {
  ProjectileData p;
  EXPECT_EQ(p.strength, 1.0f);
  EXPECT_EQ(p.lifetime, 3.0f);
  EXPECT_EQ(p.lifePercentage, 1.0f);
  for (const std::string* s : {&p.sound, &p.trail, &p.explosion, &p.areaDamage}) EXPECT_EQ(*s, "None");
}

using RecordsData = CombatFixture;

TEST_F(RecordsData, EveryShotOfTheDataFillsByName) {
  for (const char* type : {"DefaultBullet", "FiftyCaliber", "EnemyBullet", "Remington", "DesertEagle", "Magnum",
                           "AK47", "HelicopterBullet", "Missile", "F22Missile", "RpgRocket", "TankShell",
                           "ApacheRocket", "Shell", "Bomb", "Grenade", "AreaDamage"}) {
    ProjectileData p;
    ASSERT_TRUE(ProjectileManager::FillProjectileData(type, p)) << type;
    EXPECT_FALSE(p.prefab.empty()) << type;
    EXPECT_GT(p.lifetime, 0.0f) << type;
    // The name None stands for nothing to look up. Other names must lead to a real template or
    // entry, so a misspelt name in the data fails here and not at the first shot.
    if (p.prefab != "None") {
      EXPECT_TRUE(Resources::HasTemplate("Prefabs/Projectiles/" + p.prefab + "_Prefab")) << type;
    }
    if (p.explosion != "None") {
      EXPECT_NE(Data::SharedDict("Explosions")->Get(p.explosion), nullptr) << type;
    }
    if (p.areaDamage != "None") {
      EXPECT_NE(Data::SharedDict("AreaDamage")->Get(p.areaDamage), nullptr) << type;
    }
  }
}

TEST_F(RecordsData, SpawnRecordFromMarkerFacesTheMarkersWay) {
  GameObject* parent = world->CreateObject("Spawner");
  GameObject* marker = world->CreateObject("Marker");
  marker->transform()->set_position({4, 0, 9});
  marker->transform()->set_eulerAngles({0, 135, 0});
  SpawnData s = SpawnData::AtMarker(parent, marker);
  EXPECT_EQ(s.gameObject.get(), parent);
  EXPECT_NEAR(Vec3::Distance(s.position, {4, 0, 9}), 0.0f, 1e-5f);
  EXPECT_EQ(s.offset, Vector3(0.0f));
  // Compared by angle, since a quaternion and its negative describe the same rotation but differ
  // in their components.
  EXPECT_NEAR(Quat::Angle(s.rotation, marker->transform()->rotation()), 0.0f, 1e-3f);
}
