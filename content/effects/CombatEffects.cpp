/*
 * Fills object roots with particle systems, lights and trails, and registers each builder under a
 * resource path. One-shot effects start from Burst, which makes a child with common settings that
 * the caller then tunes; smoke trails and building dust loop instead. All the particle systems
 * draw with one of two cached materials, and both materials use the same generated puff texture.
 * Flash pairs a dark point light with a LightFlash, which drives its intensity over time.
 */
#include "content/effects/CombatEffects.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Resources.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector3;

namespace {

// A round puff fading to its rim, a little lumpy so smoke does not look like discs.
engine::TexturePtr PuffTexture() {
  // Drawn on the first call and kept for the rest of the run, so every effect material shares one
  // texture.
  static engine::TexturePtr texture;
  if (texture) return texture;
  constexpr int n = 32;
  texture = std::make_shared<engine::Texture>(n, n, "EffectPuff");
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Maps pixels to about -0.97..+0.97 around the middle of the image, which lies between
      // pixels 15 and 16.
      const float dx = (float(x) - 15.5f) / 16.0f, dy = (float(y) - 15.5f) / 16.0f;
      const float lump = 0.08f * std::sin(float(x) * 0.9f) * std::cos(float(y) * 0.7f);
      // The clamp matters because the next line squares the value. A corner lies about 1.37 from
      // the centre, giving roughly -0.37 before the lump; squared without the clamp, that would
      // leave a faint visible corner instead of a clear one.
      const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy) + lump, 0.0f, 1.0f);
      // Squaring softens the rim: halfway out, an alpha of 0.5 becomes 0.25. The colour stays
      // white so that the particle colours decide the tint.
      texture->SetPixel(x, y, Color(1, 1, 1, a * a));
    }
  texture->MarkChanged();
  return texture;
}

// Soft additive dots for fire and sparks; alpha-blended puffs for smoke and blood.
engine::MaterialPtr EffectMaterial(bool additive) {
  // One instance of each for all effects, so a change made to a returned material shows in every
  // effect that uses it.
  static engine::MaterialPtr glow, puff;
  // A reference to the static slot, so the assignment below fills the cache and not a local copy.
  engine::MaterialPtr& m = additive ? glow : puff;
  if (!m) {
    m = engine::Material::Create(additive ? "EffectGlow" : "EffectPuff", Color::White(), PuffTexture());
    m->blendMode = additive ? engine::BlendMode::Additive : engine::BlendMode::Transparent;
    m->lit = false;
    // Particles overlap and are see-through; writing depth would let a near puff cut holes in
    // those drawn behind it later.
    m->depthWrite = false;
    m->doubleSided = true;
  }
  return m;
}

}  // namespace

engine::MaterialPtr EffectGlowMaterial() { return EffectMaterial(true); }

namespace {

// Makes a child that emits `count` particles at once and then nothing more. Each layer gets its
// own child, so one effect can combine several systems. Callers overwrite fields on the returned
// system afterwards, so what is set here serves as defaults.
ParticleSystem* Burst(GameObject* parent, const char* name, int count, bool additive) {
  auto* go = GameObject::Create(name, parent);
  go->transform()->SetParent(parent->transform(), false);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->loop = false;
  ps->duration = 1.0f;
  // With no steady rate, the burst below is the sole source of particles.
  ps->rateOverTime = 0.0f;
  ps->bursts = {{0.0f, count}};
  ps->shape = engine::ParticleShape::Sphere;
  ps->shapeRadius = 0.3f;
  ps->colorOverLifetime = true;
  ps->material = EffectMaterial(additive);
  return ps;
}

// Light and LightFlash must sit on the same object, because LightFlash looks for the light on its
// own. The light starts at zero and stays dark until the first Update; the fade time is left at
// LightFlash's default.
void Flash(GameObject* root, Color color, float peak, float range) {
  auto* light = root->AddComponent<engine::Light>();
  light->type = engine::LightType::Point;
  light->color = color;
  light->range = range;
  light->intensity = 0.0f;
  auto* flash = root->AddComponent<LightFlash>();
  flash->peak = peak;
}

}  // namespace

