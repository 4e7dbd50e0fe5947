#pragma once
// Scene-wide look: ambient light, fog and sky. Process state; Reset() restores the defaults.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

class Light;

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
  static inline Color ambientLight{0.2f, 0.22f, 0.25f, 1.0f};
  static inline float ambientIntensity = 1.0f;

  static inline bool fog = false;
  static inline FogMode fogMode = FogMode::ExponentialSquared;
  static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  static inline float fogDensity = 0.01f;
  static inline float fogStartDistance = 0.0f;
  static inline float fogEndDistance = 300.0f;

  // The sky behind cameras that clear to Skybox: a vertical gradient, or skybox's main
  // texture (an equirectangular panorama) when the material has one.
  static inline MaterialPtr skybox;
  static inline Color skyTopColor{0.25f, 0.45f, 0.80f, 1.0f};
  static inline Color skyHorizonColor{0.75f, 0.82f, 0.90f, 1.0f};
  static inline Color skyGroundColor{0.35f, 0.33f, 0.30f, 1.0f};
  static inline bool skySun = true;  // a bright disc towards the sun

  // Null (also once that light is destroyed): the brightest directional light.
  static inline Ref<Light> sun;

  static void Reset();
};

}  // namespace engine
