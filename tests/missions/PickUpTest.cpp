// Pick-ups: placement, magnet, lifetime, rewards and drop lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/missions/MissionLinks.h"
#include "game/missions/PickUp.h"
#include "game/missions/PickUpManager.h"
#include "game/data/Data.h"
#include "game/data/GenericFunctionsScript.h"
#include "tests/missions/MissionFixture.h"

namespace missions_test {

using namespace gorsan;

using namespace engine;
using gorsan::MissionLinks;
using gorsan::PickUp;
using gorsan::PickUpManager;

// Gives every test a hero standing on a floor. GoogleTest builds a new fixture object for each
// test, so shown starts empty each time and lists, in order, the names that reached the HUD hook.
class PickUpTest : public MissionFixture {
 protected:
  PickUpTest() {
    Floor();
    hero = BuildHero();
    PickUpManager::Initialize();
    // The hook captures this and keeps only the name; the number passed beside it is ignored.
    MissionLinks::hudPickUp = [this](const std::string& name, int) { shown.push_back(name); };
  }
  // The offset is taken from where the hero stands at the moment of the call and keeps his height.
  Vector3 HeroAt(float dx, float dz) const { return hero->transform()->position() + Vector3(dx, 0.0f, dz); }
  // An object that is only marked for destruction already counts as gone, although its reference
  // may still resolve. Taking a Ref lets a test ask again after the object has been removed.
  static bool Alive(const Ref<GameObject>& ref) {
    GameObject* go = ref.get();
    return go && !go->IsPendingDestroy();
  }

