// The HUD: kill streaks, the low-health warning, the hit overlay, pick-up notices and the
// per-frame mirror.
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/Gorsan.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "engine/core/Layers.h"
#include "game/missions/MissionManager.h"
#include "game/services/QLocalization.h"
#include "tests/interface/InterfaceFixture.h"

namespace interface_test {
namespace {

using namespace engine;

// The HUD after its intro, the mission running (no get-ready).
class Hud : public InterfaceFixture {
 protected:
  void SetUp() override {
    GameData::skipGetReady = true;
    Build("Level");
    Seconds(0.1f);
    hero = Scripts::gorsan.get();
    if (!hero) hero = BuildHero();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hud, nullptr);
  }
  // The value the shared "PickUps" gives a notice.
  static int Value(const char* name) {
    return Data::SharedDict("PickUps")->GetDict(name)->Get("value")->i();
  }
  std::string NoticeHeader() {
    std::vector<GameObject*> shown;
    GameObject::FindGameObjectsWithTag("PickUpDynamic", shown);
    if (shown.empty()) return "";
    Transform* h = shown.back()->transform()->Find("Header");
    return h ? h->gameObject()->GetComponent<Text>()->text : "";
  }
  Color NoticeHeaderColour() {
    std::vector<GameObject*> shown;
    GameObject::FindGameObjectsWithTag("PickUpDynamic", shown);
    return shown.empty() ? Color::Clear() : shown.back()->transform()->Find("Header")->gameObject()->GetComponent<Text>()->color;
  }
  Gorsan* hero = nullptr;
};

struct StreakCase {
  int kills;
  std::vector<const char*> announced;
};

TEST_F(Hud, AKillStreakIsAnnouncedThreeSecondsAfterTheLastKillByItsSize) {
  const StreakCase cases[] = {
      {1, {"OneKill"}},
      {2, {"DoubleKill"}},
      {3, {"TripleKill"}},
      {4, {"MultiKill"}},
      {9, {"MultiKill"}},
      {10, {"MultiKill", "UltraKill"}},
      {24, {"MultiKill", "UltraKill"}},
      {25, {"MultiKill", "UltraKill", "GodLikeKill"}},
  };
  hud->gameObject()->SetActive(true);
  hud->GamePanelObjectsSetActive(true);
  for (const StreakCase& c : cases) {
    MissionManager::missionData.score = 0;
    for (int i = 0; i < c.kills; ++i) hud->AddKillStreakKill();
    EXPECT_EQ(hud->killStreakText->text, "x" + std::to_string(c.kills));
    Seconds(2.8f);
    EXPECT_EQ(MissionManager::missionData.score, 0) << c.kills << " kills: too early";
    Seconds(0.3f);
    int expected = 0;
    for (const char* name : c.announced) expected += Value(name);
    EXPECT_EQ(MissionManager::missionData.score, expected) << c.kills << " kills";
    EXPECT_EQ(hud->killStreakAmount, 0);
    EXPECT_FALSE(hud->killStreak->activeSelf());
    if (c.kills >= 2) {
      EXPECT_EQ(NoticeHeader(), gorsan::QLocalization::Get(std::string("PickUp") + c.announced.back() + "HeaderText"));
    }
  }
}

TEST_F(Hud, KillsInBulletTimeCountButWaitForALaterKill) {
  hud->GamePanelObjectsSetActive(true);
  hero->isInBulletTime = true;
  hud->AddKillStreakKill();
  EXPECT_EQ(hud->killStreakAmount, 1);
  EXPECT_FALSE(hud->killStreak->activeSelf());
  hero->isInBulletTime = false;
  hud->AddKillStreakKill();
  EXPECT_TRUE(hud->killStreak->activeSelf());
  EXPECT_EQ(hud->killStreakText->text, "x2");
}

// Below a third of his health the warning starts; exactly 0.34 changes nothing either way.
TEST_F(Hud, TheLowHealthWarningHasAnEdgeAtAThird) {
  struct Step_ {
    float health;
    bool warning;
  };
  const Step_ steps[] = {{100, false}, {34, false}, {33.9f, true}, {34, true}, {10, true}, {34.1f, false}, {34, false}};
  for (const Step_& s : steps) {
    hero->characterData->health = s.health;
    hud->UpdateHud();
    EXPECT_EQ(hud->healthWarning, s.warning) << "health " << s.health;
    EXPECT_FLOAT_EQ(hud->healthScale.x, s.health * 0.01f);
  }
}

TEST_F(Hud, LowHealthLoopsTheHitOverlayAndAHitDoesNotRestartIt) {
  hud->GamePanelObjectsSetActive(true);
  hero->characterData->health = 20;
  hud->UpdateHud();
  EXPECT_TRUE(hud->hitLooping);
  hud->ActivateHit(3);
  EXPECT_TRUE(hud->hitLooping);
  hero->characterData->health = 80;
  hud->UpdateHud();
  EXPECT_FALSE(hud->hitLooping);
  EXPECT_FALSE(hud->hitImage->enabled());
}

TEST_F(Hud, AHitShowsTheLastFramesOfTheOverlay) {
  hud->GamePanelObjectsSetActive(true);
  hud->ActivateHit(1);
  EXPECT_TRUE(hud->hitImage->enabled());
  EXPECT_EQ(hud->hitImage->sprite->name, "Interface/Hit3");
  Seconds(0.3f);
  EXPECT_FALSE(hud->hitImage->enabled());
  Seconds(0.3f);
  EXPECT_TRUE(Logged("HitSequence ended!"));
  hud->ActivateHit(3);
  EXPECT_EQ(hud->hitImage->sprite->name, "Interface/Hit1");
  Seconds(0.26f);
  EXPECT_EQ(hud->hitImage->sprite->name, "Interface/Hit2");
  Seconds(0.26f);
  EXPECT_EQ(hud->hitImage->sprite->name, "Interface/Hit3");
}

TEST_F(Hud, PickUpNoticesTakeTheirKindsColoursAndRewards) {
  hud->GamePanelObjectsSetActive(true);
  struct Case {
    const char* name;
    Color header;
  };
  const Case cases[] = {
      {"HealthSmall", Color::FromBytes(188, 28, 28)}, {"CashBig", Color::FromBytes(0, 197, 85)},
      {"Gold", Color::FromBytes(255, 210, 84)},       {"AK47", Color::FromBytes(50, 100, 170)},
      {"Magnet", Color::FromBytes(253, 82, 21)},      {"HiddenPackage", Color::FromBytes(255, 210, 84)},
      {"Headshot", Color::Black()},
  };
  for (const Case& c : cases) {
    hud->PickUp(c.name);
    Step(1);
    Color got = NoticeHeaderColour();
    EXPECT_NEAR(got.r, c.header.r, 0.01f) << c.name;
    EXPECT_NEAR(got.g, c.header.g, 0.01f) << c.name;
    EXPECT_NEAR(got.b, c.header.b, 0.01f) << c.name;
    std::vector<GameObject*> shown;
    GameObject::FindGameObjectsWithTag("PickUpDynamic", shown);
    EXPECT_EQ(shown.size(), 1u) << "one notice at a time";
  }
  EXPECT_TRUE(MissionManager::missionData.hiddenPackage);
}

TEST_F(Hud, CashPickUpsPayDoubleWithTheShopItem) {
  hud->GamePanelObjectsSetActive(true);
  GameData::cash = 0;
  hud->PickUp("CashBig");
  EXPECT_EQ(GameData::cash, Value("CashBig"));
  hud->cashMultiplier = 2;
  hud->PickUp("CashBig");
  EXPECT_EQ(GameData::cash, 3 * Value("CashBig"));
  std::vector<GameObject*> shown;
  GameObject::FindGameObjectsWithTag("PickUpDynamic", shown);
  ASSERT_FALSE(shown.empty());
  std::string description = shown.back()->transform()->Find("Description")->gameObject()->GetComponent<Text>()->text;
  EXPECT_NE(description.find(" $ " + std::to_string(2 * Value("CashBig"))), std::string::npos) << description;
}

TEST_F(Hud, AScoreNoticeAddsItsScore) {
  hud->GamePanelObjectsSetActive(true);
  MissionManager::missionData.score = 10;
  hud->PickUp("Score", 150);
  EXPECT_EQ(MissionManager::missionData.score, 160);
}

TEST_F(Hud, TheMirrorShowsScoreCashTargetsAndTime) {
  hud->GamePanelObjectsSetActive(true);
  MissionManager::missionData.score = 1250;
  MissionManager::missionData.targetsLeft = 4;
  MissionManager::missionData.time = 83000;
  GameData::cash = 12345;
  hud->UpdateHud();
  EXPECT_EQ(hud->scoreValueText->text, "1250");
  EXPECT_EQ(hud->targetValue->text, "x 4");
  EXPECT_EQ(hud->cashValueText->text, "$12,345");
  EXPECT_EQ(hud->timeValueText->text, "1:23");
  // Steady frames leave the texts as they are.
  const std::string* before = &hud->scoreValueText->text;
  hud->UpdateHud();
  EXPECT_EQ(&hud->scoreValueText->text, before);
  EXPECT_EQ(hud->scoreValueText->text, "1250");
}

TEST_F(Hud, TheCrosshairFollowsTheWeaponAndTurnsOverEnemies) {
  hud->GamePanelObjectsSetActive(true);
  hero->currentWeapon = WEAPONS::AK47;
  hud->UpdateHud();
  EXPECT_EQ(hud->crosshairImage->sprite->name, "Crosshairs/SubMachineGunOff");
  GameObject* enemy = world->CreateObject("Enemy");
  enemy->layer = engine::Layers::NameToLayer("Enemies");
  GameData::currentObjectUnderMouse = enemy;
  hud->UpdateHud();
  EXPECT_EQ(hud->crosshairImage->sprite->name, "Crosshairs/SubMachineGunOn");
  GameData::currentObjectUnderMouse = nullptr;
}

class HudIntro : public InterfaceFixture {};

TEST_F(HudIntro, StartsTheMissionAfterGetReady) {
  Build("Level");
  hud = ui->gamePanelScript.get();
  EXPECT_TRUE(hud->gamePanelSequenceInProgress);
  EXPECT_FALSE(MissionManager::missionInProgress);
  Seconds(7.2f);
  EXPECT_TRUE(MissionManager::missionInProgress);
  EXPECT_TRUE(LoggedInOrder({"[GamePanel] GamePanelSequence started.", "[MissionManager] StartMission()"}));
  Seconds(3.0f);
  EXPECT_TRUE(Logged("[GamePanel] GamePanelSequence ended."));
  EXPECT_FALSE(hud->gamePanelSequenceInProgress);
  EXPECT_TRUE(hud->score->activeSelf());
}

}  // namespace
}  // namespace interface_test
