#pragma once
// Directional (sun) and point lights. The brightest enabled directional light is the sun
// unless RenderSettings::sun names one.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
  GORSAN_CLONEABLE(Light)
 public:
  Light() = default;
  Light(const Light& o);
  ~Light() override;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool IsEnabledSelf() const override { return enabled_; }

  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1.0f;
  float range = 10.0f;          // point lights: no light beyond it
  float spotAngle = 30.0f;      // drawn as a point light
  LightShadows shadows = LightShadows::None;  // kept for game code; no shadow maps drawn
  float shadowStrength = 1.0f;
  float shadowBias = 0.05f;
  int cullingMask = -1;

  void OnEnable() override;
  void OnDisable() override;

  int registryIndex = -1;  // internal

 private:
  bool enabled_ = true;
};

}  // namespace engine
