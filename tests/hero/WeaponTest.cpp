// Weapons: data, rate of fire and bursts, spread, ammunition, the muzzle and dropping.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/weapons/WeaponClasses.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/data/GameData.h"
#include "game/data/TypeRegistry.h"
#include "tests/hero/HeroFixture.h"

using namespace gorsan;

namespace hero_test {
namespace {

using namespace engine;

// Runs a weapon without a full hero: Make builds one on a bare object and Hold calls its Update
// directly, so a test decides the trigger and the length of each frame.
class WeaponTest : public HeroFixture {
 protected:
  // Frames with the trigger held; counts the shots.
  int Hold(Weapon& w, int frames, float dt, bool fire = true) {
    HitData aim;
    int shots = 0;
    for (int i = 0; i < frames; ++i) {
      // Set by hand because no world step runs between these updates.
      Time::deltaTime = dt;
      if (w.Update(fire, &aim)) ++shots;
    }
    return shots;
  }
  // A weapon of the hero's kind in the hand of a bare figure.
  std::unique_ptr<Weapon> Make(const std::string& aClass, bool ai = false) {
    owner = world->CreateObject("Owner");
    // Each call makes new data, so a second weapon in the same test leaves the first one's AI flag
    // alone.
    data = std::make_shared<CharacterData>();
    data->prefab = "Gorsan";
    data->AI = ai;
    // The weapon's name doubles as the name of its registered class.
    auto w = TypeRegistry::Create<Weapon>(aClass);
    EXPECT_TRUE(w) << aClass;
    if (w) w->Initialize(data, owner, nullptr);
    // A released trigger first, as in play: the hero's next pull fires at once.
    if (w) Hold(*w, 1, 0.01f, false);
    return w;
  }
  GameObject* owner = nullptr;
  std::shared_ptr<CharacterData> data;
};

TEST_F(WeaponTest, EveryWeaponNameHasItsClassAndItsData) {
  for (std::string_view name : EnumNames<WEAPONS>::names) {
    auto w = Make(std::string(name));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->initialized) << name;
    EXPECT_NE(w->prefab, "None") << name;
    EXPECT_GT(w->sourceRof, 0.0f) << name;
  }
  // The heavy pistol's model carries the pistol's animator flag.
  EXPECT_EQ(Make("Magnum")->type, "DesertEagle");
}

}  // namespace
}  // namespace hero_test

