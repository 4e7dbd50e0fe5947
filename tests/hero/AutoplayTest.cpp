// The autoplay bot: with nothing but the player's controls it finds, aims at and kills the
// enemies of a running mission.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "game/camera/CameraManager.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/Enemy.h"
#include "game/characters/EnemyLinks.h"
#include "game/missions/MissionManager.h"
#include "game/startup/autoplay/AutoplayBot.h"
#include "tests/hero/HeroFixture.h"

namespace hero_test {
namespace {

using namespace engine;
using namespace gorsan;

class AutoplayTest : public HeroFixture {
 protected:
  // The hero on the floor with the camera on him, in a mission whose target is "Enemy".
  Gorsan* HeroOnAnEnemyMission() {
    Floor();
    CameraManager::Initialize();
    CameraManager::AddCamera();
    Gorsan* hero = BuildHero();
    if (!hero) return nullptr;
    CameraManager::UpdateSettings("Gorsan", hero->gameObject());
    CameraManager::AllowInput(true);
    gorsan::MissionManager::missionInProgress = true;
    gorsan::MissionManager::missionData.target = "Enemy";
    return hero;
  }
};

TEST_F(AutoplayTest, TheBotClearsAGroupOfEnemiesWithThePlayersControls) {
  Gorsan* hero = HeroOnAnEnemyMission();
  ASSERT_TRUE(hero);
  int kills = 0;
  gorsan::EnemyLinks::processTarget = [&](const std::string&, int) { ++kills; };
  // Three men in suits up the street, off to the side and behind him.
  const Vector3 here = hero->transform()->position();
  for (Vector3 at : {Vector3(30, 0, 4), Vector3(-8, 0, 28), Vector3(-25, 0, -20)}) {
    SpawnData s;
    s.position = here + at;
    ASSERT_TRUE(CharacterManager::AddCharacter("EnemySuit", CONTROLLER::AI, s));
  }
  world->CreateObject("Bot")->AddComponent<gorsan::AutoplayBot>();
  for (int i = 0; i < 60 * 50 && kills < 3; ++i) Step(1);
  EXPECT_EQ(kills, 3);
  EXPECT_FALSE(hero->IsDead());
  EXPECT_TRUE(log.Contains("[Autoplay] Engaging EnemySuit"));
}

// With the devices' input module in the world the bot holds axes the way a script does, and a
// held axis hides the keys.
class AutoplayWithDevices : public AutoplayTest {
 protected:
  AutoplayWithDevices() {
    input = static_cast<InputModule*>(world->AddOwnedModule(std::make_unique<InputModule>()));
  }
  void Key(KeyCode key, bool down) {
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.key = key;
    input->Queue(e);
  }
  InputModule* input = nullptr;
};

TEST_F(AutoplayWithDevices, WhenTheMissionEndsTheKeysMoveTheAxesAgain) {
  Gorsan* hero = HeroOnAnEnemyMission();
  ASSERT_TRUE(hero);
  SpawnData s;
  s.position = hero->transform()->position() + Vector3(40, 0, 10);
  ASSERT_TRUE(CharacterManager::AddCharacter("EnemySuit", CONTROLLER::AI, s));
  world->CreateObject("Bot")->AddComponent<gorsan::AutoplayBot>();
  Step(50);
  ASSERT_NE(Input::GetAxisRaw("Vertical") + Input::GetAxisRaw("Horizontal"), 0.0f) << "the bot should be moving";

  // The results screen: the arrows are the player's again.
  gorsan::MissionManager::missionInProgress = false;
  Step(3);
  Key(KeyCode::UpArrow, true);
  Key(KeyCode::LeftArrow, true);
  Step(1);
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
  EXPECT_FALSE(Input::GetButton("Fire1"));
  Key(KeyCode::UpArrow, false);
  Key(KeyCode::LeftArrow, false);
  Step(1);
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
}

}  // namespace
}  // namespace hero_test
