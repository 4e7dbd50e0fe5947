#include "game/combat/ProjectileManager.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "game/data/GenericFunctionsScript.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/characters/Character.h"
#include "game/combat/DamageReceiver.h"
#include "game/combat/effects/ImpactManager.h"
#include "game/combat/projectiles/ApacheRocket.h"
#include "game/combat/projectiles/Ballistic.h"
#include "game/combat/projectiles/DefaultBullet.h"
#include "game/combat/projectiles/Grenade.h"
#include "game/combat/projectiles/Missile.h"
#include "game/combat/projectiles/Rocket.h"
#include "game/services/PoolManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/Loader.h"

namespace gorsan {

using namespace engine;

namespace {

// Pools keep these on a returned body: they are part of the look, not of one flight.
void KeepLooks(PoolData* pool) {
  if (!pool) return;
  for (const char* kind : {"TrailRenderer", "Light", "LineRenderer", "SphereCollider", "BoxCollider", "CapsuleCollider"})
    pool->ignoreComponents.push_back(kind);
}

GameObject* Holder() {
  if (!ProjectileManager::projectileHolder) {
    GameObject* holder = GameObject::Find("Projectiles");
    if (!holder) holder = World::Current()->CreateObject("Projectiles");
    ProjectileManager::projectileHolder = holder;
  }
  return ProjectileManager::projectileHolder.get();
}

template <class T>
T* Attach(GameObject* body, const ProjectileData& data) {
  T* p = body->AddComponent<T>();
  p->Initialize(data);
  return p;
}

}  // namespace

void ProjectileManager::Initialize() {
  projectileCounter = 0;
  projectileLayer = Layers::NameToLayer("Projectiles");
  if (projectileLayer < 0) projectileLayer = Layers::Projectiles;
  projectileLayerMask = Layers::ProjectileMask;
  projectileHolder.reset();
  Holder();
  KeepLooks(PoolManager::CreatePool("Projectiles/", "DefaultBullet", 100));
  KeepLooks(PoolManager::CreatePool("Projectiles/", "EnemyBullet", 60));
  KeepLooks(PoolManager::CreatePool("Projectiles/", "Grenade", 15));
  KeepLooks(PoolManager::CreatePool("Projectiles/", "RpgRocket", 20));
}

bool ProjectileManager::FillProjectileData(const std::string& aType, ProjectileData& aProjectileData) {
  ProjectileData filled;
  if (!GenericFunctionsScript::ParseEntryToClass(Data::SharedDict("Projectiles"), aType, filled)) return false;
  aProjectileData = filled;
  return true;
}

GameObject* ProjectileManager::AddProjectile(const std::string& aType, Vector3 aPosition, Vector3 aDirection,
                                             const HitData& aHitData, GameObject* aTarget, GameObject* aSender) {
  ++projectileCounter;
  ProjectileData data;
  if (!FillProjectileData(aType, data)) {
    Debug::LogWarning("[ProjectileManager] No entry \"" + aType + "\" under \"Projectiles\"; nothing fired");
    return nullptr;
  }
  data.startPosition = aPosition;
  data.endPosition = aHitData.position;
  data.direction = aDirection;
  data.sourceStrength = data.strength;
  data.sourceLifeTime = data.lifetime;
  data.target = aTarget;
  data.sender = aSender;

  // Nearer than one frame of flight: hit now, no body.
  if (aHitData.result && aHitData.distance <= data.speed * Time::deltaTime) {
    ProjectileDamage(data, aHitData);
    return nullptr;
  }

  GameObject* body = PoolManager::DoesPoolExist(data.prefab) ? PoolManager::GetObjectFromPool(data.prefab) : nullptr;
  if (!body) body = Loader::LoadSceneObject("Projectiles/" + data.prefab + "_Prefab");
  if (!body) {
    Debug::LogError("[ProjectileManager] No object template Prefabs/Projectiles/" + data.prefab +
                    "_Prefab for the projectile " + aType + "; shot skipped");
    return nullptr;
  }

  switch (KindOf(aType)) {
    case KIND::DefaultBullet: Attach<DefaultBullet>(body, data); break;
    case KIND::Missile: Attach<Missile>(body, data); break;
    case KIND::F22Missile: Attach<F22Missile>(body, data); break;
    case KIND::Rocket: Attach<Rocket>(body, data); break;
    case KIND::ApacheRocket: Attach<ApacheRocket>(body, data); break;
    case KIND::Shell: Attach<Shell>(body, data); break;
    case KIND::Bomb: Attach<Bomb>(body, data); break;
    case KIND::Grenade: body->AddComponent<Grenade>()->Initialize(data, aHitData); break;
    case KIND::None: break;  // a body that never moves, as the data asks
  }
  body->transform()->SetParent(Holder()->transform(), true);
  return body;
}

void ProjectileManager::ProjectileDamage(const ProjectileData& aProjectileData, const HitData& aHitData) {
  GameObject* hit = aHitData.gameObject.get();
  if (!hit) return;
  const std::string& layer = Layers::LayerToName(hit->layer);

  // Only the hero's root takes hits; his weapon and other parts do not.
  if (layer == "Gorsan" && hit->name != "Gorsan_Prefab") return;

  if (layer == "Gorsan" || layer == "Enemies") {
    if (Character* character = hit->GetComponent<Character>()) {
      character->Damage(aProjectileData, aHitData);
      // Asked after the damage, so a killing hit shows the death impact.
      ImpactManager::AddImpact(GameData::mobile ? "EnemyHitLQ" : character->GetImpactType(aProjectileData.damage),
                               aHitData);
    }
  } else if (layer == "Vehicles") {
    GameObject* top = GenericFunctionsScript::FindTopParentInCurrentLayer(hit, hit->layer);
    DamageReceiver* vehicle = top ? top->GetComponent<DamageReceiver>() : nullptr;
    if (vehicle && vehicle->ReceiverKind() == DamageReceiver::Kind::Vehicle) {
      vehicle->Damage(aProjectileData, aHitData);
      ImpactManager::AddImpact(vehicle->ImpactName(), aHitData);
    }
  } else if (layer == "Buildings" || layer == "Destructibles") {
    DamageReceiver* prop = hit->GetComponent<DamageReceiver>();
    if (prop && prop->ReceiverKind() == DamageReceiver::Kind::Destructible) {
      prop->Damage(aProjectileData, aHitData);
      ImpactManager::AddImpact(prop->ImpactName(), aHitData);
    }
  } else if (layer == "Default") {
    ImpactManager::AddImpact("RicochetConcrete", aHitData);
  }
}

HitData ProjectileManager::RayCastHitToHitData(const RaycastHit& aRayCastHit) {
  HitData hit;
  hit.result = true;
  hit.gameObject = aRayCastHit.collider ? aRayCastHit.gameObject() : nullptr;
  hit.position = aRayCastHit.point;
  hit.direction = aRayCastHit.normal;
  hit.distance = aRayCastHit.distance;
  return hit;
}

void ProjectileManager::Reset() { projectileCounter = 0; }

void ProjectileManager::Clear() {
  projectileCounter = 0;
  projectileLayer = Layers::Projectiles;
  projectileLayerMask = Layers::ProjectileMask;
  projectileHolder.reset();
}

ProjectileManager::KIND ProjectileManager::KindOf(const std::string& aType) {
  static const std::unordered_map<std::string, KIND> kinds = {
      {"DefaultBullet", KIND::DefaultBullet}, {"FiftyCaliber", KIND::DefaultBullet},
      {"EnemyBullet", KIND::DefaultBullet},   {"Remington", KIND::DefaultBullet},
      {"EnemyPellet", KIND::DefaultBullet},   {"EnemyRocket", KIND::Rocket},
      {"DesertEagle", KIND::DefaultBullet},   {"Magnum", KIND::DefaultBullet},
      {"AK47", KIND::DefaultBullet},          {"HelicopterBullet", KIND::DefaultBullet},
      {"Missile", KIND::Missile},             {"F22Missile", KIND::F22Missile},
      {"RpgRocket", KIND::Rocket},            {"TankShell", KIND::Rocket},
      {"ApacheRocket", KIND::ApacheRocket},   {"Shell", KIND::Shell},
      {"Bomb", KIND::Bomb},                   {"Grenade", KIND::Grenade},
  };
  auto it = kinds.find(aType);
  return it == kinds.end() ? KIND::None : it->second;
}

}  // namespace gorsan
