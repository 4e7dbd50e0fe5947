// Explosives, gadgets and powers: names, the throw cycle, the time-scale powers.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/equipment/Explosive.h"
#include "game/combat/equipment/Gadget.h"
#include "game/combat/equipment/Power.h"
#include "game/data/GameData.h"
#include "game/data/TypeRegistry.h"
#include "tests/hero/HeroFixture.h"

using namespace gorsan;

namespace hero_test {
namespace {

using namespace engine;

using EquipmentTest = HeroFixture;

// The names in the enums are the keys for creating the classes: explosives and powers get a
// prefix, gadgets are used bare. A name added to a list without a registered class fails here.
TEST_F(EquipmentTest, EveryNameOfTheThreeListsHasItsClass) {
  for (std::string_view n : EnumNames<EXPLOSIVES>::names)
    EXPECT_TRUE(TypeRegistry::Create<Explosive>("Explosive" + std::string(n))) << n;
  for (std::string_view n : EnumNames<POWERS>::names)
    EXPECT_TRUE(TypeRegistry::Create<Power>("Power" + std::string(n))) << n;
  for (std::string_view n : EnumNames<GADGETS>::names) EXPECT_TRUE(TypeRegistry::Create<Gadget>(n)) << n;
  EXPECT_TRUE(TypeRegistry::Create<Gadget>("RabbitsFoot"));
}

TEST_F(EquipmentTest, HoldingThrowThrowsAtOnceThenEveryRofUntilEmpty) {
  GameObject* thrower = world->CreateObject("Thrower");
  ExplosiveGrenade grenade;
  grenade.Initialize(thrower);
  EXPECT_EQ(grenade.explosiveData.type, "Grenade");
  grenade.explosiveData.ammo = 3;
  // sourceRof is the pause between throws and rof the time still to wait, so 0 lets the first call
  // throw. At 0.01 a frame, 0.5 makes 50 frames.
  grenade.explosiveData.sourceRof = 0.5f;
  grenade.explosiveData.rof = 0.0f;
  std::vector<int> throws;
  HitData aim;
  // Two seconds are enough for throws near frames 0, 50 and 100, and leave about a hundred frames
  // to show that an empty hand throws nothing more.
  for (int f = 0; f < 200; ++f) {
    Time::deltaTime = 0.01f;
    if (grenade.Update(true, aim)) throws.push_back(f);
  }
  ASSERT_EQ(throws.size(), 3u);
  EXPECT_EQ(throws[0], 0);
  EXPECT_NEAR(throws[1] - throws[0], 50, 1);
  EXPECT_EQ(grenade.explosiveData.ammo, 0);
  EXPECT_FLOAT_EQ(grenade.explosiveData.rof, 0.0f);  // empty: the timer stays at 0
}

TEST_F(EquipmentTest, TheUnlimitedGrenadesItemKeepsTheCount) {
  // Set before the grenade is initialized, so the purchase is already known at that point.
  GameData::boughtShopItems = {"ShopItem3"};
  ExplosiveGrenade grenade;
  grenade.Initialize(world->CreateObject("Thrower"));
  const int ammo = grenade.explosiveData.ammo;
  // Whole seconds per call, so that the pause between throws has time to run out.
  Time::deltaTime = 1.0f;
  for (int i = 0; i < 5; ++i) grenade.Update(true, HitData());
  EXPECT_EQ(grenade.explosiveData.ammo, ammo);
}

TEST_F(EquipmentTest, TimePowersPullTheScaleBackWhenReleased) {
  PowerFastMo fast;
  Time::timeScale = 0.1f;  // as bullet time left it
  fast.Update(false);
  // One released call is enough to lift 0.1 to normal speed; holding then climbs to 3 and stays
  // there.
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
  for (int i = 0; i < 30; ++i) fast.Update(true);
  EXPECT_FLOAT_EQ(Time::timeScale, 3.0f);
  PowerSlowMo slow;
  Time::timeScale = 0.1f;
  slow.Update(false);
  // Slow motion comes back in two stages: a single call lifts 0.1 to 0.3, and normal speed takes
  // many more.
  EXPECT_FLOAT_EQ(Time::timeScale, 0.3f);
  for (int i = 0; i < 40; ++i) slow.Update(false);
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
}

TEST_F(EquipmentTest, SuperJumpChargesPerFrameToItsCap) {
  PowerSuperJump jump;
  int frames = 0;
  // The frame limit ends the loop if the charge never reaches 100.
  while (jump.jumpboost < 100.0f && frames < 200) {
    jump.Update(true);
    ++frames;
  }
  EXPECT_NEAR(frames, 68, 2);
  jump.Update(false);
  // One released call takes 10 off. An exact 90 also shows that charging stopped at 100 and did
  // not overshoot.
  EXPECT_FLOAT_EQ(jump.jumpboost, 90.0f);
}

}  // namespace
}  // namespace hero_test
