// The HUD: kill streaks, the low-health warning, the hit overlay, pick-up notices and the
// per-frame mirror.
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/Gorsan.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/Scripts.h"
#include "engine/core/Layers.h"
#include "game/missions/MissionManager.h"
#include "game/services/QLocalization.h"
#include "game/characters/BossLinks.h"
#include "game/characters/GorsanLinks.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/interface/InterfaceFixture.h"

namespace interface_test {
namespace {

using namespace engine;

// The HUD after its intro, the mission running (no get-ready).
class Hud : public InterfaceFixture {
 protected:
  // The get-ready flag is set before Build, because the fixture's constructor has just cleared it
  // and Build already runs a frame. The 0.1 s after it is five frames of play. The hero is the one
  // Scripts knows, or a new one from BuildHero if there is none. A failed assertion here keeps the
  // test body from running, so the tests use hero and hud unchecked.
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
    // Reading the number from the shared table lets the expected scores and cash follow the data
    // when it is retuned. The name must exist there, as the lookup is used unchecked.
    return Data::SharedDict("PickUps")->GetDict(name)->Get("value")->i();
  }
  // Finds notices by their tag and takes the last one found. Gives an empty string when no notice
  // is up or it has no "Header" child, so a missing notice fails a comparison instead of crashing.
  std::string NoticeHeader() {
    std::vector<GameObject*> shown;
    GameObject::FindGameObjectsWithTag("PickUpDynamic", shown);
    if (shown.empty()) return "";
    Transform* h = shown.back()->transform()->Find("Header");
    return h ? h->gameObject()->GetComponent<Text>()->text : "";
  }
  // Picks the notice as NoticeHeader does, but needs the "Header" child to exist once a notice is
  // up. With no notice it gives the clear colour.
  Color NoticeHeaderColour() {
    std::vector<GameObject*> shown;
    GameObject::FindGameObjectsWithTag("PickUpDynamic", shown);
    return shown.empty() ? Color::Clear() : shown.back()->transform()->Find("Header")->gameObject()->GetComponent<Text>()->color;
  }
  Gorsan* hero = nullptr;
};

// A streak length and the notices it should pay out, in rising rank. The last name is the notice
// whose header should be on show at the end.
struct StreakCase {
  int kills;
  std::vector<const char*> announced;
};

TEST_F(Hud, AKillStreakIsAnnouncedThreeSecondsAfterTheLastKillByItsSize) {
  // The rows sit on both sides of the steps between ranks: 9 and 10 kills for UltraKill, 24 and 25
  // for GodLikeKill. From ten kills up the rewards add up, so 25 kills pay three of them, while
  // two kills pay DoubleKill alone and not OneKill as well.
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
    // The score is static and still holds the reward of the row before, so it goes back to zero
    // first.
    MissionManager::missionData.score = 0;
    for (int i = 0; i < c.kills; ++i) hud->AddKillStreakKill();
    EXPECT_EQ(hud->killStreakText->text, "x" + std::to_string(c.kills));
    // Brackets the wait after the last kill: 2.8 s is 140 frames of 0.02 s and must pay nothing;
    // 0.3 s more makes 3.1 s, by which time the reward is in.
    Seconds(2.8f);
    EXPECT_EQ(MissionManager::missionData.score, 0) << c.kills << " kills: too early";
    Seconds(0.3f);
    int expected = 0;
    for (const char* name : c.announced) expected += Value(name);
    EXPECT_EQ(MissionManager::missionData.score, expected) << c.kills << " kills";
    // The streak must be cleared once it is paid, or the next row would count on from it: the
    // second row's two kills would show as x3.
    EXPECT_EQ(hud->killStreakAmount, 0);
    EXPECT_FALSE(hud->killStreak->activeSelf());
    if (c.kills >= 2) {
      EXPECT_EQ(NoticeHeader(), gorsan::QLocalization::Get(std::string("PickUp") + c.announced.back() + "HeaderText"));
    }
  }
}

