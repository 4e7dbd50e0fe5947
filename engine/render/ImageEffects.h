#pragma once
// Full-screen effects on a camera, switched on and off as a group (SetEnabled); each can
// also be tuned or left out on its own.
#include "engine/math/Math.h"

namespace engine {

struct BloomSettings {
  bool enabled = true;
  float threshold = 0.75f;  // brightness where glow starts
  float intensity = 0.8f;
};

struct ColorGradingSettings {
  bool enabled = true;
  float exposure = 1.0f;
  float contrast = 1.08f;
  float saturation = 1.12f;
  Color tint = Color::White();
  float vignette = 0.25f;   // darkening towards the corners, 0..1
};

struct ImageEffects {
  bool enabled = false;          // the group switch
  BloomSettings bloom;
  ColorGradingSettings colorGrading;
  // Distance fog from RenderSettings applied as an effect even while the built-in fog is off.
  bool globalFog = true;
  bool ambientOcclusion = false; // kept for game code; not drawn
  void SetEnabled(bool on) { enabled = on; }
};

}  // namespace engine
