/*
 * Holds the player's choices in static fields between the preferences and the engine. LoadWindow
 * can run early, before the window exists; Load then reads the rest and skips the window part if
 * that was done. The read values are checked on the way in, so a bad entry is replaced or ignored
 * with a warning. ApplyWindow and ApplyLanguage push the fields to the screen and to
 * QLocalization, and Save writes them back to the store.
 */
#include "game/services/PlayerSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/resources/SettingsStore.h"
#include "game/data/GameData.h"
#include "game/services/Languages.h"
#include "game/services/QLocalization.h"

namespace gorsan {

using engine::Debug;
using engine::Resolution;
using engine::SettingsStore;
using engine::WindowMode;

namespace {

float ClampTo(float v, float lo, float hi) {
  // Written as a negated comparison because every comparison with NaN is false: NaN lands on lo
  // instead of slipping through.
  if (!(v >= lo)) return lo;  // NaN too
  return v > hi ? hi : v;
}

std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", double(v));
  return buf;
}

// A number clamped into its range, with a note naming it when it was outside.
float InRange(const char* name, float v, float lo, float hi) {
  // NaN differs from any clamped result, so it is reported like a number outside the range.
  const float c = ClampTo(v, lo, hi);
  if (c != v)
    Debug::LogWarning(std::string("[PlayerSettings] ") + name + " " + Num(v) + " is outside " + Num(lo) + ".." +
                      Num(hi) + "; using " + Num(c));
  return c;
}

std::string SizeText(Resolution r) { return std::to_string(r.width) + "x" + std::to_string(r.height); }

}  // namespace

// Silent clamps for callers that change a value; Load goes through InRange instead, which warns.
float PlayerSettings::ClampSensitivity(float value) { return ClampTo(value, kMinSensitivity, kMaxSensitivity); }
float PlayerSettings::ClampFieldOfView(float value) { return ClampTo(value, kMinFieldOfView, kMaxFieldOfView); }

float PlayerSettings::PlayFieldOfView(float dataFov, std::string_view targetName) {
  // Menus and cinematic shots are framed by hand: they keep theirs.
  if (targetName.empty() || targetName == "None") return dataFov;
  // The choice acts as an offset from the 60 degree base, so cameras keep their differences: with
  // 75 chosen, a camera at 60 plays at 75 and one at 40 at 55. The outer clamp catches extremes,
  // as 90 with 100 chosen would give 130 and becomes 120.
  return ClampTo(dataFov + (fieldOfView - kDataFieldOfView), 20.0f, 120.0f);
}

// Exact names only, the same three that WindowModeName writes; the two must change together or
// saved modes stop being read. An unknown name gives nullopt so the caller can keep its current
// mode.
std::optional<WindowMode> PlayerSettings::ParseWindowMode(std::string_view name) {
  if (name == "Windowed") return WindowMode::Windowed;
  if (name == "FullScreen") return WindowMode::FullScreen;
  if (name == "Borderless") return WindowMode::Borderless;
  return std::nullopt;
}

const char* PlayerSettings::WindowModeName(WindowMode mode) {
  switch (mode) {
    case WindowMode::FullScreen: return "FullScreen";
    case WindowMode::Borderless: return "Borderless";
    // Breaks to the return below, which also gives a value outside the enum a valid name.
    case WindowMode::Windowed: break;
  }
  return "Windowed";
}

Resolution PlayerSettings::ChooseResolution(Resolution saved, const std::vector<Resolution>& modes) {
  // An empty list means the display's sizes are unknown, so the saved size is taken on trust.
  if (modes.empty() || std::find(modes.begin(), modes.end(), saved) != modes.end()) return saved;
  // Both sides must fit and the largest area wins: saved 1920x1080 with 1280x720, 1600x900 and
  // 2560x1440 on offer gives 1600x900. On equal areas the earlier mode stays.
  const Resolution* best = nullptr;
  for (const Resolution& m : modes)
    if (m.width <= saved.width && m.height <= saved.height &&
        (!best || long(m.width) * m.height > long(best->width) * best->height))
      best = &m;
  // Nothing fits when the saved size is below every mode: 800x600 against the same three gives
  // 1280x720.
  if (!best)
    best = &*std::min_element(modes.begin(), modes.end(), [](Resolution a, Resolution b) {
      return long(a.width) * a.height < long(b.width) * b.height;
    });
  return *best;
}

bool PlayerSettings::IsLanguage(std::string_view table) {
  const auto& tables = Languages::Tables();
  return std::find(tables.begin(), tables.end(), table) != tables.end();
}