TEST_F(Hud, KillsInBulletTimeCountButWaitForALaterKill) {
  hud->GamePanelObjectsSetActive(true);
  // No frame runs between the two kills, so it is the second kill itself that shows the streak.
  // The count going from 1 to 2 proves that the hidden kill was kept.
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
  // The order of the steps matters: 34 comes up three times and keeps the state it finds, off
  // after 100, on after 33.9 and off again after 34.1. Health resting on the edge therefore cannot
  // make the warning flicker.
  const Step_ steps[] = {{100, false}, {34, false}, {33.9f, true}, {34, true}, {10, true}, {34.1f, false}, {34, false}};
  for (const Step_& s : steps) {
    hero->characterData->health = s.health;
    hud->UpdateHud();
    EXPECT_EQ(hud->healthWarning, s.warning) << "health " << s.health;
    // The bar's scale is health as a fraction of 100, so 33.9 gives 0.339.
    EXPECT_FLOAT_EQ(hud->healthScale.x, s.health * 0.01f);
  }
}

TEST_F(Hud, LowHealthLoopsTheHitOverlayAndAHitDoesNotRestartIt) {
  hud->GamePanelObjectsSetActive(true);
  hero->characterData->health = 20;
  hud->UpdateHud();
  EXPECT_TRUE(hud->hitLooping);
  // The hit must leave the running loop alone. Its own short sequence would come to an end and
  // take the warning off the screen while health is still low.
  hud->ActivateHit(3);
  EXPECT_TRUE(hud->hitLooping);
  hero->characterData->health = 80;
  hud->UpdateHud();
  EXPECT_FALSE(hud->hitLooping);
  EXPECT_FALSE(hud->hitImage->enabled());
}

TEST_F(Hud, AHitShowsTheLastFramesOfTheOverlay) {
  hud->GamePanelObjectsSetActive(true);
  // The argument counts frames back from the end of the overlay's three: 1 starts at Hit3, and 3
  // starts at Hit1 and plays through.
  hud->ActivateHit(1);
  EXPECT_TRUE(hud->hitImage->enabled());
  EXPECT_EQ(hud->hitImage->sprite->name, "Interface/Hit3");
  Seconds(0.3f);
  EXPECT_FALSE(hud->hitImage->enabled());
  // The second wait lets the sequence log its end, so the next hit starts after a finished one.
  Seconds(0.3f);
  EXPECT_TRUE(Logged("HitSequence ended!"));
  hud->ActivateHit(3);
  EXPECT_EQ(hud->hitImage->sprite->name, "Interface/Hit1");
  // 0.26 s is 13 frames, enough to pass one overlay picture but not two: Hit2 shows at 0.26 s and
  // Hit3 at 0.52 s.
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
    // After this one frame the notice of the row before must have gone, so the last notice found
    // is the new one and the count below is one.
    Step(1);
    Color got = NoticeHeaderColour();
    EXPECT_NEAR(got.r, c.header.r, 0.01f) << c.name;
    EXPECT_NEAR(got.g, c.header.g, 0.01f) << c.name;
    EXPECT_NEAR(got.b, c.header.b, 0.01f) << c.name;
    std::vector<GameObject*> shown;
    GameObject::FindGameObjectsWithTag("PickUpDynamic", shown);
    EXPECT_EQ(shown.size(), 1u) << "one notice at a time";
  }
  // Beyond showing its notice, the HiddenPackage row has to mark the package in the mission's
  // data.
  EXPECT_TRUE(MissionManager::missionData.hiddenPackage);
}

TEST_F(Hud, CashPickUpsPayDoubleWithTheShopItem) {
  hud->GamePanelObjectsSetActive(true);
  // Cash is static, so it starts from zero here. With a table value of V the first pick-up makes
  // V, and the second, at a multiplier of 2, adds 2V, which gives the 3V expected below.
  GameData::cash = 0;
  hud->PickUp("CashBig");
  EXPECT_EQ(GameData::cash, Value("CashBig"));
  hud->cashMultiplier = 2;
  hud->PickUp("CashBig");
  EXPECT_EQ(GameData::cash, 3 * Value("CashBig"));
  std::vector<GameObject*> shown;
  GameObject::FindGameObjectsWithTag("PickUpDynamic", shown);
  ASSERT_FALSE(shown.empty());
  // The text has to name the doubled sum that was paid, not the value in the table.
  std::string description = shown.back()->transform()->Find("Description")->gameObject()->GetComponent<Text>()->text;
  EXPECT_NE(description.find(" $ " + std::to_string(2 * Value("CashBig"))), std::string::npos) << description;
}

