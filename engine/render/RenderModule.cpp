/*
 * Steps particles and trails, then draws the active cameras, the 2D list and any due screenshots.
 * The constructor may open a window with a GL back end, points the Screen hooks at that window and
 * joins the world; the destructor undoes this in reverse. In a frame, AfterLateUpdate() simulates,
 * Render() culls and draws, and EndFrame() empties the 2D list. The cameras share one static set
 * of draw lists, so each must be drawn before the lists are built for the next.
 */
#include "engine/render/RenderModule.h"

#include <SDL2/SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/BoundsMath.h"
#include "engine/render/Camera.h"
#include "engine/render/GLBackend.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

// One camera's culled lists; reused every frame so a frame allocates nothing once warm.
struct FrameLists {
  CameraDrawList draw;
  std::vector<Renderer*> becameChanged;
};
FrameLists& Lists() {
  static FrameLists l;
  return l;
}

// Puts draws with the same material and mesh side by side: queue in the top 16 bits, material id
// from bit 24, low 24 bits of the mesh address at the bottom. The 32768 offset keeps negative
// queues first: -1 becomes 32767 and 0 becomes 32768. The address serves only to group, so mesh
// order can differ between runs.
uint64_t SortKey(const MeshRenderer* r) {
  return (uint64_t(uint32_t(r->sharedMaterial()->renderQueue + 32768)) << 48) ^
         (uint64_t(r->sharedMaterial()->id()) << 24) ^ (uint64_t(reinterpret_cast<uintptr_t>(r->mesh.get())) & 0xFFFFFF);
}

// A layer distance of 0 means no limit beyond the frustum. Otherwise the centre of the bounds is
// measured, in a straight line or along the view direction; with a limit of 100 and a lodBias of
// 0.6, objects past 60 are dropped.
bool Culled(const Camera& cam, const Frustum& fr, const Bounds& b, int layer, Vector3 camPos,
            Vector3 camFwd, float lodBias) {
  if (!fr.Intersects(b)) return true;
  float limit = cam.layerCullDistances[size_t(layer & 31)];
  if (limit > 0.0f) {
    limit *= lodBias;
    float d = cam.layerCullSpherical ? Vec3::Distance(b.center, camPos)
                                     : Vec3::Dot(b.center - camPos, camFwd);
    if (d > limit) return true;
  }
  return false;
}

// Culls every registered renderer and particle system for one camera and fills the lists.
void BuildLists(const Camera& cam, bool culling, bool batching, RenderStats& stats) {
  CameraDrawList& dl = Lists().draw;
  dl.opaque.clear();
  dl.transparent.clear();
  dl.batching = batching;
  Frustum fr(cam.viewProjectionMatrix());
  Transform* ct = cam.transform();
  Vector3 camPos = ct ? ct->position() : Vec3::zero;
  Vector3 camFwd = ct ? ct->forward() : Vec3::forward;
  float lodBias = QualitySettings::current().lodBias;
  for (Renderer* r : RenderRegistry::renderers) {
    GameObject* go = r->gameObject();
    if (!go || !(cam.cullingMask & (1 << (go->layer & 31)))) continue;
    // Must come before bounds() and the lists, so that a mesh renderer without a mesh gets no
    // further.
    if (r->rendererKind() == RendererKind::Mesh && !static_cast<MeshRenderer*>(r)->mesh) continue;
    Bounds b = r->bounds();
    if (culling && Culled(cam, fr, b, go->layer, camPos, camFwd, lodBias)) {
      ++stats.renderersCulled;
      continue;
    }
    // Render() clears this once per frame, not per camera, so being seen by one camera is enough.
    // The counters do add up per camera: a renderer seen by two counts as drawn twice.
    r->visibleThisFrame = true;
    ++stats.renderersDrawn;
    const Material& m = *r->sharedMaterial();
    // Sprites, trails and lines go to the transparent list whatever their material. The opaque
    // list therefore holds only mesh renderers, which the casts in the sort below rely on.
    if (r->rendererKind() == RendererKind::Mesh && !m.IsTransparent())
      dl.opaque.push_back(r);
    else
      dl.transparent.push_back({Vec3::SqrMagnitude(b.center - camPos), r->sortingOrder, r, nullptr});
  }
  for (ParticleSystem* ps : RenderRegistry::particleSystems) {
    GameObject* go = ps->gameObject();
    if (!go || ps->particleCount() == 0 || !(cam.cullingMask & (1 << (go->layer & 31)))) continue;
    Bounds b = ps->bounds();
    if (culling && Culled(cam, fr, b, go->layer, camPos, camFwd, lodBias)) continue;
    dl.transparent.push_back({Vec3::SqrMagnitude(b.center - camPos), ps->sortingOrder, nullptr, ps});
  }
  // Without batching, opaque renderers stay in registry order.
  if (batching)
    std::sort(dl.opaque.begin(), dl.opaque.end(), [](Renderer* a, Renderer* b) {
      return SortKey(static_cast<MeshRenderer*>(a)) < SortKey(static_cast<MeshRenderer*>(b));
    });
  std::sort(dl.transparent.begin(), dl.transparent.end(),
            [](const TransparentItem& a, const TransparentItem& b) {
              // sortingOrder outranks depth; within one order the farthest comes first, so
              // blending runs back to front. Squared distances are enough for comparing: 9 is
              // drawn before 4.
              if (a.order != b.order) return a.order < b.order;
              return a.distance > b.distance;
            });
}

}  // namespace

