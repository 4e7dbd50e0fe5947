/*
 * Opens an SDL window with a GL context, switches it between windowed, borderless and exclusive
 * full screen, and closes it again. Open comes first; until it succeeds most other calls return
 * without doing anything. RefreshSize is the meeting point: opening, resize events and mode
 * changes end there, and it copies size, mode and v-sync into the static fields of Screen for the
 * rest of the engine. A request to close only sets a flag on the current world, so the window
 * stays until Close or the destructor runs.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine {

Window::~Window() { Close(); }

bool Window::Open(const WindowConfig& c, std::string* error) {
  // Opening twice replaces the first window; without this its window and context would leak.
  Close();
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      if (error) *error = SDL_GetError();
      return false;
    }
    // Remembered so that Close shuts the video system down only if this window started it.
    ownsVideo_ = true;
  }
#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
  // SDL reads these attributes when it makes the window and context, so they must be set before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (c.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (c.resizable) flags |= SDL_WINDOW_RESIZABLE;
  // Hidden beats exclusive, and exclusive beats fullscreen: a hidden test run with `exclusive` set
  // still gets a plain window.
  const WindowMode mode = c.hidden      ? WindowMode::Windowed
                          : c.exclusive ? WindowMode::FullScreen
                          : c.fullscreen ? WindowMode::Borderless
                                         : WindowMode::Windowed;
  if (mode == WindowMode::FullScreen) flags |= SDL_WINDOW_FULLSCREEN;
  if (mode == WindowMode::Borderless) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(c.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(1, c.width), std::max(1, c.height), flags);
  if (!window_) {
    // The message is copied before Close, whose own SDL calls could replace it.
    if (error) *error = SDL_GetError();
    Close();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    if (error) *error = SDL_GetError();
    Close();
    return false;
  }
  mode_ = mode;
  fullscreen_ = mode != WindowMode::Windowed;
  // The swap interval needs a current context, which SDL_GL_CreateContext has just provided.
  SetVSync(c.vsync);
  RefreshSize();
  Debug::Log("[Window] Opened " + std::to_string(width_) + "x" + std::to_string(height_) +
             (mode == WindowMode::FullScreen ? " full screen" : mode == WindowMode::Borderless ? " borderless" : " windowed"));
  return true;
}

// Also cleans up a half-finished Open, since each step checks what exists. The order matters: the
// context goes before its window, and the video system last.
void Window::Close() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  context_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  ownsVideo_ = false;
}

void Window::RefreshSize() {
  if (!window_) return;
  // This is the size in pixels, which on a high-DPI screen is larger than the size asked for in
  // SDL_CreateWindow.
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  Screen::width = width_;
  Screen::height = height_;
  Screen::fullScreen = fullscreen_;
  Screen::windowMode = mode_;
  Screen::vSync = vsync_;
}

void Window::HandleEvent(const SDL_Event& e) {
  if (e.type == SDL_QUIT) {
    // Without a current world there is nobody to ask, and the event is dropped.
    if (World* w = World::Current()) w->quitRequested = true;
    return;
  }
  // Events carry a window id; those of another window must not resize or close this one.
  if (e.type != SDL_WINDOWEVENT || !window_ || e.window.windowID != SDL_GetWindowID(window_)) return;
  switch (e.window.event) {
    // One resize can send both events. RefreshSize only reads the present state, so running it
    // twice does no harm.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED: RefreshSize(); break;
    case SDL_WINDOWEVENT_CLOSE:
      if (World* w = World::Current()) w->quitRequested = true;
      break;
    default: break;
  }
}

void Window::SetFullscreen(bool on) {
  if (!window_) return;
  // The desktop kind keeps the display's own mode. If SDL refuses, the stored mode stays as it
  // was.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Debug::LogWarning(std::string("[Window] cannot switch full screen: ") + SDL_GetError());
    return;
  }
  fullscreen_ = on;
  mode_ = on ? WindowMode::Borderless : WindowMode::Windowed;
  RefreshSize();
}

bool Window::SetMode(WindowMode mode, int w, int h) {
  if (!window_) return false;
  w = std::max(1, w);
  h = std::max(1, h);
  int failed = 0;
  if (mode == WindowMode::Windowed) {
    failed = SDL_SetWindowFullscreen(window_, 0);
    // Size and position are set after leaving full screen, so that they apply to the ordinary
    // window.
    if (!failed) {
      SDL_SetWindowSize(window_, w, h);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
  } else if (mode == WindowMode::Borderless) {
    failed = SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    // Leave full screen first: a display mode change only takes while windowed.
    SDL_SetWindowFullscreen(window_, 0);
    SDL_DisplayMode want{}, got{};
    want.w = w;
    want.h = h;
    // SDL answers a negative index on failure; the first display stands in for it.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    // SDL looks for a mode at least as large as the request, so 1900 x 1000 can give 1920 x 1080.
    // When it finds none, the switch below is still tried with the mode the window already has.
    if (SDL_GetClosestDisplayMode(display, &want, &got)) SDL_SetWindowDisplayMode(window_, &got);
    SDL_SetWindowSize(window_, w, h);
    failed = SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
  }
  if (failed) {
    Debug::LogWarning(std::string("[Window] cannot change the window mode: ") + SDL_GetError());
    // A refused switch may already have changed the window's size, so it is read again.
    RefreshSize();
    return false;
  }
  // Both fields must be set before RefreshSize, which passes them on to Screen.
  mode_ = mode;
  fullscreen_ = mode != WindowMode::Windowed;
  RefreshSize();
  return true;
}

namespace {

std::vector<Resolution> ModesOf(int display) {
  std::vector<Resolution> out;
  // A failure gives a negative count, which skips the loop and returns an empty list.
  const int n = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < n; ++i) {
    SDL_DisplayMode m{};
    if (SDL_GetDisplayMode(display, i, &m) != 0 || m.w <= 0 || m.h <= 0) continue;
    const Resolution r{m.w, m.h};
    // One entry per size: SDL lists every refresh rate and pixel format.
    if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
  }
  // Width decides first, then height: 1920 x 1200, 1920 x 1080, 1280 x 720.
  std::sort(out.begin(), out.end(), [](Resolution a, Resolution b) {
    return a.width != b.width ? a.width > b.width : a.height > b.height;
  });
  return out;
}

}  // namespace

std::vector<Resolution> Window::DisplayModes() const {
  if (!window_) return {};
  return ModesOf(std::max(0, SDL_GetWindowDisplayIndex(window_)));
}

std::vector<Resolution> Window::DesktopModes() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return {};
  return ModesOf(0);
}

void Window::SetResolution(int w, int h, bool fs) {
  if (!window_) return;
  if (fullscreen_ != fs) SetFullscreen(fs);
  // In full screen the size comes from the desktop, so w and h count only for a window.
  if (!fs) SDL_SetWindowSize(window_, std::max(1, w), std::max(1, h));
  RefreshSize();
}

void Window::SetVSync(bool on) {
  // Only a swap interval the driver took counts: without it the frame loop paces itself.
  vsync_ = on && context_ && SDL_GL_SetSwapInterval(1) == 0;
  // Sets 0 outright, since the context may still have an earlier interval that makes Swap wait.
  if (!vsync_ && context_) SDL_GL_SetSwapInterval(0);
  Screen::vSync = vsync_;
}

void Window::SetCursorMode(bool visible, bool captured) {
  if (!window_) return;
  // Only a failed capture is reported; a failed release passes quietly.
  if (SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE) != 0 && captured)
    Debug::LogWarning(std::string("[Window] cannot capture the pointer: ") + SDL_GetError());
  // Capture wins over `visible`: asking for both hides the pointer.
  SDL_ShowCursor(visible && !captured ? SDL_ENABLE : SDL_DISABLE);
  Debug::Log(cursorCaptured() ? "[Window] Pointer captured" : visible ? "[Window] Pointer free" : "[Window] Pointer hidden");
}

// Asks SDL instead of keeping a flag, so a refused capture reads as false.
bool Window::cursorCaptured() const { return window_ && SDL_GetRelativeMouseMode() == SDL_TRUE; }

void Window::SetIcon(const unsigned char* rgba, int size) {
  if (!window_ || !rgba || size <= 0) return;
  // The surface borrows the caller's pixels, with size * 4 bytes a row: an icon of 64 needs 16384
  // bytes. The cast only satisfies SDL's signature.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba), size, size, 32, size * 4,
                                                         SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  SDL_SetWindowIcon(window_, icon);
  // SDL keeps its own copy of the icon, and freeing the surface leaves the borrowed pixels alone.
  SDL_FreeSurface(icon);
}

void Window::PointSize(int& width, int& height) const {
  // A closed window reports 0 x 0, so callers that divide by the size must check it.
  width = height = 0;
  if (window_) SDL_GetWindowSize(window_, &width, &height);
}

void Window::Swap() {
  if (window_) SDL_GL_SwapWindow(window_);
}

}  // namespace engine