engine::MaterialPtr EffectParticleMaterial(bool additive) { return EffectMaterial(additive); }

// Starting again from zero lets an object that is switched off and on flash once more.
void LightFlash::OnEnable() { age_ = 0.0f; }

void LightFlash::Update() {
  auto* light = gameObject()->GetComponent<engine::Light>();
  if (!light) return;
  age_ += engine::Time::deltaTime;
  // A duration of zero or less counts as already finished, which avoids the division and leaves
  // the light dark.
  const float t = duration > 0.0f ? age_ / duration : 1.0f;
  // Falls off with the square of the time left: with peak 5 and duration 0.35, the light is at
  // 1.25 after 0.175 s. The test for the end is needed because the square would grow again once t
  // passes 1.
  light->intensity = t >= 1.0f ? 0.0f : peak * (1.0f - t) * (1.0f - t);
}

// Layers fire, smoke, sparks and debris, plus a flash. `size` multiplies the particle counts and
// speeds, but not the lifetimes, nor the particle sizes of sparks and debris, so a bigger blast
// throws more and farther without lasting longer. Counts are cut to whole numbers: size 1.6 gives
// 64 fire, 38 smoke, 48 spark and 22 debris particles.
void BuildExplosionEffect(GameObject* root, float size) {
  ParticleSystem* fire = Burst(root, "Fire", int(40 * size), true);
  fire->startLifetime = {0.35f, 0.8f};
  fire->startSpeed = {2.0f * size, 9.0f * size};
  fire->startSize = {0.9f * size, 2.0f * size};
  fire->drag = 0.6f;
  fire->startColor = Color(1.0f, 0.85f, 0.35f, 1.0f);
  fire->startColor2 = Color(1.0f, 0.45f, 0.1f, 1.0f);
  fire->colorOverLifetimeStart = Color(1.0f, 0.9f, 0.5f, 1.0f);
  fire->colorOverLifetimeEnd = Color(0.6f, 0.1f, 0.0f, 0.0f);
  fire->sizeOverLifetimeEnd = 1.6f;

  ParticleSystem* smoke = Burst(root, "Smoke", int(24 * size), false);
  smoke->bursts = {{0.12f, int(24 * size)}};  // the fireball shows first, then the smoke rolls in
  smoke->startLifetime = {1.2f, 2.4f};
  smoke->startSpeed = {1.0f * size, 4.0f * size};
  smoke->startSize = {1.0f * size, 2.2f * size};
  // Negative gravity makes the smoke drift upwards, while sparks and debris below use positive
  // values and fall.
  smoke->gravityModifier = -0.08f;
  smoke->drag = 0.5f;
  smoke->startColor = Color(0.42f, 0.4f, 0.38f, 0.7f);
  smoke->startColor2 = Color(0.6f, 0.58f, 0.55f, 0.6f);
  smoke->colorOverLifetimeStart = Color(0.55f, 0.52f, 0.5f, 0.65f);
  smoke->colorOverLifetimeEnd = Color(0.7f, 0.7f, 0.7f, 0.0f);
  smoke->sizeOverLifetimeEnd = 2.0f;

  ParticleSystem* sparks = Burst(root, "Sparks", int(30 * size), true);
  sparks->startLifetime = {0.4f, 1.1f};
  sparks->startSpeed = {8.0f * size, 18.0f * size};
  sparks->startSize = {0.12f, 0.25f};
  sparks->gravityModifier = 1.2f;
  sparks->startColor = Color(1.0f, 0.9f, 0.5f, 1.0f);
  sparks->colorOverLifetimeEnd = Color(1.0f, 0.4f, 0.1f, 0.0f);

  ParticleSystem* debris = Burst(root, "Debris", int(14 * size), false);
  debris->startLifetime = {0.8f, 1.6f};
  debris->startSpeed = {5.0f * size, 12.0f * size};
  debris->startSize = {0.15f, 0.35f};
  debris->gravityModifier = 2.0f;
  debris->startColor = Color(0.12f, 0.1f, 0.08f, 1.0f);
  debris->colorOverLifetimeEnd = Color(0.12f, 0.1f, 0.08f, 0.0f);

  // Brightness and reach follow the size too: 1.6 gives a peak of 8 and a range of about 22.4.
  Flash(root, Color(1.0f, 0.6f, 0.25f, 1.0f), 5.0f * size, 14.0f * size);
}