  Gorsan* hero = nullptr;
  std::vector<std::string> shown;
  // A quarter of a second is exact in binary, so four steps add up to exactly 1 s and the
  // frame-by-frame limits below can be tested without tolerance.
  static constexpr float kDt = 0.25f;
};

TEST_F(PickUpTest, ItRestsAboveTheGroundOrFallsOntoIt) {
  GameObject* resting = PickUpManager::AddPickUp("HealthBig", HeroAt(20.0f, 0.0f));
  ASSERT_NE(resting, nullptr);
  EXPECT_EQ(resting->layer, PickUpManager::pickupLayer);
  // The height of the resting pick-up is measured here and serves as the expected landing height
  // of the falling one.
  const float restY = resting->transform()->position().y;
  EXPECT_GT(restY, 0.7f);
  EXPECT_LT(restY, 1.5f);

  // With the last argument true the pick-up starts at the height it is given, here 6 units above
  // the hero, and comes down by itself. The 60 steps of 0.02 s below give it 1.2 s to land.
  GameObject* dropped = PickUpManager::AddPickUp("HealthBig", HeroAt(-20.0f, 0.0f) + Vector3(0, 6, 0), true);
  ASSERT_NE(dropped, nullptr);
  EXPECT_NEAR(dropped->transform()->position().y, hero->transform()->position().y + 6.0f, 1e-4f);
  Step(60, 0.02f);
  EXPECT_NEAR(dropped->transform()->position().y, restY, 1e-4f) << "landed where it would rest";
  EXPECT_FALSE(dropped->GetComponent<PickUp>()->fallingPickup);
}

TEST_F(PickUpTest, TheMagnetBringsOneFortyUnitsAwayInExactlyOneSecond) {
  Ref<GameObject> near = PickUpManager::AddPickUp("CashBig", HeroAt(0.0f, 40.0f));
  Ref<GameObject> far = PickUpManager::AddPickUp("CashBig", HeroAt(0.0f, -60.0f));
  // The magnet is switched on only after both pick-ups exist, so the same flag has to pull the one
  // at 40 units and leave the one at 60 alone.
  PickUpManager::pickUpMagnetActive = true;
  Step(3, kDt);
  EXPECT_TRUE(Alive(near)) << "still on its way after 0.75 s";
  // An even approach would have 10 of the 40 units left after 0.75 s, so a limit of 5 shows that
  // it is still travelling without fixing the exact path.
  EXPECT_GT(Vec3::Distance(near->transform()->position(), hero->transform()->position()), 5.0f);
  Step(1, kDt);
  EXPECT_FALSE(Alive(near)) << "arrived after 1 s";
  EXPECT_EQ(shown, std::vector<std::string>{"CashBig"});
  Step(12, kDt);
  EXPECT_TRUE(Alive(far)) << "beyond the magnet's reach";
}

// The play time is 8 steps (2 s) and 11 steps (2.75 s), together 4.75 s; one more step reaches the
// 5 s life. The 40 paused steps between them last 10 s, twice that life, so counting them would
// end the pick-up early. Both pick-ups lie 30 units from the hero, out of his reach.
TEST_F(PickUpTest, LifetimeCountsPlayTimeOnly) {
  SetSharedEntry("PickUps", "Brief", "[#prefab:PickUpCashSmall,#value:5,#lifeTime:5.0,#sound:None,#effect:PickUpCash]");
  SetSharedEntry("PickUps", "Lasting", "[#prefab:PickUpCashSmall,#value:5,#lifeTime:-1.0,#sound:None,#effect:PickUpCash]");
  Ref<GameObject> brief = PickUpManager::AddPickUp("Brief", HeroAt(30.0f, 0.0f));
  Ref<GameObject> lasting = PickUpManager::AddPickUp("Lasting", HeroAt(-30.0f, 0.0f));
  Step(8, kDt);
  Data::pause = true;
  Step(40, kDt);
  Data::pause = false;
  Step(11, kDt);
  EXPECT_TRUE(Alive(brief)) << "4.75 s of play";
  Step(1, kDt);
  EXPECT_FALSE(Alive(brief));
  EXPECT_TRUE(shown.empty()) << "expired, not collected";
  EXPECT_EQ(world->Find("PickUpCash_PS"), nullptr) << "no burst for an expired one";
  // With the steps before, this makes 120 played steps, or 30 s: a negative lifeTime means no
  // expiry at all.
  Step(100, kDt);
  EXPECT_TRUE(Alive(lasting));
}

// The life equals one step and the pick-up lies half a unit from the hero, so collection and
// expiry fall into the same frame. Collection has to win, and the end of the pick-up has to run
// once only.
TEST_F(PickUpTest, CollectedAsItsLifeEndsItPaysAndGoesOnce) {
  SetSharedEntry("PickUps", "Last", "[#prefab:PickUpCashSmall,#value:5,#lifeTime:0.25,#sound:None,#effect:PickUpCash]");
  Ref<GameObject> p = PickUpManager::AddPickUp("Last", HeroAt(0.5f, 0.0f));
  Step(1, kDt);
  // The name shown comes from the prefab, PickUpCashSmall without its prefix, and not from the
  // entry's key, Last.
  EXPECT_EQ(shown, std::vector<std::string>{"CashSmall"});
  EXPECT_FALSE(Alive(p));
  EXPECT_TRUE(PickUpManager::pickUps.empty());
  int effects = 0;
  // Effects are counted by name, leaving out those already marked for destruction; two would mean
  // that the pick-up was finished twice.
  for (const auto& go : world->objects()) effects += go->name == "PickUpCash_PS" && !go->IsPendingDestroy() ? 1 : 0;
  EXPECT_EQ(effects, 1);
}

TEST_F(PickUpTest, HealthTopsUpToTheMaximum) {
  CharacterData& d = *hero->characterData;
  d.maxHealth = 100.0f;
  d.health = 95.0f;
  // Rewards can be given without a pick-up object, hence the null. HealthSmall adds 10: 95 becomes
  // 105 and is cut to 100, while 12 becomes 22.
  PickUpManager::PickUpReward(nullptr, "HealthSmall", {});
  EXPECT_FLOAT_EQ(d.health, 100.0f);
  d.health = 12.0f;
  PickUpManager::PickUpReward(nullptr, "HealthSmall", {});
  EXPECT_FLOAT_EQ(d.health, 22.0f);
  PickUpManager::PickUpReward(nullptr, "HealthBig", {});
  EXPECT_FLOAT_EQ(d.health, 100.0f);
}

TEST_F(PickUpTest, AWeaponRewardIsNeverTheFirstOfTheListAndNeverPastItsEnd) {
  WeaponManager::availableWeapons = {"DesertEagle", "AK47"};
  // With two weapons listed only the second may be drawn. The draw is repeated 20 times so that a
  // range off by one at either end would show up.
  for (int i = 0; i < 20; ++i) PickUpManager::PickUpReward(nullptr, "Weapon", {});
  EXPECT_EQ(shown, std::vector<std::string>(20, "AK47"));
  EXPECT_GE(hero->SlotOf(WEAPONS::AK47), 0);
  shown.clear();
  // With a single weapon nothing follows the first entry, so the reward falls back to the plain
  // Weapon name.
  WeaponManager::availableWeapons = {"DesertEagle"};
  PickUpManager::PickUpReward(nullptr, "Weapon", {});
  EXPECT_EQ(shown, std::vector<std::string>{"Weapon"});
}

TEST_F(PickUpTest, APickUpNamedAfterAWeaponGivesThatWeapon) {
  // The hero built by the fixture holds the weapons of the list at his creation.
  const std::vector<std::string> list = WeaponManager::availableWeapons;
  ASSERT_GE(hero->SlotOf(WEAPONS::Rpg), 0);
  struct Case {
    const char* kind;
    WEAPONS weapon;
  };
  for (const Case& c : {Case{"Rpg", WEAPONS::Rpg}, Case{"AK47", WEAPONS::AK47}, Case{"Remington", WEAPONS::Remington}}) {
    const int slot = hero->SlotOf(c.weapon);
    ASSERT_GE(slot, 0) << c.kind;
    GameObject* crate = PickUpManager::AddPickUp(c.kind, HeroAt(20.0f, 0.0f));
    EXPECT_NE(crate, nullptr) << c.kind << ": a template to drop";
    PickUpManager::PickUpReward(crate, c.kind, {});
    // Having a slot is not yet having the weapon: the slot was there before the reward, and
    // initialized tells that the weapon is held.
    EXPECT_TRUE(hero->weapons[size_t(slot)]->initialized) << c.kind;
    EXPECT_EQ(hero->currentWeapon, c.weapon) << c.kind << ": in hand";
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Rpg", "AK47", "Remington"}));
  // A weapon the hero cannot hold this game (left out of the list) gives nothing.
  WeaponManager::availableWeapons = {"DesertEagle", "AK47"};
  // This is the Remington, the last weapon given by the loop above.
  const WEAPONS before = hero->currentWeapon;
  PickUpManager::PickUpReward(nullptr, "Rpg", {});
  EXPECT_EQ(hero->currentWeapon, before);
  // The list is shared by everything that uses WeaponManager, so the full one is put back at the
  // end.
  WeaponManager::availableWeapons = list;
}

TEST_F(PickUpTest, AGadgetWhenAllAreOwnedGivesTheBonus) {
  for (int i = 0; i < 5; ++i) PickUpManager::PickUpReward(nullptr, "Gadget", {});
  EXPECT_EQ(hero->gadgets.size(), 5u);
  // The order in which the gadgets come is left open, so the names are sorted before comparing.
  // Five rewards giving five different names show that an owned gadget is not given again.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"CashForKills", "Magnet", "Pigeon", "RapidFire", "TimeFreeze"}));
  shown.clear();
  PickUpManager::PickUpReward(nullptr, "Gadget", {});
  EXPECT_EQ(shown, std::vector<std::string>{"GadgetBonus"});
  EXPECT_EQ(hero->gadgets.size(), 5u);
}

TEST_F(PickUpTest, DropListsOneOfRandomAllSpreadOrOneAtThePoint) {
  const Vector3 at = HeroAt(25.0f, 25.0f);
  // The names are taken by value because AddPickUps edits the list it gets: the returned copy
  // shows that Random has been removed. Clearing pickUps first makes the counts below belong to
  // this drop alone.
  auto drop = [&](std::vector<std::string> names, float radius) {
    PickUpManager::pickUps.clear();
    PickUpManager::AddPickUps(at, names, radius);
    return names;
  };
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(drop({"Random", "CashBig"}, 1.0f), std::vector<std::string>{"CashBig"});
    ASSERT_EQ(PickUpManager::pickUps.size(), 1u);
    EXPECT_EQ(PickUpManager::pickUps[0]->GetComponent<PickUp>()->pickUp, "CashBig");
  }
  drop({"CashBig", "Gold", "Ruby"}, 2.0f);
  ASSERT_EQ(PickUpManager::pickUps.size(), 3u);
  for (const auto& p : PickUpManager::pickUps) {
    Vector3 d = p->transform()->position() - at;
    // Only the horizontal distance is measured, since a pick-up is placed above the ground and its
    // height differs from that of the point.
    EXPECT_LE(std::hypot(d.x, d.z), 2.0f + 1e-4f);
  }
  // A single name without Random lands exactly on the point, even though a radius of 2 is given.
  drop({"Gold"}, 2.0f);
  ASSERT_EQ(PickUpManager::pickUps.size(), 1u);
  Vector3 d = PickUpManager::pickUps[0]->transform()->position() - at;
  EXPECT_NEAR(std::hypot(d.x, d.z), 0.0f, 1e-4f);
  drop({"Random"}, 1.0f);
  EXPECT_TRUE(PickUpManager::pickUps.empty());
}

TEST_F(PickUpTest, EveryDroppableKindHasAModelAndEveryEntryReads) {
  const DicDictionary* all = Data::SharedDict("PickUps");
  ASSERT_NE(all, nullptr);
  int models = 0;
  for (const auto& item : *all) {
    gorsan::PickUpData data;
    ASSERT_NO_THROW(GenericFunctionsScript::ParseDictionaryToClass(item.value.d(), data)) << item.key;
    EXPECT_EQ(data.prefab.rfind("PickUp", 0), 0u) << item.key;
    // An entry without a model returns null and is simply not counted; it can still be valid data,
    // for example for a HUD message.
    if (GameObject* p = PickUpManager::AddPickUp(item.key, HeroAt(40.0f, 0.0f))) {
      ++models;
      // The six letters of PickUp are cut off the prefab name, so PickUpCashBig gives CashBig. The
      // prefix test above is what makes this cut meaningful.
      EXPECT_EQ(p->GetComponent<PickUp>()->pickUp, data.prefab.substr(6));
    }
  }
  EXPECT_EQ(models, 24) << "health, cash, valuables, arms (the crate and the five named weapons), collectibles and skins";
  for (const char* hud : {"Score", "HealthSmall", "HealthBig", "CashSmall", "CashMedium", "CashBig", "CashBriefcase",
                          "Silver", "Gold", "Ruby", "Diamond", "Weapon", "AK47", "Remington", "Rpg", "DesertEagle",
                          "Explosive", "Gadget", "Pigeon", "RapidFire", "TimeFreeze", "CashForKills", "Magnet",
                          "GadgetBonus", "HiddenPackage", "ColdOne", "OneKill", "DoubleKill", "TripleKill", "MultiKill",
                          "UltraKill", "GodLikeKill", "Headshot"})
    EXPECT_TRUE(all->Has(hud)) << hud;
}

}  // namespace missions_test