// A kill's points are counted once, by the mission; the HUD's notice only shows them. A notice
// asked for directly (the score cheat) still adds its points.
TEST_F(Hud, AKillsScoreIsCountedOnceAndShownAsANotice) {
  hud->GamePanelObjectsSetActive(true);
  MissionManager::missionInProgress = true;
  // Starting at 10 tells adding from overwriting: 10 + 150 is 160, while a notice that added its
  // points too would make 310. The direct notice of 1000 does add and brings the score to 1160.
  MissionManager::missionData.score = 10;
  MissionManager::ProcessTarget("EnemySuit", 150);
  EXPECT_EQ(MissionManager::missionData.score, 160);
  std::vector<GameObject*> shown;
  GameObject::FindGameObjectsWithTag("PickUpDynamic", shown);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.back()->transform()->Find("Description")->gameObject()->GetComponent<Text>()->text, "+150");
  hud->PickUp("Score", 1000);
  EXPECT_EQ(MissionManager::missionData.score, 1160);
}

TEST_F(Hud, TheMirrorShowsScoreCashTargetsAndTime) {
  hud->GamePanelObjectsSetActive(true);
  MissionManager::missionData.score = 1250;
  MissionManager::missionData.targetsLeft = 4;
  // The time is in milliseconds: 83000 is 83 s, shown as 1:23. The cash text gets a dollar sign
  // and a thousands separator, the score text neither.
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
  // The layer is enough to make the crosshair turn; the object needs no character on it.
  enemy->layer = engine::Layers::NameToLayer("Enemies");
  GameData::currentObjectUnderMouse = enemy;
  hud->UpdateHud();
  EXPECT_EQ(hud->crosshairImage->sprite->name, "Crosshairs/SubMachineGunOn");
  // GameData is static and outlives the test's world, so the pointer is cleared before the enemy
  // it names goes away.
  GameData::currentObjectUnderMouse = nullptr;
}

// A fight as the HUD sees it, frame by frame: bullet time thins the HUD to the hero's own panels
// (portrait, health, weapon, explosive, meter) and everything comes back when it ends, also
// with kills, notices, a vehicle ride and low health on the way.
TEST_F(Hud, BulletTimeKeepsTheHerosPanelsAndEverythingComesBackAfterIt) {
  hud->GamePanelObjectsSetActive(true);
  hero->currentWeapon = WEAPONS::DesertEagle;
  // An empty handle counts as not visible, and so does an object whose parent is switched off.
  auto visible = [&](const GamePanel::Object& o) { return o && o->activeInHierarchy(); };
  // Holds a reference to the HUD's own member, so the checks in later frames read its current
  // state. The table must not outlive the HUD.
  struct Group {
    const char* name;
    const GamePanel::Object& object;
    bool inBulletTime;
  };
  const Group groups[] = {
      {"player", hud->player, true},   {"health", hud->health, true},  {"weapon", hud->weapon, true},
      {"bulletTime", hud->bulletTime, true}, {"crosshair", hud->crosshair, true},
      {"score", hud->score, false},    {"cash", hud->cash, false},     {"target", hud->target, false},
      {"time", hud->time, false},      {"pickUps", hud->pickUps, false},
  };
  // Outside bullet time the expected value is true for the whole table. In bullet time it comes
  // down to the group's own flag, so health must show and score must not.
  auto expectHud = [&](bool bulletTime, const char* when) {
    for (const Group& g : groups)
      EXPECT_EQ(visible(g.object), !bulletTime || g.inBulletTime) << g.name << " " << when;
  };
  hud->UpdateHud();
  expectHud(false, "before");

  hero->isInBulletTime = true;
  // The kill, the notice and the low health come after the update of frames 1, 2 and 3 and before
  // the check, so none of them may bring a hidden panel back by itself. Frame 4 then runs with the
  // three of them in effect.
  for (int frame = 0; frame < 5; ++frame) {
    hud->UpdateHud();
    if (frame == 1) hud->AddKillStreakKill();
    if (frame == 2) hud->PickUp("HealthSmall");
    if (frame == 3) hero->characterData->health = 20;
    expectHud(true, "in bullet time");
  }
  hero->isInBulletTime = false;
  hud->UpdateHud();
  expectHud(false, "after bullet time");
  // No second kill is needed here: the first update after bullet time shows the waiting streak on
  // its own.
  EXPECT_TRUE(visible(hud->killStreak)) << "the slow-motion kill is announced now";
  EXPECT_EQ(hud->killStreakText->text, "x1");
  hud->UpdateHud();
  expectHud(false, "a frame later");

  // Into a car straight out of bullet time: the hero's panels go, the mission's stay.
  hero->isInBulletTime = true;
  // This update sees bullet time on; the next one sees it off and the hero in a car. Both changes
  // land in one update, so bringing the panels back must not undo hiding them for the car.
  hud->UpdateHud();
  hero->isInBulletTime = false;
  hero->vehicleData.isInVehicle = true;
  hero->vehicleData.type = "Car";
  hud->UpdateHud();
  EXPECT_FALSE(visible(hud->health));
  EXPECT_FALSE(visible(hud->weapon));
  EXPECT_FALSE(visible(hud->crosshair)) << "cars carry no gun";
  EXPECT_TRUE(visible(hud->score));
  EXPECT_TRUE(visible(hud->time));
  hero->vehicleData.isInVehicle = false;
  hud->UpdateHud();
  expectHud(false, "out of the car");
}