// Heavy drops that fall, with a slower, larger and fainter mist around them. `amount` sets the
// number of drops directly and the mist follows from it.
void BuildBloodEffect(GameObject* root, int amount) {
  ParticleSystem* blood = Burst(root, "Blood", amount, false);
  blood->startLifetime = {0.3f, 0.7f};
  blood->startSpeed = {1.5f, 5.0f};
  blood->startSize = {0.08f, 0.22f};
  blood->gravityModifier = 1.5f;
  blood->startColor = Color(0.55f, 0.02f, 0.02f, 1.0f);
  blood->startColor2 = Color(0.8f, 0.05f, 0.05f, 1.0f);
  blood->colorOverLifetimeStart = Color(0.7f, 0.03f, 0.03f, 1.0f);
  blood->colorOverLifetimeEnd = Color(0.4f, 0.0f, 0.0f, 0.0f);

  // A third as many puffs as drops, rounded down, plus one so that small amounts still show some
  // mist: 18 drops give 7 puffs, 8 give 3.
  ParticleSystem* mist = Burst(root, "Mist", amount / 3 + 1, false);
  mist->startLifetime = {0.3f, 0.5f};
  mist->startSpeed = {0.3f, 1.0f};
  mist->startSize = {0.3f, 0.6f};
  mist->startColor = Color(0.6f, 0.05f, 0.05f, 0.5f);
  mist->colorOverLifetimeEnd = Color(0.6f, 0.05f, 0.05f, 0.0f);
  mist->sizeOverLifetimeEnd = 2.0f;
}

// A small hit: a dozen short-lived sparks and a little slow dust. It adds no light, unlike the
// sparks effect below.
void BuildRicochetEffect(GameObject* root) {
  ParticleSystem* sparks = Burst(root, "Sparks", 12, true);
  sparks->startLifetime = {0.15f, 0.4f};
  sparks->startSpeed = {4.0f, 10.0f};
  sparks->startSize = {0.05f, 0.12f};
  sparks->gravityModifier = 1.0f;
  sparks->startColor = Color(1.0f, 0.85f, 0.45f, 1.0f);
  sparks->colorOverLifetimeEnd = Color(1.0f, 0.5f, 0.2f, 0.0f);

  ParticleSystem* dust = Burst(root, "Dust", 6, false);
  dust->startLifetime = {0.4f, 0.8f};
  dust->startSpeed = {0.5f, 1.5f};
  dust->startSize = {0.2f, 0.45f};
  dust->startColor = Color(0.6f, 0.58f, 0.52f, 0.6f);
  dust->colorOverLifetimeEnd = Color(0.6f, 0.58f, 0.52f, 0.0f);
  dust->sizeOverLifetimeEnd = 2.0f;
}

// More, faster and longer-lived sparks than a ricochet, with a flash. Both "Sparks" and
// "VehicleCollision" are registered with it, so tuning it changes both.
void BuildSparksEffect(GameObject* root) {
  ParticleSystem* sparks = Burst(root, "Sparks", 28, true);
  sparks->startLifetime = {0.25f, 0.7f};
  sparks->startSpeed = {5.0f, 14.0f};
  sparks->startSize = {0.06f, 0.15f};
  sparks->gravityModifier = 1.4f;
  sparks->startColor = Color(1.0f, 0.95f, 0.7f, 1.0f);
  sparks->startColor2 = Color(1.0f, 0.6f, 0.2f, 1.0f);
  sparks->colorOverLifetimeEnd = Color(1.0f, 0.4f, 0.1f, 0.0f);
  Flash(root, Color(1.0f, 0.85f, 0.5f, 1.0f), 2.0f, 5.0f);
}

