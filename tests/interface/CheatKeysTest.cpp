// The cheat keys: the text typed in the menu switches them on, then each key acts once when
// released, in the menus or during play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/combat/weapons/Weapon.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "game/missions/MedalsManager.h"
#include "game/missions/MissionLinks.h"
#include "game/missions/MissionManager.h"
#include "game/startup/CheatManager.h"
#include "tests/interface/InterfaceFixture.h"

namespace interface_test {

using namespace engine;

class Cheats : public InterfaceFixture {
 protected:
  // Puts the medal data, the medals manager and a known cheat text in place before a test builds
  // its scene.
  Cheats() {
    GameData::medalProgression = GameData::Globals->At("MedalProgression").dPtr();
    Scripts::SetMedalsManager(std::make_unique<MedalsManager>());
    GameData::cheatText = "gorsan";
  }
  // The event waits in the input queue until the next Step, so events queued together arrive in
  // the same frame.
  void Queue(InputEvent::Type type, KeyCode key, const std::string& text = "") {
    InputEvent e;
    e.type = type;
    e.key = key;
    e.text = text;
    input.Queue(e);
  }
  // One frame with `text` typed while a key is held, as fingers on a keyboard do.
  void Type(const std::string& text) {
    Queue(InputEvent::Type::KeyDown, KeyCode::LeftShift);
    Queue(InputEvent::Type::Text, KeyCode::None, text);
    Frame();
    Queue(InputEvent::Type::KeyUp, KeyCode::LeftShift);
    Frame();
  }
  // A key held for a frame, then released; the level script steps the cheats every frame.
  void Press(KeyCode key) {
    Queue(InputEvent::Type::KeyDown, key);
    Frame();
    Queue(InputEvent::Type::KeyUp, key);
    Frame();
  }
  void Frame() { Step(1); }
  // The text gathered so far; a test reads it to see that a wrong entry was thrown away.
  const std::string& typed() { return Scripts::cheatManager->typedText(); }
};

TEST_F(Cheats, TheTextSwitchesCheatsOnOnlyInTheMenuAndOnlyWhenRight) {
  GameData::skipMenuPanelSequence = true;
  Build("Menu");
  // Only the scene name changes here, the menu that was built stays, so the name alone decides
  // whether typing counts.
  Data::scene = "Level";
  Type("gorsan\n");
  EXPECT_FALSE(Data::cheats) << "outside the menu";
  Data::scene = "Menu";
  // A line end closes the entry: one letter short of the cheat text fails and also empties what
  // was typed, so the next attempt starts clean.
  Type("gorsa\n");
  EXPECT_FALSE(Data::cheats);
  EXPECT_EQ(typed(), "");
  // The text adds up over several frames, "gor" and then "san", and a carriage return ends it just
  // as a newline does.
  Type("gor");
  Type("san\r");
  EXPECT_TRUE(Data::cheats);
  EXPECT_EQ(CountLogged("[CheatManager] Cheats ENABLED!"), 1);
  Data::cheats = false;
  // 18 letters and the newline make 19 characters in one frame, over the limit, although the cheat
  // text is among them.
  Type("gorsangorsangorsan\n");
  EXPECT_FALSE(Data::cheats) << "15 or more characters at once are dropped";
}

TEST_F(Cheats, ACheatTextWithAnMTurnsTheSoundBackOn) {
  GameData::skipMenuPanelSequence = true;
  Build("Menu");
  // Changed after the menu was built, so the comparison has to use the text as it is at the time
  // of typing.
  GameData::cheatText = "gorsanm";
  Data::muteAllSound = true;
  // All three sound settings start silent, so each of the checks below needs a real change.
  Data::sfx = Data::music = false;
  Type("gorsanm\n");
  EXPECT_TRUE(Data::cheats);
  EXPECT_FALSE(Data::muteAllSound);
  EXPECT_TRUE(Data::sfx && Data::music);
}

TEST_F(Cheats, MenuKeysGrantMedalsMissionsAndCashAndRebuildTheOpenPanel) {
  GameData::skipMenuPanelSequence = true;
  Build("Menu");
  Data::cheats = true;
  Press(KeyCode::T);
  EXPECT_EQ(Scripts::medalsManager->Progress(MedalsManager::MONEYMAN), 99999);
  EXPECT_TRUE(Logged("[Cheats] T - Nearly get all medals"));

  // Starts one above the number the key grants, which shows that the key sets 30 and does not keep
  // the larger value.
  GameData::unlockedMissions = 31;
  ui->missionSelectPanel->SetActive(true);
  // Lets the panel's own opening get under way before the log is cleared, so the "started" line
  // found later comes from the rebuild after the key.
  Seconds(1.2f);
  log.Clear();
  Press(KeyCode::U);
  EXPECT_EQ(GameData::unlockedMissions, 30) << "30 even when more were open";
  EXPECT_TRUE(LoggedInOrder({"[Cheats] U - Unlock 30 missions", "MissionSelectPanelSequence started"}));
  ui->missionSelectPanel->SetActive(false);

  // The key adds 100000 to what is there: 5 becomes 100005.
  GameData::cash = 5;
  ui->shopPanel->SetActive(true);
  Seconds(0.5f);
  Press(KeyCode::C);
  EXPECT_EQ(GameData::cash, 100005);
  Transform* rifle = world->Find("ShopItems")->transform()->Find("ShopItem14");
  EXPECT_TRUE(rifle->Find("New")->gameObject()->activeSelf()) << "the grid shows what is affordable now";

  auto* canvas = ui->gameObject()->GetComponent<Canvas>();
  // The same key hides the interface and brings it back, so it is pressed twice and the canvas is
  // checked after each press.
  Press(KeyCode::I);
  EXPECT_FALSE(canvas->enabled());
  Press(KeyCode::I);
  EXPECT_TRUE(canvas->enabled());

  log.Clear();
  Press(KeyCode::K);  // a game key does nothing in the menus
  EXPECT_FALSE(Logged("[CheatManager] K"));
}

class CheatsInPlay : public Cheats {
 protected:
  // Skips the get-ready phase and runs a moment of play so that the hero exists and the game panel
  // is up. Cheats are switched on directly, without typing the text. The ASSERTs stop a test here
  // before it could use a null hero.
  void SetUp() override {
    GameData::skipGetReady = true;
    Build("Level");
    Seconds(0.1f);
    hero = Scripts::gorsan.get();
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(ui->gamePanel->activeInHierarchy());
    Data::cheats = true;
    // Creating a pick-up asks for a map icon by name; this hook keeps the names, which tells the
    // tests what was dropped. It captures the fixture, so it must not be called after the fixture
    // is gone.
    MissionLinks::createMapIcon = [this](GameObject*, const std::string& name) { dropped.push_back(name); };
  }
  Gorsan* hero = nullptr;
  std::vector<std::string> dropped;
};

TEST_F(CheatsInPlay, GameKeysChangeTheHeroAndTheMission) {
  // God mode is held in two places, the game data and the hero's own character data, and the key
  // has to change both.
  const bool god = GameData::godMode;
  Press(KeyCode::G);
  EXPECT_EQ(GameData::godMode, !god);
  EXPECT_EQ(hero->characterData->godMode, !god);

  ASSERT_NE(hero->weapon, nullptr);
  const float delay = hero->weapon->sourceRof;
  Press(KeyCode::R);
  EXPECT_FLOAT_EQ(hero->weapon->sourceRof, delay * 0.5f) << "the delay between shots halves, not one countdown";

  std::vector<MeshRenderer*> body;
  // The true also collects renderers on inactive objects.
  hero->gameObject()->GetComponentsInChildren(body, true);
  ASSERT_FALSE(body.empty());
  Press(KeyCode::O);
  EXPECT_FALSE(body.front()->enabled());
  Press(KeyCode::O);
  EXPECT_TRUE(body.front()->enabled());

  const int time = MissionManager::missionData.time;
  // The clock is in milliseconds, so ten seconds are 10000. Play goes on during the two frames of
  // the press, and the limit of 9000 leaves a second of room for that. A clock at 2000 would end
  // near -8000.
  Press(KeyCode::KeypadDivide);
  EXPECT_LT(MissionManager::missionData.time, time - 9000) << "ten seconds off; the clock may go negative";

  const int score = MissionManager::missionData.score;
  Press(KeyCode::KeypadMultiply);
  EXPECT_EQ(MissionManager::missionData.score, score + 10000);

  log.Clear();
  // The log was cleared just before, so a "[Cheats]" line found now could only come from these
  // three keys.
  for (KeyCode key : {KeyCode::T, KeyCode::U, KeyCode::C}) Press(key);
  EXPECT_FALSE(Logged("[Cheats]")) << "menu keys do nothing during play";
}

// Goes through the keypad with one expected name per key, then checks where the last pick-up
// landed.
TEST_F(CheatsInPlay, KeypadKeysDropTheirPickUpsInFrontOfTheHero) {
  struct Drop {
    KeyCode key;
    const char* pickUp;
  };
  const Drop drops[] = {
      {KeyCode::Keypad0, "HealthBig"},    {KeyCode::Keypad1, "CashSmall"},  {KeyCode::Keypad2, "CashMedium"},
      {KeyCode::Keypad3, "CashBig"},      {KeyCode::Keypad4, "Silver"},     {KeyCode::Keypad5, "Gold"},
      {KeyCode::Keypad6, "Ruby"},         {KeyCode::Keypad7, "Diamond"},    {KeyCode::Keypad8, "ColdOne"},
      {KeyCode::Keypad9, "HiddenPackage"}, {KeyCode::KeypadPeriod, "Explosive"}, {KeyCode::KeypadEnter, "Weapon"},
      {KeyCode::KeypadPlus, "Gadget"},    {KeyCode::KeypadMinus, "CashBriefcase"},
  };
  for (const Drop& d : drops) {
    dropped.clear();
    Press(d.key);
    // Comparing the whole list also fails when a key drops nothing or drops more than one pick-up.
    EXPECT_EQ(dropped, std::vector<std::string>{d.pickUp}) << d.pickUp;
  }
  // The newest child is the briefcase from the last row of the table. Height is left out of the
  // distance, so it may still be falling or lie on uneven ground; within 1 unit of the point 5
  // units ahead is close enough.
  GameObject* last = world->Find("PickUps")->transform()->children().back()->gameObject();
  Vector3 ahead = hero->transform()->position() + hero->transform()->forward() * 5.0f;
  EXPECT_LT(Vec3::Distance(Vector3(last->transform()->position().x, 0, last->transform()->position().z),
                           Vector3(ahead.x, 0, ahead.z)),
            1.0f);
}

TEST_F(CheatsInPlay, KWinsAndLLosesTheMission) {
  // The key's own line has to come before the mission manager's, which shows that the win went
  // through CompleteMission.
  Press(KeyCode::K);
  EXPECT_TRUE(LoggedInOrder({"[CheatManager] K - Killed it! Victory!", "[MissionManager] CompleteMission()"}));
}

TEST_F(CheatsInPlay, LLosesTheMission) {
  // The same check for losing, in a test of its own with a new level, since a mission that has
  // ended could not be used for it.
  Press(KeyCode::L);
  EXPECT_TRUE(LoggedInOrder({"[CheatManager] L - Lose mission", "[MissionManager] FailMission()"}));
}

}  // namespace interface_test