// In a vehicle of any kind the HUD shows its health where the hero's was, its portrait, and the
// minigun crosshair and help line only for the armed kinds.
TEST_F(Hud, DrivingShowsTheVehiclesHealthAndItsKindsCrosshair) {
  struct Case {
    const char* vehicle;
    const char* crosshair;  // empty: none
  };
  const Case cases[] = {{"TrafficSportsCar", ""}, {"Turret", "Crosshairs/MiniGunOff"}, {"MissileTurret", "Crosshairs/MiniGunOff"}};
  hud->GamePanelObjectsSetActive(true);
  // Raised by 6 before use, so the vehicles stand at x = 10, 16 and 22. The loop does not remove a
  // vehicle when its row is done, so the next one needs a place of its own.
  float x = 4.0f;
  for (const Case& c : cases) {
    SpawnData at;
    at.position = {x += 6.0f, 0.0f, 0.0f};
    Vehicle* v = VehicleManager::AddVehicle(c.vehicle, VEHICLE_CONTROLLER::Empty, at);
    ASSERT_NE(v, nullptr) << c.vehicle;
    v->SetVehicleActive(true);
    // The ride is filled in directly, without a key press. The flag comes from what enterVehicle
    // returns, so a refused entry stops the test instead of letting the HUD be checked with the
    // hero on foot.
    hero->vehicleData.vehicle = v->gameObject();
    hero->vehicleData.name = c.vehicle;
    hero->vehicleData.type = GorsanLinks::vehicleType(v->gameObject());
    hero->vehicleData.isInVehicle = GorsanLinks::enterVehicle(v->gameObject(), hero->gameObject());
    ASSERT_TRUE(hero->vehicleData.isInVehicle) << c.vehicle;
    hud->UpdateHud();
    EXPECT_TRUE(hud->vehicleHealth->activeInHierarchy()) << c.vehicle;
    EXPECT_FALSE(hud->health->activeInHierarchy()) << c.vehicle;
    EXPECT_FLOAT_EQ(hud->vehicleHealthScale.x, 1.0f) << c.vehicle;
    // The bar is health divided by the vehicle's own full health, so a quarter of it gives 0.25
    // whatever that full value is.
    v->vehicleData.health = v->fullHealth * 0.25f;
    hud->UpdateHud();
    EXPECT_FLOAT_EQ(hud->vehicleHealthScale.x, 0.25f) << c.vehicle;
    // Traffic vehicles share a portrait: a name starting with "Traffic" gives "Targets/Traffic",
    // while a turret uses its own name, as in "Targets/Turret".
    std::string portrait = std::string(c.vehicle).find("Traffic") == 0 ? "Traffic" : c.vehicle;
    EXPECT_EQ(hud->playerIcon->sprite->name, "Targets/" + portrait);
    // The first character decides: an empty name is just its terminating zero, which means the
    // crosshair must be off.
    EXPECT_EQ(hud->crosshair->activeSelf(), *c.crosshair != 0) << c.vehicle;
    if (*c.crosshair) {
      EXPECT_EQ(hud->crosshairImage->sprite->name, c.crosshair);
      std::string header = gorsan::QLocalization::Get(hero->vehicleData.type + "HeaderText");
      // A backward search from position 0 can match at the start alone, so this asks whether the
      // help text begins with the header.
      EXPECT_EQ(hud->messageText->text.rfind(header, 0), 0u) << hud->messageText->text;
    }
    // Takes the hero out and makes him active again, so that his own health bar returns and the
    // next row starts on foot.
    v->ExitVehicle();
    hero->gameObject()->SetActive(true);
    hero->vehicleData.isInVehicle = false;
    hud->UpdateHud();
    EXPECT_FALSE(hud->vehicleHealth->activeInHierarchy()) << c.vehicle;
    EXPECT_TRUE(hud->health->activeInHierarchy()) << c.vehicle;
  }
}

