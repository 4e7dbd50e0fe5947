#pragma once
// The visual quality setting (engine quality level, image effects, culling distances) and
// full-screen mode.
#include <functional>
#include <string>

namespace gorsan {

class Options {
 public:
  static void SetVisuals();
  static void ToggleFullScreen();

  // The camera's share of a quality change (image effects on or off, culling distances by
  // quality name). The camera manager installs these; unset, only the engine level changes.
  static inline std::function<void(bool)> setPostProcessingEffects;
  static inline std::function<void(const std::string&)> setCullingDistances;
};

}  // namespace gorsan
