// Two games played one after the other in one process: the second behaves exactly like the
// first, because the one reset list leaves nothing of the first behind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "engine/core/Application.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputMap.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SettingsStore.h"
#include "engine/world/EngineState.h"
#include "engine/world/WorldSetup.h"
#include "game/characters/Gorsan.h"
#include "game/data/GameBindings.h"
#include "game/data/GameLayers.h"
#include "game/data/Scripts.h"
#include "game/missions/MissionManager.h"
#include "game/startup/LevelScript.h"
#include "game/startup/ProcessState.h"

using namespace gorsan;

namespace {

// What one game leaves to compare. The hero list has four floats per sample and no time stamp; a
// hero built a second later shows up as a shorter list.
struct Played {
  std::vector<std::string> log;
  std::vector<float> hero;  // position and health, each second
  MissionState state = MissionState::None;
};

// The program's own start-up path headless: StartUp, Loading, Game, straight into mission 1.
Played PlayMissionOne(const std::filesystem::path& saveDir) {
  std::filesystem::remove_all(saveDir);
  // Both games start from the same argument and an emptied save folder. The headless flag and the
  // folders are set after the reset, so they hold whatever it does.
  ResetProcessState(42);
  engine::Application::headless = true;
  engine::Resources::SetDataFolder(GORSAN_DEFAULT_DATA_DIR);
  engine::SettingsStore::SetFolder(saveDir.string());
  Played played;
  {
    // Declared before the world, the capture takes in its set-up and is destroyed after it. The
    // inner block ends both before the closing reset.
    engine::LogCapture capture;
    engine::World world;
    engine::RenderConfig rc;
    rc.headless = true;
    engine::SetUpWorld(world, engine::WorldSetup::Game(rc, false));
    content::RegisterGameContent(world);
    LevelScript::directMission = 1;
    world.LoadScene("StartUp");
    world.LoadPendingSceneNow();
    // 600 frames of 0.02 s are 12 s of play, and every 50th frame, once a second, is sampled. As
    // long as there is no hero the sample is skipped.
    for (int frame = 1; frame <= 600; ++frame) {
      world.RunFrame(0.02f);
      if (frame % 50 != 0) continue;
      if (Gorsan* hero = Scripts::gorsan.get()) {
        engine::Vector3 p = hero->transform()->position();
        played.hero.insert(played.hero.end(), {p.x, p.y, p.z, hero->characterData->health});
      }
    }
    played.state = MissionManager::missionState;
    for (const engine::LogLine& line : capture.lines) played.log.push_back(line.text);
  }
  ResetProcessState();
  std::filesystem::remove_all(saveDir);
  return played;
}

TEST(ProcessRestart, ASecondGameInTheSameProcessPlaysLikeTheFirst) {
  engine::Debug::SetConsole(false);
  // The process id keeps two test runs apart. Both games share the one folder, so a path in the
  // log cannot differ between them.
  const auto saveDir = std::filesystem::temp_directory_path() / ("gorsan-restart-" + std::to_string(::getpid()));
  const Played first = PlayMissionOne(saveDir);
  // Without these two checks, two games that never got going would be equal and pass.
  ASSERT_FALSE(first.hero.empty()) << "the hero was never built";
  ASSERT_NE(first.state, MissionState::None) << "mission 1 never started";
  const Played second = PlayMissionOne(saveDir);
  EXPECT_EQ(second.state, first.state);
  // The floats are compared exactly, with no tolerance: the same steps from the same state must
  // give the same values.
  EXPECT_EQ(second.hero, first.hero);
  // Fatal, because the loop below uses indexes of the first log on the second.
  ASSERT_EQ(second.log.size(), first.log.size());
  for (size_t i = 0; i < first.log.size(); ++i) ASSERT_EQ(second.log[i], first.log[i]) << "log line " << i;
}

// The engine starts with only its own layers and no bindings; the process reset gives it the
// game's, and a change made while playing does not outlive the reset.
TEST(ProcessRestart, TheResetGivesTheEngineTheGamesLayersAndBindings) {
  using engine::InputMap;
  using engine::Layers;
  engine::ResetEngineState();
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(Layers::NameToLayer("Enemies"), -1);
  EXPECT_TRUE(InputMap::bindings().empty());

  ResetProcessState();
  struct Case { int layer; const char* name; };
  for (Case c : {Case{0, "Default"}, Case{4, "Water"}, Case{10, "Gorsan"}, Case{11, "Enemies"},
                 Case{13, "Destructibles"}, Case{14, "Buildings"}, Case{15, "Vehicles"},
                 Case{GameLayers::Projectiles, "Projectiles"}, Case{GameLayers::PickUps, "PickUps"}})
    EXPECT_EQ(Layers::NameToLayer(c.name), c.layer) << c.name;
  // With bit n for layer n, 0xEC01 is layers 0, 10, 11, 13, 14 and 15: Default, Gorsan, Enemies,
  // Destructibles, Buildings and Vehicles.
  EXPECT_EQ(GameLayers::ProjectileMask, 0xEC01);
  for (const char* other : {"Interface", "Skybox", "Player", "Projectiles", "PickUps", "Map",
                            "TempCast", "Ignore Raycast"}) {
    int l = Layers::NameToLayer(other);
    // NameToLayer gives -1 for an unknown name, which must not reach Bit.
    ASSERT_GE(l, 0) << other;
    EXPECT_EQ(GameLayers::ProjectileMask & Layers::Bit(l), 0) << other;
  }
  EXPECT_EQ(InputMap::Defaults(), DefaultBindings());
  EXPECT_EQ(InputMap::bindings(), DefaultBindings());
  EXPECT_TRUE(InputMap::HasName("GorsanTime"));

  // A refused rebind would leave the defaults in place, and the check after the reset would prove
  // nothing.
  ASSERT_TRUE(InputMap::Rebind("Jump", 0, engine::KeyCode::J));
  Layers::SetName(GameLayers::Enemies, "Foes");
  ResetProcessState();
  EXPECT_EQ(InputMap::bindings(), DefaultBindings());
  EXPECT_EQ(Layers::NameToLayer("Enemies"), GameLayers::Enemies);
  EXPECT_EQ(Layers::NameToLayer("Foes"), -1);
}

}  // namespace
