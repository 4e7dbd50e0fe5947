#pragma once
#include "engine/render/Material.h"
// The looks of combat effects, built from particles, light flashes and trails. Each builder fills
// an object template root.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace content {

// size 1: a grenade; 1.6: a rocket; 2.4: a vehicle or a big shell.
void BuildExplosionEffect(engine::GameObject* root, float size);
void BuildBloodEffect(engine::GameObject* root, int amount);
void BuildRicochetEffect(engine::GameObject* root);
void BuildSparksEffect(engine::GameObject* root);
// Smoke behind rockets and missiles; `thick` for the launcher's rocket.
void BuildSmokeTrailEffect(engine::GameObject* root, bool thick);

// A point light that flares up when its object is switched on and fades out.
class LightFlash final : public engine::Behaviour {
  GORSAN_CLONEABLE(LightFlash)
 public:
  LightFlash() = default;
  float peak = 6.0f;
  float duration = 0.35f;
  void OnEnable() override;
  void Update() override;

 private:
  float age_ = 0.0f;
};

// The shared particle materials: soft additive glow, or alpha-blended puffs.
engine::MaterialPtr EffectParticleMaterial(bool additive);

// Registers every "Prefabs/Effects/..._Prefab" template of combat.
// Soft round additive dots: fire, sparks, flames.
engine::MaterialPtr EffectGlowMaterial();

void RegisterCombatEffects();

}  // namespace content
