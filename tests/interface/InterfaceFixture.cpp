/*
 * Sets up the game's interface over a test world and drives it frame by frame. Construction adds
 * the input and UI modules, points the settings at an emptied folder for this test and resets
 * static game data. Build must run before ui or hud is used, since it fills both; the other
 * helpers then step time, send Escape and query the world and the log.
 */
#include "tests/interface/InterfaceFixture.h"

#include <unistd.h>

#include "content/interface/InterfaceBuild.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "game/ads/AdsBackend.h"
#include "game/missions/MissionLinks.h"
#include "game/missions/MissionManager.h"
#include "game/services/EscapeKey.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/services/Languages.h"
#include "game/startup/LevelScript.h"
#include "game/services/QLocalization.h"
#include "game/data/Scripts.h"

namespace interface_test {

using namespace engine;

namespace {
engine::WorldSetup InputAndInterface() {
  engine::WorldSetup setup;
  setup.input = setup.ui = true;
  setup.renderConfig.width = 1280;
  setup.renderConfig.height = 720;
  return setup;
}
}  // namespace

InterfaceFixture::InterfaceFixture()
    : uiModule(*AddModules(InputAndInterface()).ui), input(*modules.input) {
  // The process id and test name keep tests running side by side out of one another's saves.
  saveDir = std::filesystem::temp_directory_path() /
            ("gorsan-interface-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(saveDir);
  SettingsStore::SetFolder(saveDir.string());
  GameData::CopyFromGlobalsToGameData();
  GameData::mobile = false;
  GameData::skipGetReady = false;
  Languages::Init();
}

InterfaceFixture::~InterfaceFixture() {
  SettingsStore::Unload();
  std::filesystem::remove_all(saveDir);
}

// The scene name is set before anything is created. A failed assertion here leaves Build but not
// the calling test.
void InterfaceFixture::Build(const std::string& scene) {
  Data::scene = scene;
  world->CreateObject("StartUp");
  world->CreateObject("Level")->AddComponent<LevelScript>();
  content::interface::BuildInterface(*world);
  ui = Scripts::interfaceScript.get();
  ASSERT_NE(ui, nullptr);
  hud = ui->gamePanelScript.get();
  Step(1);
}

// Rounds to the nearest whole frame: 3.1 s becomes 155 frames of 0.02 s.
void InterfaceFixture::Seconds(float seconds) { Step(int(seconds * 50.0f + 0.5f), 0.02f); }

void InterfaceFixture::ReleaseEscape() {
  InputEvent down;
  down.type = InputEvent::Type::KeyDown;
  down.key = KeyCode::Escape;
  input.Queue(down);
  Step(1);
  InputEvent up = down;
  up.type = InputEvent::Type::KeyUp;
  input.Queue(up);
  Step(1);
}

bool InterfaceFixture::Visible(const char* panel) const {
  GameObject* go = world->Find(panel);
  return go && go->activeInHierarchy();
}

bool InterfaceFixture::Logged(const std::string& line) const { return log.Contains(line); }

int InterfaceFixture::CountLogged(const std::string& line) const { return log.Count(line); }

bool InterfaceFixture::LoggedInOrder(std::initializer_list<std::string> lines) const {
  int at = 0;
  for (const std::string& l : lines) {
    // Searching resumes one past the last match, so a line listed twice must be logged twice.
    at = log.IndexOf(l, at);
    if (at < 0) return false;
    ++at;
  }
  return true;
}

}  // namespace interface_test
