// Medals and shop items: counting to a medal and announcing it once, buying with cash, and what
// the bought items change when a mission is set up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/resources/SettingsStore.h"
#include "game/characters/Jetpack.h"
#include "game/data/Data.h"
#include "game/data/DicEntry.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "game/interface/InterfaceScript.h"
#include "game/missions/MedalsManager.h"
#include "game/missions/MissionLinks.h"
#include "game/missions/ShopItemManager.h"
#include "tests/missions/MissionFixture.h"

using namespace gorsan;

namespace missions_test {

using namespace engine;

// Adds what medals and the shop need to the mission fixture: the saved medal counts, a medals
// manager and an interface whose medal pop-ups are recorded in announced.
class ProgressionTest : public MissionFixture {
 protected:
  ProgressionTest() {
    // This points into the Globals dictionary rather than copying it, so a count written through
    // it is also a change to Globals.
    GameData::medalProgression = GameData::Globals->At("MedalProgression").dPtr();
    Scripts::SetMedalsManager(std::make_unique<MedalsManager>());
    // The interface exists (it only runs under a start-up object); its pop-up is listened to.
    world->CreateObject("StartUp");
    // Awarding a medal looks for this component and logs an error when there is none, so it must
    // exist before the first award.
    world->CreateObject("Interface")->AddComponent<InterfaceScript>();
    MissionLinks::displayAchievement = [this](int n) { announced.push_back(n); };
  }
  MedalsBaseManager& medals() { return *Scripts::medalsManager; }
  // Replaces the shared entry of one medal: SetTarget(6, 10) stores [#Data:10] under Medal6. Tests
  // use it to stay independent of the shipped targets.
  void SetTarget(int n, int target) {
    SetSharedEntry("Medals", "Medal" + std::to_string(n), "[#Data:" + std::to_string(target) + "]");
  }
  void SetPrice(const std::string& item, int price) {
    SetSharedEntry("ShopItems", item, "[#CashPrice:" + std::to_string(price) + "]");
  }
  // The saved text of the store, as the next launch reads it.
  std::string Saved() { return SettingsStore::GetString("Save"); }

