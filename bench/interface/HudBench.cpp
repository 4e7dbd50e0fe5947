// What the in-game HUD costs a frame: the game's own interface over a small street at 1280x720,
// a mission running, drawn with the HUD shown and then with it hidden. Reports draw calls, the
// HUD's CPU (its per-frame mirror and the interface's drawing list, in this thread's CPU time)
// and milliseconds per completed frame, each with and without the HUD. On Mesa's software
// driver the whole-frame difference is mostly rasterising, not the HUD's CPU.
// Usage: bench_hud [--frames N]; Google Benchmark's --benchmark_* flags are accepted and ignored.
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "content/GameContent.h"
#include "content/interface/InterfaceBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderModule.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SettingsStore.h"
#include "engine/ui/UIModule.h"
#include "engine/world/WorldSetup.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/Gorsan.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GameDataTexts.h"
#include "game/data/Scripts.h"
#include "game/interface/GamePanel.h"
#include "game/interface/InterfaceScript.h"
#include "game/missions/MissionManager.h"
#include "game/services/Languages.h"
#include "game/startup/ProcessState.h"
#include "game/startup/LevelScript.h"

using namespace engine;
using namespace gorsan;
using Clock = std::chrono::steady_clock;

namespace {

struct Result {
  double msPerFrame = 0, drawCalls = 0, hudMs = 0, mirrorMs = 0;
};

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// This thread's CPU time: what the HUD itself costs, whatever else the machine is doing.
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// A street of boxes under the HUD, so the frame has a scene of its own.
void Street(World& world) {
  MaterialPtr wall = Material::Create("Wall", Color(0.55f, 0.6f, 0.7f));
  MaterialPtr ground = Material::Create("Ground", Color(0.3f, 0.3f, 0.32f));
  MeshPtr box = Primitives::Shared(PrimitiveType::Cube);
  GameObject* floor = world.CreateObject("Floor");
  floor->transform()->set_localScale({200, 0.2f, 200});
  floor->AddComponent<MeshRenderer>(box, ground);
  for (int i = 0; i < 40; ++i) {
    GameObject* b = world.CreateObject("Building");
    float side = i % 2 ? 14.0f : -14.0f;
    b->transform()->set_position({side, 6, float(i / 2) * 12.0f});
    b->transform()->set_localScale({10, 12, 10});
    b->AddComponent<MeshRenderer>(box, wall);
  }
  GameObject* sun = world.CreateObject("Sun");
  sun->transform()->set_eulerAngles({45, 30, 0});
  sun->AddComponent<Light>();
}

Result Run(World& world, RenderModule& render, UIModule& ui, GamePanel* hud, int frames) {
  Result r;
  double hudMs = 0, mirrorMs = 0;
  auto t0 = Clock::now();
  for (int f = 0; f < frames; ++f) {
    world.RunFrame(1.0f / 60.0f);
    r.drawCalls += render.stats().drawCalls;
    // The HUD's own CPU, measured again outside the frame: its mirror and the draw list it adds.
    double a = ThreadMs();
    if (hud->gameObject()->activeInHierarchy()) hud->UpdateHud();
    double b = ThreadMs();
    ui.BuildDrawList();
    hudMs += ThreadMs() - a;
    mirrorMs += b - a;
  }
  render.WaitForFrames();
  r.msPerFrame = Ms(t0, Clock::now()) / frames;
  r.drawCalls /= frames;
  r.hudMs = hudMs / frames;
  r.mirrorMs = mirrorMs / frames;
  return r;
}

bool ParseArgs(int argc, char** argv, int& frames) {
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (std::strncmp(a, "--benchmark_", 12) == 0) continue;
    const char* n = nullptr;
    if (std::strcmp(a, "--frames") == 0 && i + 1 < argc) n = argv[++i];
    else if (std::strncmp(a, "--frames=", 9) == 0) n = a + 9;
    else return false;
    char* end = nullptr;
    long v = std::strtol(n, &end, 10);
    if (!*n || *end || v < 1 || v > 1000000) return false;
    frames = int(v);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 300;
  if (!ParseArgs(argc, argv, frames)) {
    std::fprintf(stderr, "usage: bench_hud [--frames N] (N from 1 to 1000000)\n");
    return 2;
  }
  gorsan::ResetProcessState();
  const char* src = std::getenv("GORSAN_SOURCE_DIR");
  Resources::SetDataFolder(std::string(src ? src : GORSAN_SOURCE_DIR) + "/content/data");
  SettingsStore::SetFolder((std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp")) + "/gorsan-bench-hud");

  World world;
  WorldSetup setup;
  setup.input = setup.physics = setup.animation = setup.ui = setup.render = true;
  setup.renderConfig.width = 1280;
  setup.renderConfig.height = 720;
  setup.renderConfig.headless = true;
  setup.renderConfig.vsync = false;
  setup.renderConfig.backend = RenderBackend::OpenGL;
  const WorldModules modules = SetUpWorld(world, setup);
  RenderModule& render = *modules.render;
  UIModule& ui = *modules.ui;
  if (!render.isGL()) {
    std::fprintf(stderr, "bench_hud: no OpenGL context\n");
    return 1;
  }

  GameDataTexts::Load();
  content::RegisterGameContent(world);
  Scripts::Initialize();
  Languages::Init();
  MissionManager::InitializeManagers();
  GameData::skipGetReady = true;
  Data::scene = "Level";
  Street(world);
  world.CreateObject("StartUp");
  world.CreateObject("Level")->AddComponent<LevelScript>();
  content::interface::BuildInterface(world);
  for (int i = 0; i < 30; ++i) world.RunFrame(1.0f / 60.0f);
  if (!Scripts::gorsan) {
    GameObject* spawn = world.CreateObject("GorsanSpawn");
    CharacterManager::AddCharacter("Gorsan", CONTROLLER::User, spawn);
  }
  InterfaceScript* iface = Scripts::interfaceScript.get();
  GamePanel* hud = iface ? iface->gamePanelScript.get() : nullptr;
  if (!hud || !MissionManager::missionInProgress) {
    std::fprintf(stderr, "bench_hud: the HUD or the mission did not come up\n");
    return 1;
  }
  for (int i = 0; i < 30; ++i) world.RunFrame(1.0f / 60.0f);
  render.WaitForFrames();

  Result with = Run(world, render, ui, hud, frames);
  iface->gamePanel->SetActive(false);
  world.RunFrame(1.0f / 60.0f);
  render.WaitForFrames();
  Result without = Run(world, render, ui, hud, frames);

  std::printf("HUD over a street at 1280x720, a mission running, %d completed frames each\n", frames);
  std::printf("with the HUD   : %7.3f ms/frame  %6.1f draw calls  HUD CPU %6.3f ms\n", with.msPerFrame,
              with.drawCalls, with.hudMs);
  std::printf("without it     : %7.3f ms/frame  %6.1f draw calls  HUD CPU %6.3f ms\n", without.msPerFrame,
              without.drawCalls, without.hudMs);
  std::printf("the HUD costs  : %6.1f draw calls, %.3f ms of its own CPU (mirror %.3f ms, drawing list %.3f ms), "
              "%.3f ms of the whole frame\n",
              with.drawCalls - without.drawCalls, with.hudMs - without.hudMs, with.mirrorMs,
              with.hudMs - without.hudMs - with.mirrorMs, with.msPerFrame - without.msPerFrame);
  world.DestroyAllObjects();
  gorsan::ResetProcessState();
  return 0;
}