// Unlike the bursts this emits for as long as it runs, from a system on the root itself. `thick`
// raises the rate, lifetime and size together: about 70 × 1.4 = 98 puffs alive at a time against
// about 45 × 0.95 = 43 for the thin one.
void BuildSmokeTrailEffect(GameObject* root, bool thick) {
  auto* ps = root->AddComponent<ParticleSystem>();
  ps->loop = true;
  ps->rateOverTime = thick ? 70.0f : 45.0f;
  ps->startLifetime = {thick ? 1.0f : 0.7f, thick ? 1.8f : 1.2f};
  ps->startSpeed = {0.2f, 0.8f};
  ps->startSize = {thick ? 0.35f : 0.25f, thick ? 0.6f : 0.4f};
  ps->shape = engine::ParticleShape::Sphere;
  ps->shapeRadius = 0.08f;
  // Puffs stay where they were emitted while the root flies on; in the root's own space they would
  // travel along with it and leave no trail.
  ps->simulationSpace = engine::ParticleSimulationSpace::World;
  ps->startColor = Color(0.85f, 0.85f, 0.85f, 0.75f);
  ps->startColor2 = Color(0.6f, 0.6f, 0.6f, 0.6f);
  ps->colorOverLifetime = true;
  ps->colorOverLifetimeStart = Color(0.9f, 0.9f, 0.9f, 0.7f);
  ps->colorOverLifetimeEnd = Color(0.5f, 0.5f, 0.5f, 0.0f);
  ps->sizeOverLifetimeEnd = 3.0f;
  ps->gravityModifier = -0.03f;
  ps->material = EffectMaterial(false);

  // The flame needs a child of its own because the root already carries the smoke system. Its
  // particles live at most 0.12 s, so the flame stays close to the root.
  auto* flame = GameObject::Create("Flame", root);
  flame->transform()->SetParent(root->transform(), false);
  auto* fire = flame->AddComponent<ParticleSystem>();
  fire->loop = true;
  fire->rateOverTime = 60.0f;
  fire->startLifetime = {0.05f, 0.12f};
  fire->startSpeed = {0.0f, 0.5f};
  fire->startSize = {0.25f, 0.4f};
  fire->shape = engine::ParticleShape::Point;
  fire->startColor = Color(1.0f, 0.75f, 0.3f, 1.0f);
  fire->colorOverLifetime = true;
  fire->colorOverLifetimeEnd = Color(1.0f, 0.3f, 0.0f, 0.0f);
  fire->material = EffectMaterial(true);

  // A ribbon that fills the gaps between puffs; it narrows to nothing and fades out at its old
  // end, so it has no visible cut.
  auto* trail = root->AddComponent<engine::TrailRenderer>();
  trail->time = thick ? 0.5f : 0.35f;
  trail->startWidth = thick ? 0.3f : 0.2f;
  trail->endWidth = 0.0f;
  trail->startColor = Color(0.95f, 0.95f, 0.95f, 0.6f);
  trail->endColor = Color(0.7f, 0.7f, 0.7f, 0.0f);
  trail->set_sharedMaterial(EffectMaterial(false));
}
namespace {
// One grey cloud of a collapse, looping until it is switched off.
ParticleSystem* DustCloud(GameObject* root, const char* name) {
  auto* go = GameObject::Create(name, root);
  go->transform()->SetParent(root->transform(), false);
  // Half a unit up, so that a unit box centred here runs from 0 to 1 above the root and still
  // stands on the ground when the root is scaled.
  go->transform()->set_localPosition({0.0f, 0.5f, 0.0f});
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->loop = true;
  // Clouds already in the air do not move if the root is moved.
  ps->simulationSpace = engine::ParticleSimulationSpace::World;
  ps->colorOverLifetime = true;
  ps->startColor = Color(0.55f, 0.52f, 0.47f, 0.85f);
  ps->startColor2 = Color(0.42f, 0.4f, 0.37f, 0.8f);
  ps->colorOverLifetimeStart = Color(0.6f, 0.57f, 0.52f, 0.8f);
  ps->colorOverLifetimeEnd = Color(0.7f, 0.68f, 0.64f, 0.0f);
  ps->sizeOverLifetimeEnd = 2.5f;
  ps->material = EffectMaterial(false);
  return ps;
}
}  // namespace

