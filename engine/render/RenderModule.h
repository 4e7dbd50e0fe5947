#pragma once
// The renderer as an engine module: simulates particles and trails, culls, draws every camera,
// the 2D interface list on top, and writes requested screenshots. GL or null back end, chosen
// at creation; the null one keeps the same API and simulates particles and trails, but culls
// and draws nothing (renderers are never reported visible). The GL one keeps at most two
// frames in flight.
//
//   engine::RenderConfig cfg;               // size, full screen, v-sync, headless
//   cfg.headless = true;                    // no visible window
//   cfg.backend = engine::RenderBackend::Auto;  // GL unless headless without screenshots
//   engine::RenderModule render(world, cfg);   // adds itself to the world
//   render.RequestScreenshot(120, "city.png");
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Window.h"

namespace engine {

enum class RenderBackend { Auto, OpenGL, Null };

struct RenderConfig {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool exclusive = false;  // with fullscreen: a display mode of width x height, not the desktop
  bool vsync = true;
  bool headless = false;   // hidden window when GL is used
  // Auto: OpenGL unless headless; a headless module switches to OpenGL on the first
  // screenshot request made before the first frame (see RequestScreenshot).
  RenderBackend backend = RenderBackend::Auto;
  std::string title = "Gorsan";
  bool batching = true;    // off only for the benchmark's baseline
  bool culling = true;
  // Draw only the frames a screenshot was asked for (a headless run that takes pictures).
  bool drawOnlyScreenshotFrames = false;
};

struct RenderStats {
  int drawCalls = 0;
  int batches = 0;            // instanced draws among drawCalls
  int renderersDrawn = 0;
  int renderersCulled = 0;
  int triangles = 0;
  int particles = 0;
  int cameras = 0;
};

class RenderBackendImpl;

class RenderModule : public EngineModule {
 public:
  RenderModule(World& world, const RenderConfig& config = {});
  ~RenderModule() override;
  RenderModule(const RenderModule&) = delete;
  RenderModule& operator=(const RenderModule&) = delete;

  static RenderModule* Current() { return current_; }

  bool isGL() const;
  const char* backendName() const;
  Window* window() { return window_.get(); }  // null in the null back end
  // Forwarded SDL events (resize, close); does nothing without a window.
  void HandleEvent(const SDL_Event& e) {
    if (window_) window_->HandleEvent(e);
  }

  // The interface layer fills this each frame; drawn after the 3D scene, emptied at frame end.
  DrawList2D& drawList2D() { return drawList_; }

  // Writes the frame whose Time::frameCount is `frame` to a PNG at `path` (once).
  // On a headless null module requested before the first frame, an offscreen GL context is
  // made; if that fails the request is logged and dropped.
  void RequestScreenshot(int frame, std::string path);
  // How many requested screenshots were written so far.
  int screenshotsWritten() const { return screenshotsWritten_; }
  // Reads the last drawn frame (RGBA8, rows from the top). False in the null back end.
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
  static bool WritePNG(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h);

  void SetBatching(bool on) { config_.batching = on; }
  void SetCulling(bool on) { config_.culling = on; }
  const RenderStats& stats() const { return stats_; }
  // Until the driver has finished every frame submitted (benchmarks time completed frames).
  void WaitForFrames();
  // Sleeps to Application::targetFrameRate when v-sync is off (desktop driver loop).
  void WaitForTargetFrameRate();

  // EngineModule
  void AfterLateUpdate() override;
  void Render() override;
  void EndFrame() override;

 private:
  bool StartGL(bool hidden);
  void TakeScreenshots();
  bool ScreenshotDue() const;

  static inline RenderModule* current_ = nullptr;
  World& world_;
  RenderConfig config_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<RenderBackendImpl> gl_;
  DrawList2D drawList_;
  RenderStats stats_;
  struct Shot {
    int frame;
    std::string path;
  };
  std::vector<Shot> shots_;
  int screenshotsWritten_ = 0;
  bool framesStarted_ = false;
  double lastFrameTicks_ = 0;
};

}  // namespace engine
