#pragma once
// The names of the arcade side scenes, and where a side scene goes back to when it ends.
#include <string>

namespace gorsan {

struct SideScenes {
  static constexpr const char* Hub = "CityHub";
  static constexpr const char* WaveShooter = "WaveShooter";
  static constexpr const char* SpriteScene = "SpriteScene";
  static constexpr const char* NimboLevel = "NimboPlatforms";
  static constexpr const char* TarlekLevel = "TarlekPlatforms";

  // The scene a side scene was entered from; the hub when it was started on its own.
  static inline std::string returnScene = Hub;
  // Leaves `from` for `scene` at the end of the frame, remembering where to come back.
  static void Enter(const std::string& scene, const std::string& from);
  static void Reset() { returnScene = Hub; }
};

}  // namespace gorsan