// The dust of a collapsing building: a flat box under its footprint (scaled to it by whoever
// places it) that keeps rolling thick grey clouds up the walls until it is switched off, and
// clouds pushed out from the foot on every side, so the collapse reads from any street.
void BuildBuildingDustEffect(GameObject* root) {
  ParticleSystem* ps = DustCloud(root, "Dust");
  ps->shape = engine::ParticleShape::Box;
  ps->shapeBoxSize = {1.0f, 1.0f, 1.0f};
  // With lifetimes of 2 to 3.5 s this keeps roughly 250 large puffs in the air, and the billow
  // below adds about 200, so these two rates dominate the cost of the effect.
  ps->rateOverTime = 90.0f;
  ps->startLifetime = {2.0f, 3.5f};
  ps->startSpeed = {0.5f, 2.0f};
  ps->startSize = {3.0f, 6.0f};
  ps->gravityModifier = -0.12f;
  ps->drag = 0.4f;

  // A sphere in the footprint's scale: it reaches the edge of the box, and throws outwards.
  ParticleSystem* out = DustCloud(root, "DustBillow");
  out->shape = engine::ParticleShape::Sphere;
  out->shapeRadius = 0.5f;
  out->rateOverTime = 80.0f;
  out->startLifetime = {2.0f, 3.0f};
  out->startSpeed = {2.0f, 5.0f};
  out->startSize = {2.5f, 5.0f};
  out->gravityModifier = -0.15f;
  out->drag = 0.8f;
}

void RegisterCombatEffects() {
  using engine::Resources;
  // Turns a short name into the full path: "Ricochet" becomes "Prefabs/Effects/Ricochet_Prefab".
  // Lookups have to use that exact text.
  auto reg = [](const std::string& name, Resources::TemplateBuilder b) {
    Resources::RegisterTemplate("Prefabs/Effects/" + name + "_Prefab", std::move(b));
  };
  // The three explosions are one builder at different sizes, so a change to its layers reaches all
  // of them.
  reg("ExplosionSmall", [](GameObject* r) { BuildExplosionEffect(r, 1.0f); });
  reg("ExplosionDefault", [](GameObject* r) { BuildExplosionEffect(r, 1.6f); });
  reg("ExplosionDeluxe", [](GameObject* r) { BuildExplosionEffect(r, 2.4f); });
  reg("BloodSplats", [](GameObject* r) { BuildBloodEffect(r, 18); });
  reg("BloodSplatsLarge", [](GameObject* r) { BuildBloodEffect(r, 40); });
  reg("BloodSplatsLQ", [](GameObject* r) { BuildBloodEffect(r, 8); });
  reg("Ricochet", [](GameObject* r) { BuildRicochetEffect(r); });
  reg("Sparks", [](GameObject* r) { BuildSparksEffect(r); });
  reg("VehicleCollision", [](GameObject* r) { BuildSparksEffect(r); });
  reg("MissileTrail", [](GameObject* r) { BuildSmokeTrailEffect(r, false); });
  reg("RocketTrail", [](GameObject* r) { BuildSmokeTrailEffect(r, true); });
  reg("MammothTankGrenadeTrail", [](GameObject* r) { BuildSmokeTrailEffect(r, false); });
  reg("BuildingDestructionEmitter", BuildBuildingDustEffect);
}

}  // namespace content
