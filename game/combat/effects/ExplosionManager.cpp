/*
 * Spawns explosion effects and shakes the camera according to its distance from them. Initialize
 * sets up the pools, and AddExplosion then goes from the data entry to an effect body, its
 * clean-up component, its sound, the shake and finally the shared holder. The holder is looked up
 * again on demand, so AddExplosion also works after Reset.
 */
#include "game/combat/effects/ExplosionManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/combat/CameraShake.h"
#include "game/combat/effects/EffectComponents.h"
#include "game/combat/effects/EffectPlacement.h"
#include "game/combat/effects/EffectRecords.h"
#include "game/services/PoolManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GenericFunctionsScript.h"

namespace gorsan {

using namespace engine;

namespace {

void KeepLights(PoolData* pool) {
  if (!pool) return;
  pool->ignoreComponents.push_back("Light");
  pool->ignoreComponents.push_back("LightFlash");
}

}  // namespace

void ExplosionManager::Initialize() {
  explosionHolder = FindOrCreateEffectsHolder();
  KeepLights(PoolManager::CreatePool("Effects/", "ExplosionSmall", 15));
  KeepLights(PoolManager::CreatePool("Effects/", "ExplosionDefault", 20));
  // Mobile gets no deluxe pool, because AddExplosion swaps that prefab for the default one there.
  if (!GameData::mobile) KeepLights(PoolManager::CreatePool("Effects/", "ExplosionDeluxe", 30));
}

float ExplosionManager::ShakeAtDistance(float aDistance, float aRange, float aShake) {
  // A range of 0 (or less) would divide by zero: such an explosion shakes nothing.
  if (!(aRange > 0.0f)) return 0.0f;
  // Range 20 and shake 2 give 1.5 at distance 5, and 0 from distance 20 on. A negative distance
  // counts as 0.
  return (1.0f - std::min(1.0f, std::max(0.0f, aDistance) / aRange)) * aShake;
}

GameObject* ExplosionManager::AddExplosion(const std::string& anExplosion, Vector3 aPosition, bool aDelete) {
  ++explosionCounter;
  ExplosionData data;
  // A failed lookup does not return here; a record whose prefab is "None" ends the call further
  // down.
  if (!GenericFunctionsScript::ParseEntryToClass(Data::SharedDict("Explosions"), anExplosion, data) && anExplosion != "None") {
    Debug::LogWarning("[ExplosionManager] No entry \"" + anExplosion + "\" under \"Explosions\"");
  }
  // Must come before both uses of the prefab name below, so that the effect is taken from and
  // returned to the same pool.
  if (GameData::mobile && data.prefab == "ExplosionDeluxe") data.prefab = "ExplosionDefault";
  if (data.prefab == "None") return nullptr;

  GameObject* effect = TakeEffect(data.prefab);
  if (!effect) return nullptr;
  effect->transform()->set_position(aPosition);
  // With aDelete false no clean-up component is added, and ending the effect is left to the
  // caller.
  if (aDelete) effect->AddComponent<DestroyOnParticlesDone>()->Initialize(data.prefab);
  PlayEffectSound(data.sound, effect);

  if (data.shake > 0.0f) {
    Vector3 eye;
    if (CombatCamera::ActiveCameraPosition(eye))
      CombatCamera::SetShakeIntensity(ShakeAtDistance(Vec3::Distance(eye, aPosition), data.range, data.shake));
  }
  if (!explosionHolder) explosionHolder = FindOrCreateEffectsHolder();
  // Passing true keeps the world position set above, wherever the holder stands.
  effect->transform()->SetParent(explosionHolder->transform(), true);
  return effect;
}

void ExplosionManager::Reset() {
  explosionCounter = 0;
  explosionHolder.reset();
}

}  // namespace gorsan