  // Medal numbers in the order they were announced; a number appearing twice would mean a repeated
  // award.
  std::vector<int> announced;
};

// One row of the medal table: start is the count stored beforehand, updates are sent one after
// another, and progress and obtained are what must hold at the end.
struct MedalCase {
  const char* what;
  int target, start;
  std::vector<int> updates;
  int progress;
  bool obtained;
};

// In the first case 9 + 5 would be 14, but the count stops at the target of 10. In the fourth case
// the first update earns the medal, and the two that follow neither raise the count nor announce
// it again.
TEST_F(ProgressionTest, MedalProgressIsCappedAtItsTargetAndAnnouncedOnce) {
  const std::vector<MedalCase> cases = {
      {"9 + 5 of 10 stops at 10", 10, 9, {5}, 10, true},
      {"exactly the target", 10, 7, {3}, 10, true},
      {"one short", 10, 7, {2}, 9, false},
      {"nothing more once earned", 10, 9, {5, 1, 4}, 10, true},
      {"target one, first event", 1, 0, {1}, 1, true},
  };
  for (const MedalCase& c : cases) {
    SCOPED_TRACE(c.what);
    announced.clear();
    SetTarget(MedalsManager::THEBUTCHER, c.target);
    // The starting count is written straight into the saved data, past the manager, so setting it
    // up cannot announce anything.
    GameData::medalProgression->Get("Medal6")->i(c.start);
    for (int v : c.updates) AdvanceMedal(MedalsManager::THEBUTCHER, v);
    EXPECT_EQ(medals().Progress(MedalsManager::THEBUTCHER), c.progress);
    EXPECT_EQ(medals().IsMedalObtained(MedalsManager::THEBUTCHER), c.obtained);
    EXPECT_EQ(announced, c.obtained ? std::vector<int>{6} : std::vector<int>{});
    EXPECT_EQ(medals().GetMedalProgression(MedalsManager::THEBUTCHER),
              std::to_string(c.progress) + "/" + std::to_string(c.target));
  }
  // The log runs on through all five cases. Four of them earn the medal, so four lines also prove
  // that no case notified twice.
  EXPECT_EQ(log.Count("[MedalsBaseManager] Trying to notify InterfaceScript! Medal: 6"), 4);
}

TEST_F(ProgressionTest, AMedalChangeIsSavedAndAnAwardWithoutInterfaceIsAnError) {
  // The interface made by the fixture is removed at once, so it is already missing when the second
  // event earns the medal.
  world->DestroyImmediate(world->Find("Interface"));
  SetTarget(MedalsManager::POSTMAN, 2);
  AdvanceMedal(MedalsManager::POSTMAN, 1);
  // The first event earns nothing yet and is saved all the same: saving follows each change of the
  // count, not just the award.
  EXPECT_NE(Saved().find("#Medal8:1"), std::string::npos) << Saved();
  AdvanceMedal(MedalsManager::POSTMAN, 1);
  EXPECT_NE(Saved().find("#Medal8:2"), std::string::npos);
  EXPECT_TRUE(log.Contains("[MedalsBaseManager] InterfaceScript not existent while awarding medal"));
  // Two of two gives 1.0, so the missing interface costs the announcement but not the medal.
  EXPECT_FLOAT_EQ(medals().GetMedalProgressionFloat(MedalsManager::POSTMAN), 1.0f);
}

TEST_F(ProgressionTest, MoneymanFollowsTheMostCashEverHeld) {
  SetTarget(MedalsManager::MONEYMAN, 100000);
  AdvanceMedal(MedalsManager::MONEYMAN, 60000);
  // Added together, 60000 and 40000 would reach the target exactly. The count stays at 60000
  // because this medal keeps the highest amount instead of a sum.
  AdvanceMedal(MedalsManager::MONEYMAN, 40000);
  EXPECT_EQ(medals().Progress(MedalsManager::MONEYMAN), 60000);
  EXPECT_TRUE(announced.empty());
  // A new highest amount above the target is still cut to the target, 100000.
  AdvanceMedal(MedalsManager::MONEYMAN, 250000);
  EXPECT_EQ(medals().Progress(MedalsManager::MONEYMAN), 100000);
  EXPECT_EQ(announced, std::vector<int>{10});
}

TEST_F(ProgressionTest, BadMedalUpdatesChangeNothing) {
  // The explicit string_view selects the overload for text, which in the base class only logs and
  // leaves the count alone.
  medals().UpdateMedal(MedalsManager::MANDOWN, std::string_view("three"));
  EXPECT_TRUE(log.Contains("UpdateMedal called with string value must be handled by child!"));
  EXPECT_EQ(medals().Progress(MedalsManager::MANDOWN), 0);

  // There is no entry for medal 11 and so no target to reach; the update is logged and nothing is
  // awarded.
  medals().UpdateMedal(11, 1);
  EXPECT_TRUE(log.Contains("No int \"Data\" in the shared \"Medals\" -> \"Medal11\""));
  EXPECT_FALSE(medals().IsMedalObtained(11));
  EXPECT_TRUE(announced.empty());
}

TEST_F(ProgressionTest, TheCheatLeavesEveryMedalOneShortAndTheNextEventAwardsIt) {
  medals().CheatNearlyGetAllMedals();
  // Medals are numbered from 1, so the loop includes kMedalCount itself.
  for (int n = 1; n <= MedalsBaseManager::kMedalCount; ++n) {
    EXPECT_EQ(medals().Progress(n), medals().Target(n) - 1) << "medal " << n;
    EXPECT_FALSE(medals().IsMedalObtained(n));
  }
  // One event closes the gap of one left by the cheat. Only this medal is announced, which also
  // shows that the cheat itself announced none.
  AdvanceMedal(MedalsManager::TANKBUSTER, 1);
  EXPECT_TRUE(medals().IsMedalObtained(MedalsManager::TANKBUSTER));
  EXPECT_EQ(announced, std::vector<int>{5});
}

TEST_F(ProgressionTest, PricesReadWithThousandsSeparators) {
  const std::vector<std::pair<int, const char*>> cases = {
      {12345, "$12,345"}, {999, "$999"}, {1000, "$1,000"}, {1234567, "$1,234,567"}, {0, "$0"}};
  for (const auto& [price, text] : cases) {
    // The same entry is overwritten in each round, so the price has to be read anew on each call.
    // The cases cover a number without a separator, the first that needs one, and one with two.
    SetPrice("ShopItem3", price);
    EXPECT_EQ(ShopItemManager::PriceAsString("ShopItem3"), text);
  }
  // The last case has price 0: it is still written as $0, but logged because a price of zero is
  // suspicious.
  EXPECT_TRUE(log.Contains("[ShopItems] Price for: ShopItem3 returned 0!"));
  EXPECT_EQ(ShopItemManager::PriceAsString("ShopItem1"), "$25,000") << "the shipped price list";
}

TEST_F(ProgressionTest, OnlyTheFifteenNamesAreShopItems) {
  for (const char* yes : {"ShopItem1", "ShopItem9", "ShopItem10", "ShopItem15"}) EXPECT_TRUE(ShopItemManager::IsShopItem(yes)) << yes;
  // These cover the numbers just outside 1 to 15, a leading zero, a missing number, trailing text,
  // wrong case and the empty name.
  for (const char* no : {"ShopItem0", "ShopItem16", "ShopItem01", "ShopItem", "ShopItem1x", "shopitem1", "Shop", ""})
    EXPECT_FALSE(ShopItemManager::IsShopItem(no)) << no;
}

TEST_F(ProgressionTest, BuyingPaysSavesAndRefusesWhatIsOwnedOrTooDear) {
  SetPrice("ShopItem4", 5000);
  // One below the price: the refusal must leave both the cash and the list of purchases as they
  // were.
  GameData::cash = 4999;
  EXPECT_FALSE(ShopItemManager::CanAfford("ShopItem4"));
  EXPECT_FALSE(ShopItemManager::Buy("ShopItem4"));
  EXPECT_TRUE(log.Contains("[ShopItems] NOT bought. ShopItem4 Price is: 5000. You own: 4999"));
  EXPECT_EQ(GameData::cash, 4999);
  EXPECT_FALSE(ShopItemManager::IsBought("ShopItem4"));

  GameData::cash = 5000;
  EXPECT_TRUE(ShopItemManager::CanAfford("ShopItem4"));
  EXPECT_TRUE(ShopItemManager::Buy("ShopItem4"));
  EXPECT_EQ(GameData::cash, 0) << "the exact price leaves nothing";
  EXPECT_TRUE(ShopItemManager::IsBought("ShopItem4"));
  EXPECT_TRUE(log.Contains("[ShopItems] Bought: ShopItem4. Congratualations on your new purchase."));
  // The purchase and the reduced cash must both be in the saved text, otherwise the next launch
  // would bring back the money or lose the item.
  EXPECT_NE(Saved().find("BoughtShopItems [ShopItem4]"), std::string::npos) << Saved();
  EXPECT_NE(Saved().find("Cash 0"), std::string::npos);

  // With plenty of cash the only reason left to refuse is that the item is already owned.
  GameData::cash = 100000;
  EXPECT_FALSE(ShopItemManager::Buy("ShopItem4"));
  EXPECT_TRUE(log.Contains("[ShopItems] NOT bought. You already own ShopItem4!"));
  EXPECT_EQ(GameData::cash, 100000);

  EXPECT_FALSE(ShopItemManager::Buy("ShopItem16")) << "a name outside the fifteen is never sold";
  EXPECT_EQ(GameData::boughtShopItems, std::vector<std::string>{"ShopItem4"});
}

// The city's two signs as the level lays them out: a holder with the sign switched off below it.
GameObject* Sign(World& world, const char* holder, const char* sign) {
  GameObject* h = world.CreateObject(holder);
  GameObject* s = world.CreateObject(sign, h);
  // The sign starts switched off, so a test that finds it active knows that the set-up turned it
  // on. The sign is returned, not its holder.
  s->SetActive(false);
  return s;
}

TEST_F(ProgressionTest, BoughtItemsTakeEffectWhenAMissionIsSetUp) {
  MissionGroups(1);
  GameObject* outfit = Sign(*world, "OutfitSigns", "OutfitSign");
  GameObject* parking = Sign(*world, "ParkingSigns", "ParkingSign");
  std::vector<std::string> icons;
  // The hook must be in place before SetupMission, which asks for the map icons while it applies
  // the purchases.
  MissionLinks::createMapIcon = [&](GameObject*, const std::string& name) { icons.push_back(name); };

  // Banana stands for an unknown name in the saved list; it must be passed over without stopping
  // the items around it.
  GameData::boughtShopItems = {"ShopItem1", "ShopItem4", "ShopItem6", "ShopItem7", "ShopItem13", "ShopItem15",
                               "Banana"};
  MissionManager::SetupMission(1);
  // The hero is read only after the set-up, so that the purchases are checked on the hero of this
  // mission.
  Gorsan* hero = Scripts::gorsan.get();
  ASSERT_NE(hero, nullptr);
  Jetpack* jetpack = hero->gameObject()->GetComponent<Jetpack>();
  ASSERT_NE(jetpack, nullptr);
  ASSERT_TRUE(jetpack->jetpack);
  EXPECT_EQ(jetpack->jetpack->transform()->parent(), hero->spine->transform());
  EXPECT_EQ(jetpack->gorsan.get(), hero);
  EXPECT_TRUE(hero->characterData->godMode);
  EXPECT_TRUE(outfit->activeSelf());
  EXPECT_TRUE(parking->activeSelf());
  EXPECT_EQ(icons, (std::vector<std::string>{"OutfitSign", "ParkingSign"}));
  for (WEAPONS w : {WEAPONS::Remington, WEAPONS::Rpg}) {
    bool held = false;
    // A slot alone is not enough: the weapon counts as held only when a slot of its type is also
    // initialized.
    for (const auto& slot : hero->weapons) held = held || (slot->initialized && slot->type == EnumName(w));
    EXPECT_TRUE(held) << EnumName(w);
  }
  EXPECT_TRUE(log.Contains("[ShopItems] Set up: ShopItem15"));
  EXPECT_FALSE(log.Contains("Set up: Banana"));
}

TEST_F(ProgressionTest, WithoutPurchasesTheHeroStartsPlain) {
  MissionGroups(1);
  // The sign is built here too, so that an effect applied without a purchase would be seen.
  GameObject* outfit = Sign(*world, "OutfitSigns", "OutfitSign");
  MissionManager::SetupMission(1);
  Gorsan* hero = Scripts::gorsan.get();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->gameObject()->GetComponent<Jetpack>(), nullptr);
  EXPECT_FALSE(hero->characterData->godMode);
  EXPECT_FALSE(outfit->activeSelf());
}

