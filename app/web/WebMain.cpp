// The browser's entry point: the page passes the command line (built from its query string), and
// the browser's own frame callback runs the game one frame at a time.
#include <emscripten.h>

#include <chrono>
#include <cstdio>

#include "app/GameApp.h"
#include "engine/core/Application.h"
#include "engine/core/PrintableText.h"
#include "engine/render/QualitySettings.h"

namespace {

GameApp* app = nullptr;

// The time the game spends on its frames, apart from the browser's wait for the next one. The
// first frames load the scenes, so the figures start after them.
constexpr int kSettledFrame = 40;

struct FrameTimes {
  int frames = 0, counted = 0;
  double workSeconds = 0.0;
  std::chrono::steady_clock::time_point settled;

  void Add(double work) {
    if (++frames == kSettledFrame) settled = std::chrono::steady_clock::now();
    if (frames <= kSettledFrame) return;
    ++counted;
    workSeconds += work;
  }
  void Print() const {
    if (counted < 1) return;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - settled).count();
    std::printf("[Web] frames %d to %d: %.2f ms of work a frame, %.2f ms a frame in all\n", kSettledFrame + 1, frames,
                1000.0 * workSeconds / counted, 1000.0 * wall / counted);
  }
} frameTimes;

void Frame() {
  const auto start = std::chrono::steady_clock::now();
  const bool goOn = app->RunFrame();
  frameTimes.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  // The start-up scene picks the quality in its first frame.
  if (frameTimes.frames == 1)
    std::printf("[Web] running in the browser: quality %s, %s\n", engine::QualitySettings::currentName().c_str(),
                engine::Application::isMobilePlatform ? "touch joysticks" : "keyboard, mouse and gamepad");
  if (goOn) return;
  emscripten_cancel_main_loop();
  frameTimes.Print();
  const int code = app->exitCode();
  // The page keeps what the run left in its files (the screenshots) for its own use.
  delete app;
  app = nullptr;
  EM_ASM({ if (Module.gorsanEnded) Module.gorsanEnded($0); }, code);
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine options;
  std::string error;
  if (!options.Parse(argc, argv, error)) {
    std::fprintf(stderr, "gorsan: %s\n", engine::PrintableText(error).c_str());
    return 2;
  }
  if (options.dataDir.empty()) options.dataDir = "/gorsan/data";
  app = new GameApp(options);
  if (!app->Start(error)) {
    std::fprintf(stderr, "gorsan: %s\n", engine::PrintableText(error).c_str());
    const int code = app->exitCode() ? app->exitCode() : 1;
    delete app;
    app = nullptr;
    EM_ASM({ if (Module.gorsanEnded) Module.gorsanEnded($0); }, code);
    return code;
  }
  // 0: as often as the browser draws; the game's own clock makes the steps.
  emscripten_set_main_loop(Frame, 0, false);
  return 0;
}
