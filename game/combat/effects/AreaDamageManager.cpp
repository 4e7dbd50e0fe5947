/*
 * Builds damage areas from named data sets and delivers their touches to whatever can take damage.
 * AddAreaDamage parses the set, derives the running values and hands them to an AreaDamage
 * component on a new object under the shared holder. That component calls back into AreaDamage
 * here for each object it reaches, and the object's layer decides which receiver gets the hit.
 */
#include "game/combat/effects/AreaDamageManager.h"

#include "engine/core/Log.h"
#include "game/data/GenericFunctionsScript.h"
#include "engine/core/World.h"
#include "game/characters/Character.h"
#include "game/combat/DamageReceiver.h"
#include "game/combat/effects/AreaDamage.h"
#include "game/combat/effects/EffectPlacement.h"
#include "game/data/Data.h"
#include "game/data/GenericFunctionsScript.h"

namespace gorsan {

using namespace engine;

void AreaDamageManager::Initialize() { areaDamageHolder = FindOrCreateEffectsHolder(); }

GameObject* AreaDamageManager::AddAreaDamage(const std::string& aSet, Vector3 aPosition, GameObject* aSender) {
  ++areaDamageCounter;
  AreaDamageData data;
  // A failed parse ends the call before an object is created; the name "None" does so without a
  // warning.
  if (!GenericFunctionsScript::ParseEntryToClass(Data::SharedDict("AreaDamage"), aSet, data)) {
    if (aSet != "None") Debug::LogWarning("[AreaDamageManager] No entry \"" + aSet + "\" under \"AreaDamage\"");
    return nullptr;
  }
  // These overwrite values the entry may have set itself, since the record exposes them as fields.
  // Start 3 and end 15 give a first radius of 3 and a size of 12, the distance still to grow.
  data.position = aPosition;
  data.sourceDamage = data.damage;
  data.radius = data.start;
  data.size = data.end - data.start;
  data.sourceLifeTime = data.lifeTime;

  GameObject* area = World::Current()->CreateObject("AreaDamage" + std::to_string(areaDamageCounter));
  // The gorsan:: prefix is needed because inside this class the plain name AreaDamage means the
  // static method.
  area->AddComponent<gorsan::AreaDamage>()->Initialize(data, aSender);
  if (!areaDamageHolder) areaDamageHolder = FindOrCreateEffectsHolder();
  area->transform()->SetParent(areaDamageHolder->transform(), true);
  return area;
}

// Characters and destructibles must carry their receiver on the hit object itself, whereas a
// vehicle is searched for up the parent chain. Objects on other layers take no damage.
void AreaDamageManager::AreaDamage(const ProjectileData& aProjectileData, const HitData& aHitData) {
  GameObject* hit = aHitData.gameObject.get();
  if (!hit) return;
  const std::string& layer = Layers::LayerToName(hit->layer);
  if (layer == "Gorsan" || layer == "Enemies") {
    if (Character* character = hit->GetComponent<Character>()) character->Damage(aProjectileData, aHitData);
  } else if (layer == "Buildings" || layer == "Destructibles") {
    DamageReceiver* prop = hit->GetComponent<DamageReceiver>();
    if (prop && prop->ReceiverKind() == DamageReceiver::Kind::Destructible) prop->Damage(aProjectileData, aHitData);
  } else if (layer == "Vehicles") {
    // A vehicle's own blast never hurts it: the climb stops at the sender.
    const GameObject* sender = aProjectileData.sender.get();
    for (Transform* t = hit->transform(); t; t = t->parent()) {
      GameObject* go = t->gameObject();
      // The sender is compared before its receiver is looked up; the other way round, the sending
      // vehicle would be damaged first.
      if (sender && go == sender) return;
      DamageReceiver* vehicle = go->GetComponent<DamageReceiver>();
      if (vehicle && vehicle->ReceiverKind() == DamageReceiver::Kind::Vehicle) {
        vehicle->Damage(aProjectileData, aHitData);
        return;
      }
    }
  }
}

void AreaDamageManager::Reset() {
  areaDamageCounter = 0;
  areaDamageHolder.reset();
  areaDamageDebug = false;
}

}  // namespace gorsan
