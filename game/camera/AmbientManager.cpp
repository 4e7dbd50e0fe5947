/*
 * Applies a named style in a fixed order: ambient light, sky dome, sun, then fog. Each value is
 * copied into a static field as well as into the scene or the render settings. The helpers throw
 * when a key or a scene object is missing, and SetAmbientStyle catches that and logs it, so the
 * caller gets no failure result. Since nothing is rolled back, a style without its fog colour
 * leaves the new sky and sun beside the previous fog colour.
 */
#include "game/camera/AmbientManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/data/Data.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/Loader.h"
#include "game/data/GenericFunctionsScript.h"

namespace gorsan {

using namespace engine;

// Clamps before scaling, because a channel of 1.2 would otherwise become 306 and wrap to 50 in 8
// bits; here it gives 255. Halves round away from zero, so 0.5 becomes 128.
AmbientColor32 AmbientColor32::From(Color c) {
  auto q = [](float v) { return uint8_t(std::lround(Mathf::Clamp01(v) * 255.0f)); };
  return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

Color AmbientColor32::ToColor() const {
  constexpr float k = GenericFunctionsScript::COLORINTTOFLOAT;
  return {r * k, g * k, b * k, a * k};
}

namespace {
// A failed step: the message names the style and what was missing.
struct StyleError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws instead of returning a default, so callers can use the reference without a null test.
const DicEntry& Key(const DicDictionary& style, const char* key) {
  const DicEntry* e = style.Get(key);
  if (!e) throw StyleError(std::string("missing key \"") + key + "\"");
  return *e;
}

AmbientColor32 ColorKey(const DicDictionary& style, const char* key) {
  return AmbientColor32::From(GenericFunctionsScript::ColorFromList(Key(style, key).l()));
}

// Having no current world is reported in the same way as a missing object.
GameObject* SceneObject(const char* name) {
  World* world = World::Current();
  GameObject* go = world ? world->Find(name) : nullptr;
  if (!go) throw StyleError(std::string("no scene object \"") + name + "\"");
  return go;
}
}  // namespace

void AmbientManager::SetAmbientStyle(const std::string& style) {
  try {
    // Stored before the lookup, so after an unknown name this holds the requested style while
    // `ambientStyle` still holds the earlier one.
    ambientStyleString = style;
    DicDictionary* styles = Data::SharedDict("AmbientStyle");
    if (!styles) throw StyleError("no \"AmbientStyle\" entry in the shared data");
    const DicEntry* entry = styles->Get(style);
    if (!entry || !entry->Is(DicEntry::EntryType::DICT)) throw StyleError("no such style");
    ambientStyle = entry->dPtr();
    const DicDictionary& s = *ambientStyle;

    ambientColor = ColorKey(s, "ALC");
    RenderSettings::ambientLight = ambientColor.ToColor();

    const std::string& sky = Key(s, "SBT").s();
    // The style stores only the middle of the path: an SBT of "2" loads "World/Skybox2_Texture".
    skyboxTexture = Loader::LoadTexture("World/Skybox" + sky + "_Texture");
    auto* dome = SceneObject("Skybox_Prefab")->GetComponent<MeshRenderer>();
    if (!dome) throw StyleError("\"Skybox_Prefab\" has no mesh renderer");
    skyboxMaterial = dome->sharedMaterial();
    if (!skyboxMaterial) throw StyleError("\"Skybox_Prefab\" has no material");
    skyboxMaterial->mainTexture = skyboxTexture;

    Light* sun = SceneObject("SunLight")->GetComponent<Light>();
    if (!sun) throw StyleError("\"SunLight\" has no light");
    sunColor = ColorKey(s, "SLC");
    sun->color = sunColor.ToColor();
    sunIntensity = Key(s, "SLI").f();
    sun->intensity = sunIntensity;
    shadowStrength = Key(s, "HSS").f();
    sun->shadowStrength = shadowStrength;
    sun->shadowBias = 0.15f;

    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    fogColor = ColorKey(s, "FC");
    RenderSettings::fogColor = fogColor.ToColor();
    RenderSettings::fogStartDistance = Key(s, "FSD").f();
    RenderSettings::fogEndDistance = Key(s, "FED").f();
    fogDensity = Key(s, "FD").f();
    RenderSettings::fogDensity = fogDensity;
    // The camera's global-fog effect reads the values; the built-in fog stays off.
    RenderSettings::fog = false;
  } catch (const std::exception& e) {
    Debug::LogError("[AmbientManager] SetAmbientStyle(" + style + "): " + e.what());
  }
}

// Restores only these static fields; the render settings, the sun light and the dome's material
// keep what the last style gave them.
void AmbientManager::Reset() {
  sunColor = {255, 249, 218, 255};
  sunIntensity = 0.55f;
  shadowStrength = 0.5f;
  ambientColor = {40, 55, 55, 255};
  fogColor = {177, 170, 156, 255};
  fogDensity = 0.0025f;
  skyboxMaterial.reset();
  skyboxTexture.reset();
  ambientStyleString.clear();
  ambientStyle = DicDictionary::Make();
}

}  // namespace gorsan
