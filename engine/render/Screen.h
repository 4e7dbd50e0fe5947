#pragma once
// The screen as game code sees it: size, full screen, resolution changes. The render module
// keeps it current and installs the resolution hook.
#include <functional>

namespace engine {

struct Screen {
  static inline int width = 1280;
  static inline int height = 720;
  static inline bool fullScreen = false;
  static inline float dpi = 96.0f;
  // Installed by the render module with a window; without one only the numbers change.
  static inline std::function<void(int, int, bool)> onSetResolution;
  static void SetResolution(int w, int h, bool fullscreen) {
    width = w;
    height = h;
    fullScreen = fullscreen;
    if (onSetResolution) onSetResolution(w, h, fullscreen);
  }
  static void Reset() {
    width = 1280;
    height = 720;
    fullScreen = false;
    onSetResolution = nullptr;
  }
};

}  // namespace engine