namespace hero_test {
namespace {

TEST_F(WeaponTest, BurstsFireOnOnePullThenWaitTheRateOfFire) {
  // Burst:3 with BurstRof:0.1 asks for three shots 0.1 s apart; with 100 rounds loaded, ammunition
  // cannot cut the burst short.
  SetWeaponData("AK47", "[#Prefab:AK47,#Rof:0.3,#Burst:3,#BurstRof:0.1,#Projectile:AK47,#Amount:1,#Accuracy:1.0,#Recoil:0.0,#Shake:0.0,#Ammo:100,#UnlimitedAmmo:false,#MuzzleFlash:Rifle,#Shell:Rifle,#Sound:M4Fire]");
  auto w = Make("AK47");
  HitData aim;
  std::vector<int> shotFrames;
  for (int f = 0; f < 60; ++f) {
    // Sixty frames of 0.01 s cover 0.6 s, well past the burst's last shot at about 0.2 s.
    Time::deltaTime = 0.01f;
    // One pull of one frame: the burst finishes on its own.
    if (w->Update(f == 0, &aim)) shotFrames.push_back(f);
  }
  ASSERT_EQ(shotFrames.size(), 3u);
  EXPECT_EQ(shotFrames[0], 0);
  // 0.1 s at 0.01 s a frame is 10 frames; one frame of slack absorbs rounding in the summed times.
  EXPECT_NEAR(shotFrames[1] - shotFrames[0], 10, 1);
  EXPECT_NEAR(shotFrames[2] - shotFrames[1], 10, 1);
  EXPECT_EQ(w->ammo, 97);
}

TEST_F(WeaponTest, WithoutBurstKeysShotsComeTheRateOfFireApart) {
  SetWeaponData("DesertEagle", "[#Prefab:DesertEagle,#Rof:0.2,#Projectile:DesertEagle,#Amount:1,#Accuracy:1.0,#Recoil:0.0,#Shake:0.0,#Ammo:10,#UnlimitedAmmo:false,#MuzzleFlash:Pistol,#Shell:Pistol,#Sound:MagnumFire]");
  auto w = Make("DesertEagle");
  // The 100 frames cover 1 s, and 1 / 0.2 gives five shots.
  EXPECT_EQ(Hold(*w, 100, 0.01f), 5);  // at 0, 0.2, 0.4, 0.6, 0.8
}

TEST_F(WeaponTest, RapidFireQuickensTheHeroOnlyAndAPullFiresAtOnceForTheHeroOnly) {
  SetWeaponData("DesertEagle", "[#Prefab:DesertEagle,#Rof:0.2,#Projectile:DesertEagle,#Amount:1,#Accuracy:1.0,#Recoil:0.0,#Shake:0.0,#Ammo:100,#UnlimitedAmmo:false,#MuzzleFlash:Pistol,#Shell:Pistol,#Sound:MagnumFire]");
  // The flag is static and so the same for both weapons; only the AI flag in their data tells hero
  // from enemy.
  WeaponManager::rapidFire = true;
  auto hero = Make("DesertEagle");
  // Rapid fire cuts the 0.2 s interval to a quarter, so 1 s holds 1 / 0.05 = 20 shots, while the
  // enemy below stays at five.
  EXPECT_EQ(Hold(*hero, 100, 0.01f), 20);  // every 0.05 s
  auto enemy = Make("DesertEagle", true);
  EXPECT_EQ(Hold(*enemy, 100, 0.01f), 5);
  // Released and pulled again: the hero fires at once, the enemy waits out its cool-down.
  WeaponManager::rapidFire = false;
  Hold(*hero, 1, 0.01f, false);
  Hold(*enemy, 1, 0.01f, false);
  EXPECT_EQ(Hold(*hero, 1, 0.01f), 1);
  EXPECT_EQ(Hold(*enemy, 1, 0.01f), 0);
}

TEST_F(WeaponTest, SpreadFollowsAccuracy) {
  struct Case {
    float accuracy, spread;
  };
  // Spread is 1 minus accuracy, held between 0 and 0.99. An accuracy of 1.5 would give -0.5 and
  // becomes 0; -2 would give 3 and becomes 0.99.
  for (Case c : {Case{1.0f, 0.0f}, Case{1.5f, 0.0f}, Case{0.99f, 0.01f}, Case{0.0f, 0.99f}, Case{-2.0f, 0.99f}})
    EXPECT_NEAR(Weapon::SpreadFactor(c.accuracy), c.spread, 1e-6f) << c.accuracy;
  EXPECT_NEAR(Weapon::SpreadFactor(0.99f) * 35.0f, 0.35f, 1e-4f);
}

TEST_F(WeaponTest, AShotgunWithLessAmmunitionThanPelletsFiresWhatIsLeft) {
  auto w = Make("Remington");
  // Three rounds left make one shot of three projectiles, yet that shot uses up a single round,
  // leaving 2.
  w->ammo = 3;
  // The counter is static, so the test compares it before and after instead of expecting a fixed
  // value.
  const int before = ProjectileManager::projectileCounter;
  EXPECT_EQ(Hold(*w, 1, 0.02f), 1);
  EXPECT_EQ(ProjectileManager::projectileCounter - before, 3);
  EXPECT_EQ(w->ammo, 2);
  // Out of ammunition: no shot, whatever the trigger.
  w->ammo = 0;
  EXPECT_EQ(Hold(*w, 30, 0.02f), 0);
}

TEST_F(WeaponTest, TheUnlimitedAmmunitionItemCoversEnemiesToo) {
  // The item has to be owned before Initialize, since the enemy's flag is checked without an
  // Update in between.
  GameData::boughtShopItems = {"ShopItem2"};
  data = std::make_shared<CharacterData>();
  data->AI = true;
  data->weapon = "AK47";
  data->prefab = "EnemySoldier";
  // This one class serves different weapons: it takes its kind from data->weapon, where Make picks
  // a class by name.
  EnemyWeapon enemy;
  enemy.Initialize(data, world->CreateObject("Enemy"), nullptr);
  EXPECT_EQ(enemy.type, "AK47");
  EXPECT_TRUE(enemy.unlimitedAmmo);
  EXPECT_TRUE(Make("Rpg")->unlimitedAmmo);
}

TEST_F(WeaponTest, AModelWithoutAMuzzleFiresFromTheHand) {
  owner = world->CreateObject("Owner");
  // The hand must hang under the owner before Initialize, which is why this test builds its weapon
  // itself; Make would create an owner without a hand.
  GameObject* hand = world->CreateObject("Hand_R", owner);
  hand->transform()->set_position({0.3f, 1.2f, 0.1f});
  data = std::make_shared<CharacterData>();
  data->prefab = "Gorsan";
  // The prefab names a model that does not exist, yet Initialize still succeeds and the weapon can
  // shoot.
  SetWeaponData("AK47", "[#Prefab:NoSuchModel,#Rof:0.1,#Projectile:AK47,#Amount:1,#Accuracy:1.0,#Recoil:0.0,#Shake:0.0,#Ammo:5,#UnlimitedAmmo:false,#MuzzleFlash:Rifle,#Shell:Rifle,#Sound:M4Fire]");
  AK47 w;
  ASSERT_TRUE(w.Initialize(data, owner, nullptr));
  Hold(w, 1, 0.01f, false);
  EXPECT_FALSE(w.muzzleFlashAvailable);
  // With no muzzle to start from, the bullet origin is exactly the hand's position.
  EXPECT_EQ(w.bulletOrigin(), hand->transform()->position());
  EXPECT_EQ(Hold(w, 1, 0.02f), 1);
}

TEST_F(WeaponTest, AnUnknownWeaponStaysAPlaceholderWithAMessage) {
  data = std::make_shared<CharacterData>();
  data->AI = true;
  data->weapon = "Slingshot";
  EnemyWeapon w;
  // An unknown name makes Initialize return false and log the missing entry, with the object left
  // uninitialized.
  EXPECT_FALSE(w.Initialize(data, world->CreateObject("Enemy"), nullptr));
  EXPECT_FALSE(w.initialized);
  EXPECT_TRUE(log.Contains("No entry \"Slingshot\" under \"Weapons\""));
}

}  // namespace
}  // namespace hero_test