// The shop's set-up and the jetpack's own Initialize both want the model on the spine.
TEST_F(ProgressionTest, TheJetpackModelIsLoadedOnceInEitherOrder) {
  for (bool shopFirst : {true, false}) {
    SCOPED_TRACE(shopFirst ? "CreateJetpack, then Initialize" : "Initialize, then CreateJetpack");
    Gorsan* hero = BuildHero();
    ASSERT_NE(hero, nullptr);
    // The spine may already have other children, so the test compares with this count instead of
    // expecting a fixed number.
    size_t before = hero->spine->transform()->children().size();
    if (shopFirst) {
      ShopItemManager::CreateJetpack();
      // CreateJetpack has to have added the component already, as this line fetches it instead of
      // adding one. Initialize must then find the model in place and not load a second.
      hero->gameObject()->GetComponent<Jetpack>()->Initialize();
    } else {
      hero->gameObject()->AddComponent<Jetpack>()->Initialize();
      ShopItemManager::CreateJetpack();
    }
    EXPECT_EQ(hero->spine->transform()->children().size(), before + 1);
    std::vector<Jetpack*> jetpacks;
    hero->gameObject()->GetComponents(jetpacks);
    // In the second order the component exists before CreateJetpack runs, which must use it rather
    // than add another.
    EXPECT_EQ(jetpacks.size(), 1u);
    // Destroyed at once so that the second round starts with a new hero who has no jetpack.
    world->DestroyImmediate(hero->gameObject());
  }
}

}  // namespace missions_test
