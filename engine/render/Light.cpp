/*
 * Keeps a light in the registry's list of lights from OnEnable to OnDisable; a copy takes the
 * settings but not the registry index, because it is not listed yet.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

Light::Light(const Light& o)
    : Component(o), type(o.type), color(o.color), intensity(o.intensity), range(o.range),
      spotAngle(o.spotAngle), shadows(o.shadows), shadowStrength(o.shadowStrength),
      shadowBias(o.shadowBias), cullingMask(o.cullingMask), enabled_(o.enabled_) {}

// Without this a destroyed light would leave its pointer in the list.
Light::~Light() { OnDisable(); }

void Light::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  EnabledChanged();
}

void Light::OnEnable() { RenderRegistry::Add(RenderRegistry::lights, this, registryIndex); }
void Light::OnDisable() { RenderRegistry::Remove(RenderRegistry::lights, this, registryIndex); }

}  // namespace engine
