#pragma once
// The SDL window and its GL context. Events are polled by the input layer, which forwards each
// one to HandleEvent (resize, close).
#include <string>
#include <vector>

#include "engine/render/Screen.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowConfig {
  std::string title = "Gorsan";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;   // desktop-sized borderless full screen
  // Full screen in the display mode nearest width x height; wins over `fullscreen`.
  bool exclusive = false;
  bool vsync = true;
  bool hidden = false;       // headless runs with a GL context (screenshots, tests)
  bool resizable = true;
};

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window with an OpenGL 3.3 core context (ES 3.0 on phones and browsers).
  // False with `error` set when no context can be made.
  bool Open(const WindowConfig& config, std::string* error = nullptr);
  void Close();
  bool isOpen() const { return window_ != nullptr; }

  // Resize and close; a close asks the current world to quit.
  void HandleEvent(const SDL_Event& e);

  void SetFullscreen(bool on);
  // The player's window choice; false (and a warning) when the system refused it.
  bool SetMode(WindowMode mode, int width, int height);
  WindowMode mode() const { return mode_; }
  // The sizes of the display the window is on, largest first, each once.
  std::vector<Resolution> DisplayModes() const;
  // The same for the first display, before any window is open (the video system must be up).
  static std::vector<Resolution> DesktopModes();
  void SetResolution(int width, int height, bool fullscreen);
  void SetVSync(bool on);
  // Playing: the pointer hidden and captured, the mouse read as relative motion. In menus and
  // on pause: shown and free.
  void SetCursorMode(bool visible, bool captured);
  bool cursorCaptured() const;
  // The title bar's and the task switcher's picture: `rgba` is size x size, rows from the top.
  void SetIcon(const unsigned char* rgba, int size);
  // The window's size in the points SDL reports the pointer in (smaller than the drawable on
  // high-DPI screens).
  void PointSize(int& width, int& height) const;
  bool fullscreen() const { return fullscreen_; }
  bool vsync() const { return vsync_; }
  // Drawable size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  void Swap();
  SDL_Window* sdlWindow() const { return window_; }

 private:
  void RefreshSize();
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0, height_ = 0;
  bool fullscreen_ = false;
  WindowMode mode_ = WindowMode::Windowed;
  bool vsync_ = true;
  bool ownsVideo_ = false;
};

}  // namespace engine