// On a phone, fingers on the HUD: a touch button holds its virtual button from the finger going
// down until it lifts or slides off, while another finger works a joystick.
class HudOnPhone : public Hud {
 protected:
  // The flag has to be set after the constructor, which clears it, and before Hud::SetUp, which
  // builds the interface.
  void SetUp() override {
    GameData::mobile = true;
    Hud::SetUp();
    hud->GamePanelObjectsSetActive(true);
    Step(1);
  }
  // The flag is static, so it is taken back for whatever runs next.
  void TearDown() override { GameData::mobile = false; }
  static Vector2 Centre(const GamePanel::Object& o) { return o->GetComponent<RectTransform>()->screenRect().center(); }
  // Queues one event and runs a frame for the interface to act on it, so a touch costs a frame.
  // The finger number ties a down, its moves and its up together, which lets two fingers be
  // followed at once.
  void Touch(InputEvent::Type type, int finger, Vector2 at) {
    InputEvent e;
    e.type = type;
    e.finger = finger;
    e.position = at;
    input.Queue(e);
    Step(1);
  }
};

TEST_F(HudOnPhone, ATouchButtonHoldsItsInputUntilTheFingerLiftsOrSlidesOff) {
  struct Case {
    const char* button;
    const char* virtualButton;
  };
  // The buttons a hero on foot has: the weapon and explosive panels fire.
  const Case cases[] = {{"Weapon", "Fire1"}, {"Explosive", "Fire2"}, {"JumpButton", "Jump"}, {"GorsanTimeButton", "GorsanTime"}};
  for (const Case& c : cases) {
    GameObject* button = GenericFunctionsScript::FindChild(hud->gameObject(), c.button);
    ASSERT_NE(button, nullptr) << c.button;
    ASSERT_TRUE(button->activeInHierarchy()) << c.button;
    Vector2 at = button->GetComponent<RectTransform>()->screenRect().center();
    Touch(InputEvent::Type::TouchDown, 1, at);
    EXPECT_TRUE(VirtualInput::GetButton(c.virtualButton)) << c.button << " down";
    // Two pixels keep the finger inside the button, and five more frames pass without an event, so
    // the hold has to last by itself.
    Touch(InputEvent::Type::TouchMove, 1, at + Vector2(2, 2));
    Step(5);
    EXPECT_TRUE(VirtualInput::GetButton(c.virtualButton)) << c.button << " held";
    Touch(InputEvent::Type::TouchUp, 1, at + Vector2(2, 2));
    EXPECT_FALSE(VirtualInput::GetButton(c.virtualButton)) << c.button << " lifted";

    Touch(InputEvent::Type::TouchDown, 2, at);
    EXPECT_TRUE(VirtualInput::GetButton(c.virtualButton)) << c.button << " down again";
    // This point is near the middle of the 1280 by 720 screen, off the button. The finger is still
    // down there, so it is the sliding off that must release the input; the lift just ends the
    // touch before the next row.
    Touch(InputEvent::Type::TouchMove, 2, {640, 400});
    EXPECT_FALSE(VirtualInput::GetButton(c.virtualButton)) << c.button << " slid off";
    Touch(InputEvent::Type::TouchUp, 2, {640, 400});
  }
}

