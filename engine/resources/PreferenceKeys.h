#pragma once
// Which settings-store keys are preferences. Preferences are the player's choices about how the
// game plays on this machine; they live in $XDG_CONFIG_HOME/gorsan/preferences.json, apart from
// progress in $XDG_DATA_HOME/gorsan/settings.json, so either can be reset or copied alone.
// Every key not listed here is progress (above all "Save", the saved globals).
// A new kind of preference gets its prefix here; nothing else needs to change.
#include <array>
#include <string_view>

namespace engine {

struct PreferenceKeys {
  // A key is a preference when it equals one of these or starts with one that ends in ".".
  static constexpr std::array<std::string_view, 6> kPrefixes = {
      "Input.",       // key, mouse and pad bindings (InputMap)
      "Window.",      // window size, full screen, display
      "Graphics.",    // quality, v-sync and the like
      "Audio.",       // volumes and mutes
      "Language",     // the interface language
      "Preferences",  // the saved globals keys that are preferences
  };

  static constexpr bool IsPreference(std::string_view key) {
    for (std::string_view p : kPrefixes)
      if (p.ends_with('.') ? key.starts_with(p) : key == p) return true;
    return false;
  }
};

}  // namespace engine
