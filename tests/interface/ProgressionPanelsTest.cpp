// The title, the mission grid, the shop and the medals overview on the game's own interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/Data.h"
#include "game/data/DicEntry.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "game/interface/AchievementsOverviewPanel.h"
#include "game/interface/MenuPanel.h"
#include "game/interface/MissionSelectPanel.h"
#include "game/interface/ShopPanel.h"
#include "game/missions/MedalsManager.h"
#include "game/missions/MissionManager.h"
#include "tests/interface/InterfaceFixture.h"

namespace interface_test {

using namespace engine;

// Drives the menu's progression panels from saved data to what the player sees. A test sets the
// static GameData first, then switches a panel on and lets simulated time pass, because the panels
// read that data as they open and build their contents over several frames. Afterwards it finds
// the created objects by parent and name, and checks their positions, active children and log
// lines. Presses go through ui->OnButton, or straight to a panel's own OnButton when the panel's
// handling of a name is the point.
class Progression : public InterfaceFixture {
 protected:
  // Runs before the test body, so the medal data and its manager are in place by the time a test
  // calls Build.
  Progression() {
    GameData::medalProgression = GameData::Globals->At("MedalProgression").dPtr();
    Scripts::SetMedalsManager(std::make_unique<MedalsManager>());
  }
  // The menu with its title skipped, as on a second visit.
  void Menu() {
    // Has to be set before Build, so that the new menu finds it when it starts. A test may call
    // this again to get a fresh menu.
    GameData::skipMenuPanelSequence = true;
    Build("Menu");
    Step(3);
  }
  // Gives null when either the parent or the child is missing, so tests can also check that
  // something was not built.
  GameObject* Child(const char* parent, const std::string& name) {
    GameObject* p = world->Find(parent);
    Transform* t = p ? p->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
  }
  // An object that is missing, a badge that does not exist and a badge that is hidden all count as
  // not shown.
  bool Shows(GameObject* go, const char* child) {
    Transform* t = go ? go->transform()->Find(child) : nullptr;
    return t && t->gameObject()->activeSelf();
  }
  Vector2 At(GameObject* go) { return go->GetComponent<RectTransform>()->anchoredPosition; }
  // Mission and unlocked count must be set before this. The wait gives the grid time to place its
  // buttons.
  void OpenGrid() {
    ui->missionSelectPanel->SetActive(true);
    Seconds(1.2f);
  }
  MissionSelectPanel* grid() { return ui->missionSelectPanel->GetComponent<MissionSelectPanel>(); }
  ShopPanel* shop() { return ui->shopPanel->GetComponent<ShopPanel>(); }
};

TEST_F(Progression, TheTitleBuildsUpWordByWordThenShowsTheMenu) {
  Build("Menu");
  auto* menu = ui->menuPanel->GetComponent<MenuPanel>();
  Seconds(1.0f);
  EXPECT_TRUE(menu->menuSkipButton->activeSelf());
  EXPECT_FALSE(menu->playButton->activeSelf());
  // The waits add up: this is 5.2 s into the sequence, the next check is at 7.7 s and the last at
  // 10.3 s. Changing one wait moves all the checks after it.
  Seconds(4.2f);
  EXPECT_TRUE(menu->titleWordOne->activeSelf());
  EXPECT_FALSE(menu->titleWordTwo->activeSelf());
  Seconds(2.5f);
  EXPECT_TRUE(menu->titleWordThree->activeSelf() && menu->cerceve->activeSelf());
  EXPECT_FALSE(menu->playButton->activeSelf());
  Seconds(2.6f);
  EXPECT_TRUE(menu->playButton->activeSelf());
  EXPECT_TRUE(menu->shopButton->activeSelf() && menu->achievementsButton->activeSelf());
  EXPECT_FALSE(menu->menuSkipButton->activeSelf());
  // The finished sequence sets the same flag Menu() uses, so the title plays in full only once.
  EXPECT_TRUE(GameData::skipMenuPanelSequence);
  EXPECT_TRUE(LoggedInOrder({"[MenuPanel] MenuPanelSequence started", "Fade received: FadeWhiteShort",
                             "Fade received: FadeWhiteShort", "Fade received: FadeWhiteFlash",
                             "[MenuPanel] MenuPanelSequence ended"}));
}

TEST_F(Progression, SkippingShowsEverythingAtOnceAndALaterSubmitDoesNothing) {
  Build("Menu");
  Seconds(1.0f);
  // Pressed one second in, well before the sequence has reached its later words and buttons.
  ui->OnButton("MenuSkipButton");
  auto* menu = ui->menuPanel->GetComponent<MenuPanel>();
  for (const auto* o : {&menu->titleWordOne, &menu->titleWordTwo, &menu->titleWordThree, &menu->cerceve,
                        &menu->playButton, &menu->shopButton, &menu->reklam})
    EXPECT_TRUE((*o)->activeSelf()) << (*o)->name;
  EXPECT_FALSE(menu->menuSkipButton->activeSelf());
  EXPECT_FALSE(menu->moreGamesButton->activeSelf()) << "no more-games link on desktop players";
  // With the first second this makes 11 s, longer than the 10.3 s in which the full sequence ends,
  // so one still running would have logged its end by now.
  Seconds(10.0f);
  EXPECT_FALSE(Logged("[MenuPanel] MenuPanelSequence ended")) << "the stopped sequence never finishes";
  log.Clear();
  menu->SkipMenuPanelSequence();  // what a Submit would do; it is not asked for once the skip is gone
  // Counted from the cleared log, so the one flash belongs to the direct call alone.
  EXPECT_EQ(CountLogged("Fade received: FadeWhiteFlash"), 1);
}

TEST_F(Progression, PlayGoesToTheGridOnceASecondMissionIsOpen) {
  Menu();
  // With a single mission there is nothing to choose, so Play ends the menu straight away and the
  // grid stays closed.
  GameData::unlockedMissions = 1;
  ui->OnButton("PlayButton");
  EXPECT_TRUE(Logged("[InterfaceScript] EndMenu called."));
  Seconds(2.0f);
  EXPECT_FALSE(Visible("MissionSelectPanel"));

  // The first press ended that menu, so the second half needs a new one.
  Menu();
  GameData::unlockedMissions = 2;
  // The first half logged EndMenu, which would fail the check below.
  log.Clear();
  ui->OnButton("PlayButton");
  EXPECT_FALSE(Logged("EndMenu called."));
  Seconds(1.6f);
  EXPECT_TRUE(Visible("MissionSelectPanel"));
}

// A current mission and the page it belongs to, with ten missions a page. The cases sit on both
// sides of each boundary: 10 is still on page 1, 11 is on page 2.
struct PageCase {
  int mission, page;
};

TEST_F(Progression, TheGridOpensOnThePageOfTheCurrentMissionAndPlacesTenSlots) {
  Menu();
  for (const PageCase& c : std::vector<PageCase>{{1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {30, 3}}) {
    GameData::mission = c.mission;
    GameData::unlockedMissions = 30;
    // Switched off first so that OpenGrid really turns it on again; the page is chosen on opening.
    ui->missionSelectPanel->SetActive(false);
    OpenGrid();
    EXPECT_EQ(grid()->currentPage, c.page) << "mission " << c.mission;
    for (int i = 0; i < 10; ++i) {
      // Turns a slot into a mission number: on page 2 slot 0 is 11 and slot 9 is 20.
      int n = i + 10 * c.page - 9;
      GameObject* button = Child("MissionList", std::to_string(n));
      ASSERT_NE(button, nullptr) << n;
      Vector2 p = At(button);
      // Two columns of five, filled downwards. Slot 7 is third in the right column, at x 190 and y
      // 150 - 83 * 2 = -16.
      EXPECT_FLOAT_EQ(p.x, i < 5 ? -190.0f : 190.0f);
      EXPECT_FLOAT_EQ(p.y, 150.0f - 83.0f * float(i % 5));
    }
    // The first mission of the next page must not be there, so a page ends after ten slots.
    EXPECT_EQ(Child("MissionList", std::to_string(10 * c.page + 1)), nullptr);
  }
  EXPECT_TRUE(Logged("MissionSelectPanelSequence started on page: 3"));
}

TEST_F(Progression, LocksNewAndBadgesComeFromTheSavedRecords) {
  Menu();
  GameData::mission = 1;
  // Missions 1 to 3 get records below, 4 is open without one, and 5 onwards are locked.
  GameData::unlockedMissions = 4;
  const auto stored = [](int n, bool completed, int score, int time, bool package) {
    MissionData m;
    m.mission = n;
    m.completed = completed;
    m.totalScore = score;
    m.totalTime = time;
    m.hiddenPackage = package;
    MissionManager::missionProgress.push_back(m);
  };
  // Mission 1's targets: score 300, time 90000.
  stored(1, true, 300, 95000, true);   // trophy, no timer
  stored(2, true, 299, 90000, false);  // check and timer
  stored(3, false, 5000, 1000, false); // lost: nothing but its package flag
  OpenGrid();
  // Expected marks for one slot. Trophy replaces Check: mission 1 meets its target of 300 exactly
  // and shows only the trophy, while 95000 is over its 90000 and earns no timer. New needs an open
  // mission without a record, so the lost mission 3 does not get it.
  struct Badges {
    int n;
    bool locked, fresh, check, trophy, timer, package;
  };
  for (const Badges& b : std::vector<Badges>{{1, false, false, false, true, false, true},
                                             {2, false, false, true, false, true, false},
                                             {3, false, false, false, false, false, false},
                                             {4, false, true, false, false, false, false},
                                             {5, true, false, false, false, false, false},
                                             {10, true, false, false, false, false, false}}) {
    GameObject* button = Child("MissionList", std::to_string(b.n));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Shows(button, "Lock"), b.locked) << b.n;
    // A locked slot has no Button component at all, so there is nothing on it to press.
    EXPECT_EQ(button->GetComponent<engine::Button>() == nullptr, b.locked) << b.n;
    EXPECT_EQ(Shows(button, "New"), b.fresh) << b.n;
    EXPECT_EQ(Shows(button, "Check"), b.check) << b.n;
    EXPECT_EQ(Shows(button, "Trophy"), b.trophy) << b.n;
    EXPECT_EQ(Shows(button, "Timer"), b.timer) << b.n;
    EXPECT_EQ(Shows(button, "HiddenPackage"), b.package) << b.n;
  }
  // The log names the badges shown, as the scripted runs check them.
  EXPECT_TRUE(Logged("Mission1 completed: true totalScore: 300 totalTime: 95000 hiddenPackage: true badges: Trophy HiddenPackage"));
  EXPECT_TRUE(Logged("Mission2 completed: true totalScore: 299 totalTime: 90000 hiddenPackage: false badges: Check Timer"));
  EXPECT_TRUE(Logged("Mission3 completed: false totalScore: 5000 totalTime: 1000 hiddenPackage: false badges: none"));
}

TEST_F(Progression, PagesStopAtTheEndsAndOnlyAnOpenMissionNumberStarts) {
  Menu();
  GameData::mission = 1;
  GameData::unlockedMissions = 12;
  OpenGrid();
  grid()->OnButton("PreviousPageButton");
  EXPECT_EQ(grid()->currentPage, 1);
  // From page 1 the presses lead to 2, then 3, then 3 again.
  for (int i = 0; i < 3; ++i) ui->OnButton("NextPageButton");
  EXPECT_EQ(grid()->currentPage, 3) << "Next on the last page builds the same page again";
  Seconds(1.2f);
  EXPECT_TRUE(Child("MissionList", "21") != nullptr);
  EXPECT_FALSE(Visible("NextPageButton"));
  EXPECT_TRUE(Visible("PreviousPageButton"));

  // 13 is one past the last open mission. "1x" and " 2" begin with or contain the number of an
  // open mission, so they are refused only if the whole text has to be a number.
  for (const char* refused : {"13", "31", "0", "-1", "1x", "Banana", " 2", ""}) {
    log.Clear();
    grid()->OnButton(refused);
    EXPECT_FALSE(Logged("EndMenu called.")) << refused;
    EXPECT_TRUE(Logged("nothing starts")) << refused;
  }
  EXPECT_EQ(GameData::mission, 1);
  log.Clear();
  // Mission 12 is started while page 3 is showing: what counts is that the number is open, not
  // that its button is on the current page.
  ui->OnButton("12");
  EXPECT_EQ(GameData::mission, 12);
  // The first line is expected even for a good number: it matches no named button, and only then
  // is it taken as a mission.
  EXPECT_TRUE(LoggedInOrder({"MissionSelectPanel OnButton cannot find button name!", "[InterfaceScript] EndMenu called."}));
}

TEST_F(Progression, TheShopGridHasFifteenItemsInThreeRows) {
  Menu();
  GameData::cash = 30000;
  GameData::boughtShopItems = {"ShopItem2"};
  ui->shopPanel->SetActive(true);
  Seconds(0.5f);
  for (int i = 1; i <= 15; ++i) {
    GameObject* item = Child("ShopItems", "ShopItem" + std::to_string(i));
    ASSERT_NE(item, nullptr) << i;
    // Five to a row, 128 apart and centred: item 1 is at -256, item 3 at 0, item 5 at 256, and
    // item 6 starts the next row. The rows are not evenly spaced, so their heights are listed.
    EXPECT_FLOAT_EQ(At(item).x, 128.0f * float((i - 1) % 5) - 256.0f);
    EXPECT_FLOAT_EQ(At(item).y, i <= 5 ? 146.0f : i <= 10 ? 42.0f : -58.0f);
    EXPECT_FALSE(Shows(item, "Selector"));
  }
  EXPECT_EQ(Child("ShopItems", "ShopItem16"), nullptr);
  EXPECT_TRUE(Shows(Child("ShopItems", "ShopItem2"), "Check"));
  EXPECT_FALSE(Shows(Child("ShopItems", "ShopItem2"), "New"));
  // New marks an item that is affordable and not yet owned; the owned ShopItem2 shows Check
  // instead.
  EXPECT_TRUE(Shows(Child("ShopItems", "ShopItem1"), "New")) << "$25,000 of $30,000";
  EXPECT_FALSE(Shows(Child("ShopItems", "ShopItem4"), "New")) << "too dear";
  EXPECT_EQ(shop()->cashValue->text, "$30,000");
  // The information box starts on the first item without a press, although no Selector is shown
  // yet.
  EXPECT_EQ(shop()->informationShopItem, "ShopItem1");
}

TEST_F(Progression, BuyingFromTheBoxMarksTheItemOwnedAndARefusalWarnsForASecond) {
  Menu();
  GameData::cash = 30000;
  ui->shopPanel->SetActive(true);
  Seconds(0.5f);
  ui->OnButton("ShopItem13");
  EXPECT_TRUE(Shows(Child("ShopItems", "ShopItem13"), "Selector"));
  EXPECT_EQ(shop()->informationHeader->text, "Shotgun");
  EXPECT_EQ(shop()->buyButtonText->text, "Buy for $15,000");
  ui->OnButton("BuyButton");
  EXPECT_TRUE(Shows(Child("ShopItems", "ShopItem13"), "Check"));
  EXPECT_FALSE(Shows(Child("ShopItems", "ShopItem13"), "New"));
  EXPECT_FALSE(shop()->buyButton->activeSelf());
  EXPECT_TRUE(shop()->owned->activeSelf());
  // The item's marks change with the press itself, but the cash text is checked a frame later.
  Step(1);
  EXPECT_EQ(shop()->cashValue->text, "$15,000");

  // This item was already too dear at $30,000, so the $15,000 left cannot pay for it.
  ui->OnButton("ShopItem4");
  ui->OnButton("BuyButton");
  EXPECT_TRUE(shop()->notEnoughCash->activeSelf());
  Seconds(1.1f);
  EXPECT_FALSE(shop()->notEnoughCash->activeSelf());
  EXPECT_EQ(GameData::cash, 15000);
}

TEST_F(Progression, AShopButtonThatIsNoItemChangesNothing) {
  Menu();
  ui->shopPanel->SetActive(true);
  Seconds(0.5f);
  // Not the first item, which the box shows by default, so a selection that fell back to the
  // default would be noticed.
  ui->OnButton("ShopItem3");
  // 16 and 0 lie just outside the fifteen items.
  for (const char* name : {"ShopItem16", "ShopItem0", "Banana", ""}) {
    log.Clear();
    shop()->OnButton(name);
    EXPECT_TRUE(Logged("is not a shop item; nothing changes")) << name;
    EXPECT_EQ(shop()->informationShopItem, "ShopItem3") << name;
    EXPECT_TRUE(Shows(Child("ShopItems", "ShopItem3"), "Selector")) << name;
  }
}

TEST_F(Progression, TheMedalListBuildsRowByRowThenLightsTheEarnedOnes) {
  Menu();
  // Set before the panel opens. A value of 1 completes the first medal, while 42 leaves the sixth
  // far short of its 500.
  GameData::medalProgression->Get("Medal1")->i(1);
  GameData::medalProgression->Get("Medal6")->i(42);
  ui->achievementsOverviewPanel->SetActive(true);
  // Row 6 is due close to this moment, so only its neighbours 5 and 7 are checked.
  Seconds(0.55f);
  EXPECT_NE(Child("AchievementsOverview", "Achievement5"), nullptr);
  EXPECT_EQ(Child("AchievementsOverview", "Achievement7"), nullptr) << "a row every 0.1 s";
  Seconds(0.6f);
  for (int i = 0; i < 10; ++i) {
    GameObject* row = Child("AchievementsOverview", "Achievement" + std::to_string(i + 1));
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(At(row).x, i < 5 ? -190.0f : 190.0f);
    EXPECT_FLOAT_EQ(At(row).y, 150.0f - 80.0f * float(i % 5));
  }
  GameObject* butcher = Child("AchievementsOverview", "Achievement6");
  EXPECT_EQ(butcher->transform()->Find("Progress")->gameObject()->GetComponent<Text>()->text, "Progress: 42/500");
  // The icons light up only after all the rows stand, hence a further wait.
  Seconds(1.1f);
  EXPECT_TRUE(Shows(Child("AchievementsOverview", "Achievement1"), "Icon"));
  EXPECT_FALSE(Shows(butcher, "Icon"));
  // Counted rather than just found: the medal must be announced once, not again on later frames.
  EXPECT_EQ(CountLogged("Achievement was obtained! Hurray! Number: 1 game object name: Achievement1"), 1);
  EXPECT_TRUE(Logged("AchievementsOverviewPanelSequence done!"));
}

}  // namespace interface_test
