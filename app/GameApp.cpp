#include "app/GameApp.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/InstallLayout.h"
#include "app/LogFile.h"
#include "app/RunReport.h"
#include "app/StateTrace.h"
#include "app/WindowControls.h"
#include "content/GameContent.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/UserFolders.h"
#include "engine/core/World.h"
#include "engine/animation/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteShapes.h"
#include "engine/ui/UIModule.h"
#include "engine/world/WorldSetup.h"
#include "game/data/DataTypes.h"
#include "game/data/GameData.h"
#include "game/missions/MissionManager.h"
#include "game/services/PlayerSettings.h"
#include "game/startup/LevelScript.h"
#include "game/startup/ProcessState.h"
#include "game/startup/autoplay/AutoplayMenus.h"
#ifdef __EMSCRIPTEN__
#include "app/web/WebPlatform.h"
#endif

using namespace gorsan;

using namespace engine;

namespace {
// The mission state the console was last told of, and the mission that started.
struct NoticedMission {
  MissionState state = MissionState::None;
  int mission = 0;
};
}  // namespace

struct GameApp::Impl {
  LogFile logFile;  // first in, last out: it sees every line of the teardown
  std::unique_ptr<ScriptedInput> script;
  std::unique_ptr<InputRecorder> recorder;
  StateTrace trace;
  RunReport report;
  std::unique_ptr<World> world;  // owns its modules
  WorldModules modules;
  bool sdlUp = false;
  int width = 0, height = 0;
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
  NoticedMission noticedState;

  ~Impl() {
    // Objects go first, then the modules, last added first; then the process state.
    world.reset();
    ResetProcessState();
    if (sdlUp) SDL_Quit();
  }
};

namespace {

// The console's one line when a mission begins or ends. Formatted without the heap: some of the
// game's order still follows where objects were allocated, and a seeded run must not change
// because the app said something. A won mission moves the save on to the next one before the line
// is written, so the line names the mission that started.
void NoticeMissionChange(NoticedMission& last) {
  const MissionState now = MissionManager::missionState;
  if (now == last.state) return;
  last.state = now;
  if (now == MissionState::InProgress || last.mission == 0) last.mission = GameData::mission;
  const char* what = now == MissionState::InProgress ? "started"
                     : now == MissionState::Completed ? "complete"
                     : now == MissionState::Failed    ? "failed"
                     : now == MissionState::Aborted   ? "left"
                                                      : nullptr;
  if (!what) return;
  char line[64];
  const int n = std::snprintf(line, sizeof line, "[GameApp] Mission %d %s", last.mission, what);
  if (n > 0) Debug::Notice(std::string_view(line, std::min(size_t(n), sizeof line - 1)));
}

bool MissionEnded() {
  using gorsan::MissionState;
  MissionState s = MissionManager::missionState;
  return s == MissionState::Completed || s == MissionState::Failed || s == MissionState::Aborted;
}

}  // namespace

GameApp::GameApp(CommandLine options) : impl_(std::make_unique<Impl>()), options_(std::move(options)) {}
GameApp::~GameApp() = default;

namespace {

std::string DataErrorText(const DataTextError& e) {
  // The reader's errors carry where they were; others name their key.
  return std::string("data error: ") + e.what();
}

}  // namespace

