#pragma once
// What the program knows of its platform and run: mobile, browser, editor, frame rate, quit.
#include <functional>
#include <string>

namespace engine {

struct Application {
  static inline bool isMobilePlatform = false;
  static inline bool isWebPlatform = false;
  static inline bool isEditor = false;
  static inline bool runInBackground = false;
  static inline bool isFocused = true;
  static inline int targetFrameRate = -1;
  static inline bool headless = false;
  // Shows or hides and locks the pointer; the window layer installs the real one.
  static inline std::function<void(bool visible, bool locked)> setCursor;
  static inline bool cursorVisible = true;
  static inline bool cursorLocked = false;
  // Opens a link in the platform's browser; installed by the platform layer. Off by default.
  static inline std::function<void(const std::string&)> openURL;

  static void Quit();
  static bool CanStreamedLevelBeLoaded(int buildIndex);
  static bool CanStreamedLevelBeLoaded(const std::string& name);
  // Progress 0..1 of a scene's streamed data; everything ships with the program, so 1.
  static float GetStreamProgressForLevel(const std::string& name);
  static void SetCursor(bool visible, bool locked);
  // Back to a fresh process: no platform flags, default frame rate, pointer shown, no hooks.
  static void Reset();
};

}  // namespace engine
