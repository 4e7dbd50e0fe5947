/*
 * Puts each scene-wide look setting back to the value its declaration in the header starts with.
 * The defaults are written in both places and must change together.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

void RenderSettings::Reset() {
  ambientLight = {0.2f, 0.22f, 0.25f, 1.0f};
  ambientIntensity = 1.0f;
  fog = false;
  fogMode = FogMode::ExponentialSquared;
  fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
  fogDensity = 0.01f;
  fogStartDistance = 0.0f;
  fogEndDistance = 300.0f;
  skybox.reset();
  skyTopColor = {0.25f, 0.45f, 0.80f, 1.0f};
  skyHorizonColor = {0.75f, 0.82f, 0.90f, 1.0f};
  skyGroundColor = {0.35f, 0.33f, 0.30f, 1.0f};
  skySun = true;
  sun.reset();
}

}  // namespace engine