RenderModule::RenderModule(World& world, const RenderConfig& config) : world_(world), config_(config) {
  current_ = this;
  Screen::width = config.width;
  Screen::height = config.height;
  Screen::fullScreen = config.fullscreen;
  Screen::windowMode = !config.fullscreen ? WindowMode::Windowed
                       : config.exclusive ? WindowMode::FullScreen
                                          : WindowMode::Borderless;
  // An explicit OpenGL choice wins over headless and gets a hidden window; Auto with headless
  // starts without GL.
  bool wantGL = config.backend == RenderBackend::OpenGL ||
                (config.backend == RenderBackend::Auto && !config.headless);
  if (wantGL) StartGL(config.headless);
  world_.AddModule(this);
}

RenderModule::~RenderModule() {
  world_.RemoveModule(this);
  // The hooks hold a raw pointer to the window, so they are cleared before it is destroyed.
  Screen::onSetResolution = nullptr;
  Screen::onSetWindowMode = nullptr;
  Screen::onSetVSync = nullptr;
  gl_.reset();
  window_.reset();
  // A module created later may have taken this slot; then it is left alone.
  if (current_ == this) current_ = nullptr;
}

// Leaves window_ and gl_ either both set or both null, so a non-null gl_ implies a window. Failure
// is only logged, and the module carries on as the null back end.
bool RenderModule::StartGL(bool hidden) {
  window_ = std::make_unique<Window>();
  WindowConfig wc;
  wc.title = config_.title;
  wc.width = config_.width;
  wc.height = config_.height;
  wc.fullscreen = config_.fullscreen;
  wc.exclusive = config_.exclusive;
  wc.vsync = config_.vsync && !hidden;
  wc.hidden = hidden;
  std::string err;
  if (!window_->Open(wc, &err)) {
    Debug::LogWarning("[Render] no OpenGL window (" + err + "); drawing nothing");
    window_.reset();
    return false;
  }
  gl_ = std::make_unique<RenderBackendImpl>();
  if (!gl_->Init(&err)) {
    Debug::LogWarning("[Render] OpenGL set-up failed (" + err + "); drawing nothing");
    gl_.reset();
    window_.reset();
    return false;
  }
  Window* w = window_.get();
  Screen::onSetResolution = [w](int width, int height, bool fs) { w->SetResolution(width, height, fs); };
  if (hidden) {
    // A hidden window keeps the size its pictures are taken at and never waits for a display.
    Screen::onSetWindowMode = [](WindowMode, int, int) {};
    Screen::onSetVSync = [](bool) {};
  } else {
    Screen::onSetWindowMode = [w](WindowMode mode, int width, int height) { w->SetMode(mode, width, height); };
    Screen::onSetVSync = [w](bool on) { w->SetVSync(on); };
    Screen::resolutions = w->DisplayModes();
  }
  return true;
}

bool RenderModule::isGL() const { return gl_ != nullptr; }
const char* RenderModule::backendName() const { return gl_ ? "OpenGL" : "Null"; }

void RenderModule::RequestScreenshot(int frame, std::string path) {
  // Until AfterLateUpdate() has run once, a request may start GL with a hidden window, unless the
  // Null back end was chosen. After that, a module without GL drops the request.
  if (!gl_ && !framesStarted_ && config_.backend != RenderBackend::Null) StartGL(true);
  if (!gl_) {
    Debug::LogWarning("[Render] screenshot " + path + " skipped: no OpenGL context");
    return;
  }
  shots_.push_back({frame, std::move(path)});
}