bool GameApp::Start(std::string& error) {
  Impl& m = *impl_;
  Debug::SetConsoleLevel(options_.verbosity == Verbosity::Quiet     ? LogLevel::Error
                         : options_.verbosity == Verbosity::Verbose ? LogLevel::Info
                                                                    : LogLevel::Notice);
  if (!OpenLog(error)) {
    exitCode_ = 2;
    return false;
  }

  if (!options_.replayFile.empty() || !options_.inputFile.empty()) {
    m.script = std::make_unique<ScriptedInput>();
    const std::string& file = options_.replayFile.empty() ? options_.inputFile : options_.replayFile;
    if (!m.script->Load(file, &error)) {
      exitCode_ = 2;
      return false;
    }
  }
  uint64_t seed = options_.seed ? *options_.seed
                  : (m.script && m.script->seed()) ? *m.script->seed()
                  : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  ResetProcessState(seed);
  if (!options_.stateTrace.empty() && !m.trace.Open(options_.stateTrace, error)) {
    exitCode_ = 2;
    return false;
  }
  if (!options_.recordFile.empty()) {
    m.recorder = std::make_unique<InputRecorder>();
    if (!m.recorder->Open(options_.recordFile, seed)) {
      error = "cannot write the recording " + options_.recordFile;
      exitCode_ = 2;
      return false;
    }
  }

  Application::headless = options_.headless;
#ifdef __EMSCRIPTEN__
  web_platform::Apply();
#endif
  std::string dataFolder = options_.dataDir;
  if (dataFolder.empty()) {
    std::string tried;
    dataFolder = install_layout::FindDataFolder(tried);
    if (dataFolder.empty()) {
      error = "cannot find the game's data (looked in " + tried + "); name it with --data-dir";
      exitCode_ = 1;
      return false;
    }
  }
  Resources::SetDataFolder(dataFolder);
  // A save folder of its own (tests, a second profile) holds the preferences too, unless named.
  const bool ownSaves = !options_.saveDir.empty();
  SettingsStore::SetFolder(ownSaves ? options_.saveDir : SettingsStore::DefaultFolder());
  SettingsStore::SetPreferencesFolder(!options_.configDir.empty() ? options_.configDir
                                      : ownSaves                  ? options_.saveDir
                                                                  : SettingsStore::DefaultPreferencesFolder());

  if (!options_.headless) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
      error = std::string("cannot start the video system: ") + SDL_GetError();
      exitCode_ = 1;
      return false;
    }
    m.sdlUp = true;
    // Links go to the desktop's browser; a headless run opens nothing.
    Application::openURL = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
  }

  m.world = std::make_unique<World>();
  RenderConfig rc;
  rc.width = options_.width;
  rc.height = options_.height;
  rc.fullscreen = options_.fullscreen;
  rc.headless = options_.headless;
  // A window opens as the player left it; a headless run keeps the size its pictures ask for.
  if (!options_.headless) ApplyWindowPreferences(rc);
  // A tall screen gets icons drawn twice as fine (the interface scales up with the height).
  SetShapeSpriteDetail(options_.height >= 1440 ? 2 : 1);
  // Pictures of a headless run: only their frames are drawn, so a long run stays fast.
  rc.drawOnlyScreenshotFrames = options_.headless;
  // Headless means no devices at all: no window and no sound card.
  m.modules = SetUpWorld(*m.world, WorldSetup::Game(rc, !options_.headless));
  if (Window* w = m.modules.render->window(); w && !options_.headless) window_controls::Install(*w);
  if (m.script) m.modules.input->SetScript(m.script.get());
  if (m.recorder) m.modules.input->SetRecorder(m.recorder.get());
  for (const Screenshot& shot : options_.screenshots) m.modules.render->RequestScreenshot(shot.frame, shot.path);
  // A screenshot gives a headless run a picture to draw, and the interface belongs in it.
  if (m.modules.ui) m.modules.ui->SetListShown(m.modules.render->isGL());
  m.width = options_.width;
  m.height = options_.height;
  content::RegisterGameContent(*m.world);
  content::cameraTestRequested = options_.cameraTest;
  LevelScript::directMission = options_.mission.value_or(0);
  LevelScript::autoplay = options_.autoplay;
  // From launch the bot finds its own way through the menus, unless a script clicks them.
  if (options_.autoplay && !options_.mission && !m.script) AutoplayMenus::Enable(options_.games, options_.lastMission);

  std::string first = options_.scene.empty() ? "StartUp" : options_.scene;
  if (!m.world->IsSceneRegistered(first)) {
    error = "no scene named " + first;
    exitCode_ = 2;
    return false;
  }
  try {
    m.world->LoadScene(first);
    m.world->LoadPendingSceneNow();
  } catch (const DataTextError& e) {
    error = DataErrorText(e);
    exitCode_ = 1;
    return false;
  }
  // No paths in the log itself: two runs with the same seed must write the same log.
  Debug::Notice("[GameApp] " + CommandLine::VersionText() + " started");
  m.last = std::chrono::steady_clock::now();
  return true;
}

void GameApp::ApplyWindowPreferences(RenderConfig& rc) const {
  PlayerSettings::LoadWindow(Window::DesktopModes());
  if (options_.sizeGiven) {
    PlayerSettings::resolution = {options_.width, options_.height};
  } else {
    rc.width = PlayerSettings::resolution.width;
    rc.height = PlayerSettings::resolution.height;
  }
  if (options_.fullscreen && PlayerSettings::windowMode == WindowMode::Windowed)
    PlayerSettings::windowMode = WindowMode::Borderless;
  rc.fullscreen = PlayerSettings::windowMode != WindowMode::Windowed;
  rc.exclusive = PlayerSettings::windowMode == WindowMode::FullScreen;
  rc.vsync = PlayerSettings::vSync;
  Debug::Log(std::string("[GameApp] Window ") + PlayerSettings::WindowModeName(PlayerSettings::windowMode) + " " +
             std::to_string(rc.width) + "x" + std::to_string(rc.height) + (rc.vsync ? ", v-sync" : ""));
}

