#pragma once
// The screen as game code sees it: size, full screen, resolution changes. The render module
// keeps it current and installs the resolution hook.
#include <functional>
#include <vector>

namespace engine {

// Windowed; full screen in a display mode of the chosen size; or borderless over the whole
// desktop at its own size (no mode change, quick to switch away from).
enum class WindowMode { Windowed, FullScreen, Borderless };

struct Resolution {
  int width = 0, height = 0;
  bool operator==(const Resolution&) const = default;
};

struct Screen {
  static inline int width = 1280;
  static inline int height = 720;
  static inline bool fullScreen = false;
  static inline float dpi = 96.0f;
  static inline WindowMode windowMode = WindowMode::Windowed;
  static inline bool vSync = true;
  // The display's sizes, largest first; empty without a window.
  static inline std::vector<Resolution> resolutions;
  // Installed by the render module with a window; without one only the numbers change.
  static inline std::function<void(int, int, bool)> onSetResolution;
  static inline std::function<void(WindowMode, int, int)> onSetWindowMode;
  static inline std::function<void(bool)> onSetVSync;
  static void SetResolution(int w, int h, bool fullscreen) {
    width = w;
    height = h;
    fullScreen = fullscreen;
    // This way to full screen is the desktop's own (borderless).
    if (!fullscreen) windowMode = WindowMode::Windowed;
    else if (windowMode == WindowMode::Windowed) windowMode = WindowMode::Borderless;
    if (onSetResolution) onSetResolution(w, h, fullscreen);
  }
  // `w` x `h` is the window's size, or the display mode's in full screen.
  static void SetWindowMode(WindowMode mode, int w, int h) {
    windowMode = mode;
    fullScreen = mode != WindowMode::Windowed;
    if (onSetWindowMode) {
      onSetWindowMode(mode, w, h);  // the window reports the size it got
    } else {
      width = w;
      height = h;
    }
  }
  static void SetVSync(bool on) {
    vSync = on;
    if (onSetVSync) onSetVSync(on);
  }
  static void Reset() {
    width = 1280;
    height = 720;
    fullScreen = false;
    windowMode = WindowMode::Windowed;
    vSync = true;
    resolutions.clear();
    onSetResolution = nullptr;
    onSetWindowMode = nullptr;
    onSetVSync = nullptr;
  }
};

}  // namespace engine