// Getting into a car hides the fire panel under the finger: the fire must not stay held.
TEST_F(HudOnPhone, AButtonHiddenUnderTheFingerLetsGo) {
  Vector2 at = Centre(hud->weapon);
  Touch(InputEvent::Type::TouchDown, 1, at);
  ASSERT_TRUE(VirtualInput::GetButton("Fire1"));
  hero->vehicleData.isInVehicle = true;
  hero->vehicleData.type = "Car";
  // The finger neither moves nor lifts in this frame, so the release has to come from the panel
  // being hidden.
  Step(1);
  EXPECT_FALSE(hud->weapon->activeInHierarchy());
  EXPECT_FALSE(VirtualInput::GetButton("Fire1"));
  Touch(InputEvent::Type::TouchUp, 1, at);
  hero->vehicleData.isInVehicle = false;
}

TEST_F(HudOnPhone, AJoystickAndAFireButtonWorkTogether) {
  ASSERT_TRUE(hud->joystickLeft->activeInHierarchy());
  Vector2 stick = Centre(hud->joystickLeft);
  Vector2 fire = Centre(hud->weapon);
  Touch(InputEvent::Type::TouchDown, 0, stick);
  Touch(InputEvent::Type::TouchDown, 1, fire);
  // Drags the stick right in ten moves of 15 pixels, a frame apart, ending 150 pixels from its
  // centre while the other finger keeps firing.
  for (int i = 1; i <= 10; ++i) Touch(InputEvent::Type::TouchMove, 0, stick + Vector2(float(i) * 15.0f, 0));
  EXPECT_GT(Input::GetAxis("Horizontal"), 0.5f);
  EXPECT_TRUE(VirtualInput::GetButton("Fire1"));
  Touch(InputEvent::Type::TouchUp, 1, fire);
  EXPECT_FALSE(VirtualInput::GetButton("Fire1"));
  EXPECT_GT(Input::GetAxis("Horizontal"), 0.5f) << "the other finger still holds the stick";
  Touch(InputEvent::Type::TouchUp, 0, stick + Vector2(150, 0));
  // The axis gets 30 frames to come to rest, as it need not be at zero in the frame of the lift.
  Step(30);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.0f, 0.05f);
}

// Every touch control shown at once in each situation (on foot next to a car, and in each kind of
// vehicle, with both sticks up) lies on the screen and clear of every other, on a 16:9 screen
// and on a long phone.
TEST_F(HudOnPhone, TouchControlsNeverOverlapOnAnyScreen) {
  struct Situation {
    bool inVehicle;
    const char* type;
  };
  const Situation situations[] = {{false, ""}, {true, "Car"}, {true, "Turret"}, {true, "MammothTank"},
                                  {true, "Helicopter"}, {true, "Apache"}};
  const Vector2 screens[] = {{1280, 720}, {2400, 1080}, {3840, 2160}};
  std::vector<Button*> buttons;
  for (Vector2 screen : screens) {
    Canvas::SetScreenSize(int(screen.x), int(screen.y));
    for (const Situation& at : situations) {
      hero->vehicleData.isInVehicle = false;  // every ride starts on foot
      hud->UpdateHud();
      hero->vehicleData.isInVehicle = at.inVehicle;
      hero->vehicleData.canEnterVehicle = !at.inVehicle;
      hero->vehicleData.type = at.type;
      hud->UpdateHud();
      // The sticks are forced on after the update, which may have left one off for this vehicle,
      // so the fuller layout is the one measured.
      hud->SetJoystick(Joysticks::Left, true);
      hud->SetJoystick(Joysticks::Right, true);
      std::vector<GameObject*> controls = {hud->joystickLeft.get(), hud->joystickRight.get()};
      buttons.clear();
      hud->gameObject()->GetComponentsInChildren(buttons);
      // Buttons on panels that are hidden now cannot be touched, so they are left out of the
      // comparison.
      for (Button* b : buttons)
        if (b->gameObject()->activeInHierarchy()) controls.push_back(b->gameObject());
      for (size_t i = 0; i < controls.size(); ++i) {
        Rect a = controls[i]->GetComponent<RectTransform>()->screenRect();
        EXPECT_TRUE(a.xMin() >= 0 && a.yMin() >= 0 && a.xMax() <= screen.x && a.yMax() <= screen.y)
            << controls[i]->name << " off a " << screen.x << "x" << screen.y << " screen (" << at.type << ")";
        // Starting after i tests a pair once and keeps a control from being compared with itself.
        for (size_t j = i + 1; j < controls.size(); ++j) {
          Rect b = controls[j]->GetComponent<RectTransform>()->screenRect();
          // The comparisons are strict, so controls that share an edge pass: one ending at x = 200
          // does not overlap one starting at 200.
          bool overlap = a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
          EXPECT_FALSE(overlap) << controls[i]->name << " and " << controls[j]->name << " on " << screen.x << "x"
                                << screen.y << " (" << (at.inVehicle ? at.type : "on foot") << ")";
        }
      }
    }
  }
  // The screen size is static too; this puts back the size the fixture is set up with.
  Canvas::SetScreenSize(1280, 720);
  hero->vehicleData.isInVehicle = false;
}