bool GameApp::OpenLog(std::string& error) {
  Impl& m = *impl_;
  if (!options_.logFile.empty()) return m.logFile.Open(options_.logFile, error);
  // The default log is a convenience: a run goes on without it, and says so.
  const std::string folder = UserFolders::State();
  std::string why = "there is no home folder";
  if (!folder.empty() && m.logFile.OpenRotated(folder + "/gorsan.log", why)) {
    if (options_.verbosity != Verbosity::Quiet) std::fprintf(stderr, "gorsan: the full log is in %s\n", m.logFile.path().c_str());
    return true;
  }
  Debug::LogWarning("[GameApp] no log file this run: " + why);
  return true;
}

bool GameApp::RunIsOver() const {
  const Impl& m = *impl_;
  if (m.world->quitRequested) return true;
  // A mission asked for headless is the whole run.
  if (options_.mission && options_.headless && MissionEnded()) return true;
  if (options_.frames && Time::frameCount >= *options_.frames) return true;
  if (options_.seconds && Time::unscaledTime + 1e-6f >= *options_.seconds) return true;
  return !options_.replayFile.empty() && m.script && m.script->finished(Time::frameCount);
}

void GameApp::WriteReport() {
  // Wall-clock figures are in it, so it stays out of the log (two seeded runs log the same).
  const std::string text = impl_->report.Text(AutoplayMenus::run.gaveUpOn);
  std::fputs(text.c_str(), stdout);
  std::fflush(stdout);
  if (options_.reportFile.empty()) return;
  std::FILE* f = std::fopen(options_.reportFile.c_str(), "w");
  if (!f || std::fputs(text.c_str(), f) < 0) {
    std::fprintf(stderr, "gorsan: cannot write the run report %s\n", options_.reportFile.c_str());
    if (exitCode_ == 0) exitCode_ = 1;
  }
  if (f) std::fclose(f);
}

void GameApp::CheckScreenshots() {
  const int requested = int(options_.screenshots.size());
  const int written = impl_->modules.render->screenshotsWritten();
  if (written >= requested) return;
  // A run asked for pictures and did not make them all: that is a failed run.
  std::string msg = "[GameApp] " + std::to_string(requested - written) + " of " + std::to_string(requested) +
                    " requested screenshots were not written (the run ended at frame " +
                    std::to_string(Time::frameCount) + ")";
  std::fprintf(stderr, "gorsan: %s\n", msg.c_str());
  Debug::LogError(msg);
  if (exitCode_ == 0) exitCode_ = 1;
}

bool GameApp::RunFrame() {
  Impl& m = *impl_;
  if (m.sdlUp) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) m.world->quitRequested = true;
      m.modules.input->HandleEvent(e);
      if (Window* w = m.modules.render->window()) w->HandleEvent(e);
    }
  }
  if (Window* w = m.modules.render->window(); w && (w->width() != m.width || w->height() != m.height)) {
    m.width = w->width();
    m.height = w->height();
    Canvas::SetScreenSize(m.width, m.height);
    int pointWidth = 0, pointHeight = 0;
    w->PointSize(pointWidth, pointHeight);
    m.modules.input->SetScreenSize(m.width, m.height, pointWidth, pointHeight);
  }
  auto now = std::chrono::steady_clock::now();
  float real = std::chrono::duration<float>(now - m.last).count();
  m.last = now;
  float dt = options_.fixedDt ? *options_.fixedDt : real;
  if (m.script && m.script->hasRecordedDeltas()) dt = m.script->DeltaForFrame(Time::frameCount + 1, dt);
  if (m.recorder) m.recorder->BeginFrame(dt);
  try {
    m.world->RunFrame(dt);
  } catch (const DataTextError& e) {
    std::fprintf(stderr, "gorsan: %s\n", PrintableText(DataErrorText(e)).c_str());
    Debug::LogError(DataErrorText(e));
    exitCode_ = 1;
    return false;
  }
  m.trace.Frame(*m.world, Time::frameCount);
  if (options_.autoplay) m.report.Frame(AutoplayMenus::run.gamesDone + 1);
  NoticeMissionChange(m.noticedState);
  if (Window* w = m.modules.render->window(); w && !options_.headless) window_controls::HandleKeys(*w);
  if (RunIsOver()) {
    CheckScreenshots();
    if (options_.autoplay) WriteReport();
    return false;
  }
  // Windowed without v-sync: keep to the target frame rate. With v-sync the swap already waits
  // for the screen, and sleeping too would hold a 144 Hz screen to the target.
#ifndef __EMSCRIPTEN__  // the browser calls each frame when it draws; a sleep there would only block it
  Window* w = m.modules.render->window();
  if (!options_.headless && Application::targetFrameRate > 0 && !(w && w->vsync())) {
    auto frameEnd = m.last + std::chrono::duration<float>(1.0f / float(Application::targetFrameRate));
    std::this_thread::sleep_until(frameEnd);
  }
#endif
  return true;
}
