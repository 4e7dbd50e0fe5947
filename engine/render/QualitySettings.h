#pragma once
// Named quality levels. Each sets what costs frame time: point lights per object, particle
// counts, draw distance, image effects, render scale and v-sync.
#include <string>
#include <vector>

namespace engine {

struct QualityLevel {
  std::string name;
  int pixelLightCount = 4;        // point lights used per draw
  float particleRaycastBudget = 1.0f;  // multiplier on particle emission
  float lodBias = 1.0f;           // multiplier on draw and culling distances
  bool imageEffectsAllowed = true;
  bool skyGradientDetail = true;  // sun disc and horizon glow
  float renderScale = 1.0f;       // off-screen target size for image effects
  int vSyncCount = 1;
  int antiAliasing = 0;
};

struct QualitySettings {
  // "Fastest", "Simple", "Fantastic", "WebGLFastest", "WebGLSimple", "WebGLFantastic".
  static const std::vector<std::string>& names();
  static int GetQualityLevel();
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  // False (level unchanged) for an unknown name.
  static bool SetQualityLevel(const std::string& name);
  static const QualityLevel& current();
  static const std::string& currentName() { return current().name; }
  static void Reset();  // "Fantastic"
};

}  // namespace engine