// Leaving a car brings the walking stick back.
TEST_F(HudOnPhone, BothSticksShowOnFootAfterACar) {
  // The car set keeps the left stick and drops the right one, so the right stick is what has to
  // come back with the normal set.
  hud->UpdateJoystickSet(JoystickSets::Car);
  EXPECT_TRUE(hud->joystickLeft->activeSelf());
  EXPECT_FALSE(hud->joystickRight->activeSelf());
  hud->UpdateJoystickSet(JoystickSets::Normal);
  EXPECT_TRUE(hud->joystickLeft->activeSelf());
  EXPECT_TRUE(hud->joystickRight->activeSelf());
}

class HudIntro : public InterfaceFixture {};

// Uses the plain fixture, whose constructor leaves the get-ready on, so the intro plays. After
// Build's single frame the sequence is under way and the mission is not. The mission must be
// running by 7.2 s, and the sequence must be over by 10.2 s with the score panel showing.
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


// A boss's taunt comes up as a caption with his name, stays long enough to read, and goes; a new
// line replaces the one shown and gets its own time. A boss without a name in the table still
// gets his line shown.
TEST_F(Hud, ABossTauntIsACaptionForAFewSeconds) {
  hud->GamePanelObjectsSetActive(true);
  // The lines go through this link and not straight to the HUD, so it must be set by the time the
  // interface is built.
  ASSERT_TRUE(BossLinks::say);
  const std::string shortLine = QLocalization::Get("EnemyKatieTaunt3");
  const std::string longLine = QLocalization::Get("EnemyKatieTaunt2");
  // The times compared below make sense only if the first line really is the shorter one, which
  // depends on the text table.
  ASSERT_LT(shortLine.size(), longLine.size());
  EXPECT_FALSE(hud->taunt->activeSelf());

  BossLinks::say("EnemyKatie", shortLine);
  ASSERT_TRUE(hud->taunt->activeInHierarchy());
  EXPECT_EQ(hud->tauntSpeaker->text, "Katie");
  EXPECT_EQ(hud->tauntLine->text, shortLine);
  const float shortTime = GamePanel::TauntSeconds(shortLine), longTime = GamePanel::TauntSeconds(longLine);
  EXPECT_GE(shortTime, 3.0f);
  EXPECT_GT(longTime, shortTime);
  // Stops 0.3 s before the first line's end so that the second replaces it while it is still up. A
  // timer left over from the first would close the caption 0.3 s into the second line. The last
  // wait ends 0.2 s past the second line's time, when the caption must be gone.
  Seconds(shortTime - 0.3f);
  EXPECT_TRUE(hud->taunt->activeSelf());

  BossLinks::say("EnemyKatie", longLine);
  EXPECT_EQ(hud->tauntLine->text, longLine);
  Seconds(longTime - 0.3f);
  EXPECT_TRUE(hud->taunt->activeSelf()) << "the new line keeps its own time";
  Seconds(0.5f);
  EXPECT_FALSE(hud->taunt->activeSelf());

  // An unknown speaker has to empty the name, not leave "Katie" standing from the line before.
  BossLinks::say("EnemyNobody", shortLine);
  EXPECT_TRUE(hud->taunt->activeSelf());
  EXPECT_EQ(hud->tauntSpeaker->text, "");
  EXPECT_EQ(hud->tauntLine->text, shortLine);
}

}  // namespace
}  // namespace interface_test