void RenderModule::AfterLateUpdate() {
  framesStarted_ = true;
  // Index loops: a system may be removed while we step (never added: OnEnable runs outside).
  auto& systems = RenderRegistry::particleSystems;
  for (size_t i = 0; i < systems.size(); ++i) {
    ParticleSystem* ps = systems[i];
    ps->Simulate(ps->useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
  }
  for (TrailRenderer* t : RenderRegistry::trails) t->Tick(Time::time);
}

void RenderModule::Render() {
  // Reset before the early returns, so a frame that draws nothing reports zeros.
  stats_ = RenderStats{};
  // Nothing is drawn without GL, so nothing is culled, sorted or bounded: a headless run pays
  // only for simulating particles and trails.
  if (!gl_) return;
  // A skipped frame also skips the visibility pass, so isVisible() keeps its value from the last
  // drawn frame.
  if (config_.drawOnlyScreenshotFrames && !ScreenshotDue()) return;
  int w = window_ ? window_->width() : Screen::width;
  int h = window_ ? window_->height() : Screen::height;
  if (window_) {
    Screen::width = w;
    Screen::height = h;
  }
  gl_->BeginFrame(w, h);
  for (Renderer* r : RenderRegistry::renderers) r->visibleThisFrame = false;
  // Copy: a camera list sorted by depth that callbacks cannot change under us.
  static std::vector<Camera*> cams;
  cams = Camera::allCameras();
  for (Camera* cam : cams) {
    if (!cam->isActiveAndEnabled()) continue;
    BuildLists(*cam, config_.culling, config_.batching, stats_);
    ++stats_.cameras;
    gl_->DrawCamera(*cam, Lists().draw, stats_);
  }
  gl_->Draw2D(drawList_, w, h, stats_);
  // Visibility changes after drawing, so callbacks see a finished frame.
  auto& changed = Lists().becameChanged;
  // Changes are collected first, so the walk over the registry is finished before a callback can
  // add or remove renderers.
  changed.clear();
  for (Renderer* r : RenderRegistry::renderers)
    if (r->visibleThisFrame != r->isVisible()) changed.push_back(r);
  for (Renderer* r : changed) {
    bool on = r->visibleThisFrame;
    r->SetVisible(on);
  }
  // Comes before Swap(), since a GL back buffer has undefined contents after a swap.
  TakeScreenshots();
  window_->Swap();
  gl_->EndFrame();
}

void RenderModule::WaitForFrames() {
  if (gl_) gl_->WaitForFrames();
}

bool RenderModule::ScreenshotDue() const {
  for (const Shot& s : shots_)
    if (s.frame == Time::frameCount) return true;
  return false;
}

void RenderModule::TakeScreenshots() {
  if (shots_.empty()) return;
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  for (auto it = shots_.begin(); it != shots_.end();) {
    if (it->frame != Time::frameCount) {
      ++it;
      continue;
    }
    // Pixels are read at the first due shot and reused for others due on the same frame.
    if (px.empty() && !gl_->ReadPixels(px, w, h)) return;
    if (WritePNG(it->path, px, w, h)) {
      Debug::Log("[Render] screenshot " + it->path);
      ++screenshotsWritten_;
    } else
      Debug::LogError("[Render] cannot write " + it->path);
    // A shot gets one write attempt: it is removed even if the file could not be written. erase()
    // returns the next element, so the loop does not advance here.
    it = shots_.erase(it);
  }
}

// Runs with or without GL, so interface commands do not pile up when nothing is drawn.
void RenderModule::EndFrame() { drawList_.Clear(); }

bool RenderModule::ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
  return gl_ && gl_->ReadPixels(rgba, w, h);
}

bool RenderModule::WritePNG(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h) {
  // Four bytes per pixel: 1280 x 720 needs 3686400. Widening to size_t before multiplying avoids
  // int overflow.
  if (w <= 0 || h <= 0 || rgba.size() < size_t(w) * size_t(h) * 4) return false;
  return stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4) != 0;
}

void RenderModule::WaitForTargetFrameRate() {
  double now = double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
  int fps = Application::targetFrameRate;
#ifdef __EMSCRIPTEN__
  fps = 0;  // the browser paces the frames; a wait here would block its page
#endif
  if (fps > 0 && window_ && !window_->vsync() && lastFrameTicks_ > 0) {
    double wait = 1.0 / fps - (now - lastFrameTicks_);
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    now = double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
  }
  lastFrameTicks_ = now;
}

}  // namespace engine