void PlayerSettings::LoadWindow(const std::vector<Resolution>& modes) {
  // Set before anything is read, so a later Load does not repeat the window part, its warnings
  // included, or overwrite changes made since.
  windowRead = true;
  if (SettingsStore::HasKey(kWindowModeKey)) {
    const std::string name = SettingsStore::GetString(kWindowModeKey, "Windowed");
    // An unknown name only warns; windowMode keeps the value it had.
    if (auto mode = ParseWindowMode(name)) windowMode = *mode;
    else Debug::LogWarning("[PlayerSettings] Unknown window mode \"" + name + "\" in the preferences; windowed");
  } else if (SettingsStore::HasKey(kOldFullscreenKey)) {
    // Saved before there was a choice of three: full screen was the desktop's.
    windowMode = SettingsStore::GetInt(kOldFullscreenKey, 0) ? WindowMode::Borderless : WindowMode::Windowed;
  }
  // A missing key leaves the field alone, so the defaults hold on a first run.
  if (SettingsStore::HasKey(kVSyncKey)) vSync = SettingsStore::GetInt(kVSyncKey, 1) != 0;
  // Width and height count only as a pair; one without the other is ignored.
  if (SettingsStore::HasKey(kWindowWidthKey) && SettingsStore::HasKey(kWindowHeightKey)) {
    const Resolution saved{SettingsStore::GetInt(kWindowWidthKey, 0), SettingsStore::GetInt(kWindowHeightKey, 0)};
    // Rejects sizes that cannot be a window before they reach ChooseResolution, which would return
    // them unchanged when the list of modes is empty.
    if (saved.width < 16 || saved.height < 16 || saved.width > 16384 || saved.height > 16384) {
      Debug::LogWarning("[PlayerSettings] The saved window size " + SizeText(saved) + " is not a size; kept " +
                        SizeText(resolution));
    } else {
      resolution = ChooseResolution(saved, modes);
      if (!(resolution == saved))
        Debug::LogWarning("[PlayerSettings] The display has no " + SizeText(saved) + " any more; using " +
                          SizeText(resolution));
    }
  }
}

void PlayerSettings::Load() {
  // The mouse speed is not read from the store here. It must already be in GameData when Load
  // runs, and is only brought into range.
  GameData::mouseSensitivity = InRange("MouseSensitivity", GameData::mouseSensitivity, kMinSensitivity, kMaxSensitivity);
  if (SettingsStore::HasKey(kFieldOfViewKey))
    fieldOfView = InRange(kFieldOfViewKey, SettingsStore::GetFloat(kFieldOfViewKey, kDataFieldOfView), kMinFieldOfView,
                          kMaxFieldOfView);
  // Reads the window choices only if the early call did not happen.
  if (!windowRead) LoadWindow(engine::Screen::resolutions);
  if (SettingsStore::HasKey(kLanguageKey)) {
    const std::string table = SettingsStore::GetString(kLanguageKey, "");
    // A table that is not in the shipped list leaves language as it was, so set_language is not
    // asked for a file that does not exist.
    if (IsLanguage(table)) language = table;
    else Debug::LogWarning("[PlayerSettings] Unknown language \"" + table + "\" in the preferences; the branding's is used");
  }
}

void PlayerSettings::Save() {
  SettingsStore::SetFloat(kFieldOfViewKey, fieldOfView);
  SettingsStore::SetInt(kVSyncKey, vSync ? 1 : 0);
  SettingsStore::SetString(kWindowModeKey, WindowModeName(windowMode));
  SettingsStore::SetInt(kWindowWidthKey, resolution.width);
  SettingsStore::SetInt(kWindowHeightKey, resolution.height);
  // Empty means the branding decides, so no language is written in that case.
  if (!language.empty()) SettingsStore::SetString(kLanguageKey, language);
}

void PlayerSettings::ApplyLanguage() {
  // Skips the switch when the table is already current, which saves reading it again and
  // refreshing every label.
  if (language.empty() || language == QLocalization::language()) return;
  QLocalization::set_language(language);
  Debug::Log("[PlayerSettings] Language set to: " + language);
}

void PlayerSettings::ApplyWindow() {
  engine::Screen::SetWindowMode(windowMode, resolution.width, resolution.height);
  engine::Screen::SetVSync(vSync);
}

void PlayerSettings::Reset() {
  fieldOfView = kDataFieldOfView;
  windowMode = WindowMode::Windowed;
  resolution = {1280, 720};
  vSync = true;
  language.clear();
  // Lets the next Load read the window choices again.
  windowRead = false;
}

}  // namespace gorsan
