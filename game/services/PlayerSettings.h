#pragma once
// The player's own settings beyond sound and quality: field of view, window, v-sync and language,
// kept in the preferences (mouse speed and invert travel with the saved globals). A value out of
// range is clamped, and one this machine cannot honour (a size the display lost, a table that is
// gone) falls back with a warning.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Screen.h"

namespace gorsan {

struct PlayerSettings {
  static constexpr const char* kFieldOfViewKey = "Graphics.FieldOfView";
  static constexpr const char* kVSyncKey = "Graphics.VSync";
  static constexpr const char* kWindowModeKey = "Window.Mode";
  static constexpr const char* kWindowWidthKey = "Window.Width";
  static constexpr const char* kWindowHeightKey = "Window.Height";
  static constexpr const char* kOldFullscreenKey = "Window.Fullscreen";
  static constexpr const char* kLanguageKey = "Language";

  static constexpr float kMinSensitivity = 0.1f, kMaxSensitivity = 5.0f, kSensitivityStep = 0.1f;
  static constexpr float kMinFieldOfView = 50.0f, kMaxFieldOfView = 100.0f, kFieldOfViewStep = 5.0f;
  // The play cameras' field of view in the data; the player's choice shifts them all by as much.
  static constexpr float kDataFieldOfView = 60.0f;

  static inline float fieldOfView = kDataFieldOfView;
  static inline engine::WindowMode windowMode = engine::WindowMode::Windowed;
  static inline engine::Resolution resolution{1280, 720};
  static inline bool vSync = true;
  // The chosen table; empty while the branding decides.
  static inline std::string language;
  // The window's choices were read (by the app, before the window opened).
  static inline bool windowRead = false;

  static float ClampSensitivity(float value);
  static float ClampFieldOfView(float value);
  // A play camera (one that follows something) at the player's field of view.
  static float PlayFieldOfView(float dataFov, std::string_view targetName);
  static std::optional<engine::WindowMode> ParseWindowMode(std::string_view name);
  static const char* WindowModeName(engine::WindowMode mode);
  // `saved` when the display offers it (or nothing is known of the display); else the largest
  // offered size that fits in it, else the smallest offered.
  static engine::Resolution ChooseResolution(engine::Resolution saved, const std::vector<engine::Resolution>& modes);
  static bool IsLanguage(std::string_view table);

  // The window's choices only, before the window opens; `modes` are the display's sizes.
  static void LoadWindow(const std::vector<engine::Resolution>& modes);
  // Everything, into the statics above; the mouse speed the saved globals brought is clamped.
  static void Load();
  // Writes every key (the caller saves the store).
  static void Save();
  // After the branding chose: the player's table, when there is one.
  static void ApplyLanguage();
  // The window choices to the screen.
  static void ApplyWindow();
  static void Reset();
};

}  // namespace gorsan
