/*
 * Places hit effects at the point of contact and, separately, throws bodies back. AddImpact
 * follows the same path as an explosion but without a camera shake, and uses just the position
 * from the hit data. ImpactForce touches none of the shared state and can be called on its own.
 */
#include "game/combat/effects/ImpactManager.h"

#include "engine/core/Log.h"
#include "game/data/GenericFunctionsScript.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/effects/EffectComponents.h"
#include "game/combat/effects/EffectPlacement.h"
#include "game/combat/effects/EffectRecords.h"
#include "game/services/PoolManager.h"
#include "game/data/Data.h"
#include "game/data/GenericFunctionsScript.h"

namespace gorsan {

using namespace engine;

void ImpactManager::Initialize() {
  impactHolder = FindOrCreateEffectsHolder();
  for (auto [name, amount] : {std::pair{"Ricochet", 15}, std::pair{"BloodSplatsLQ", 10}, std::pair{"VehicleCollision", 3}})
    if (PoolData* pool = PoolManager::CreatePool("Effects/", name, amount)) {
      pool->ignoreComponents.push_back("Light");
      pool->ignoreComponents.push_back("LightFlash");
    }
}

GameObject* ImpactManager::AddImpact(const std::string& anImpact, const HitData& aHitData, bool aDelete) {
  ++impactCounter;
  ImpactData data;
  if (!GenericFunctionsScript::ParseEntryToClass(Data::SharedDict("Impacts"), anImpact, data) && anImpact != "None") {
    Debug::LogWarning("[ImpactManager] No entry \"" + anImpact + "\" under \"Impacts\"");
  }
  // Reached for the deliberate "None" as well as for an entry without a prefab; both yield no
  // effect.
  if (data.prefab == "None") return nullptr;
  GameObject* effect = TakeEffect(data.prefab);
  if (!effect) return nullptr;
  effect->transform()->set_position(aHitData.position);
  if (aDelete) effect->AddComponent<DestroyOnParticlesDone>()->Initialize(data.prefab);
  PlayEffectSound(data.sound, effect);
  if (!impactHolder) impactHolder = FindOrCreateEffectsHolder();
  effect->transform()->SetParent(impactHolder->transform(), true);
  return effect;
}

void ImpactManager::ImpactForce(Rigidbody* aRigidBody, Vector3 aDirection, float aStrength) {
  if (!aRigidBody) return;
  // Heavier bodies get more lift: mass 10 gives an upward part between 4.7 and 11.7, which
  // outweighs a direction of length 1.
  const float lift = Random::Range(0.3f, 1.0f) * aRigidBody->mass() + 1.7f;
  // The direction is not normalized here, so its length scales the push and the spin. Strength 5
  // multiplies the whole sum by 400.
  aRigidBody->AddForce((aDirection + Vec3::up * lift) * (aStrength * 80.0f));
  const float angle = float(Random::Range(-20, 21) + 90);
  // Unlike the force, the spin depends on neither strength nor mass.
  aRigidBody->AddTorque((Quat::AngleAxis(angle, Vec3::up) * aDirection) * 1000.0f);
}

void ImpactManager::Reset() {
  impactCounter = 0;
  impactHolder.reset();
}

}  // namespace gorsan
