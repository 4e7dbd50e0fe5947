/*
 * Turns a request to fire into either immediate damage or a flying body, and a reported hit into
 * damage and an impact effect. AddProjectile fills the record, adds the values of this shot, then
 * calls ProjectileDamage for a near hit or attaches a flight component to a body. Counter, layers
 * and holder are static state shared by the whole program: Initialize sets them and creates the
 * pools, while Reset restores them and leaves the pools alone.
 */
#include "game/combat/ProjectileManager.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/characters/Character.h"
#include "game/combat/DamageReceiver.h"
#include "game/combat/effects/ImpactManager.h"
#include "game/combat/projectiles/Grenade.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/data/GameLayers.h"
#include "game/services/PoolManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/Loader.h"
#include "game/data/TypeRegistry.h"

namespace gorsan {

using namespace engine;

namespace {

// Pools keep these on a returned body: they are part of the look, not of one flight.
void KeepLooks(PoolData* pool) {
  if (!pool) return;
  for (const char* kind : {"TrailRenderer", "Light", "LineRenderer", "SphereCollider", "BoxCollider", "CapsuleCollider"})
    pool->ignoreComponents.push_back(kind);
}

// Searches only while the cached handle is empty, and by name before creating, so a holder already
// in the world is reused.
GameObject* Holder() {
  if (!ProjectileManager::projectileHolder) {
    GameObject* holder = GameObject::Find("Projectiles");
    if (!holder) holder = World::Current()->CreateObject("Projectiles");
    ProjectileManager::projectileHolder = holder;
  }
  return ProjectileManager::projectileHolder.get();
}

// The flying component of the type's class, initialised with the shot; a grenade also takes the aim.
void AttachFlight(GameObject* body, const std::string& aClass, const ProjectileData& data, const HitData& aHitData) {
  if (aClass.empty()) return;  // a body that never moves, as the data asks
  // The table returns only the Component base, so the casts find out at run time which Initialize
  // applies. A cast of null gives null, which lets an unregistered name fall through to the error
  // line.
  engine::Component* flight = TypeRegistry::AddComponent(body, aClass);
  if (auto* projectile = dynamic_cast<Projectile*>(flight)) projectile->Initialize(data);
  else if (auto* grenade = dynamic_cast<Grenade*>(flight)) grenade->Initialize(data, aHitData);
  else if (!flight) Debug::LogError("[ProjectileManager] No projectile class " + aClass);
}

}  // namespace

void ProjectileManager::Initialize() {
  projectileCounter = 0;
  projectileLayer = Layers::NameToLayer("Projectiles");
  if (projectileLayer < 0) projectileLayer = GameLayers::Projectiles;
  projectileLayerMask = GameLayers::ProjectileMask;
  // Dropping the handle first makes Holder() search the current world instead of returning the
  // object cached earlier.
  projectileHolder.reset();
  Holder();
  // AddProjectile looks pools up by the prefab named in the data, so a shot whose prefab has no
  // pool is loaded from its template.
  KeepLooks(PoolManager::CreatePool("Projectiles/", "DefaultBullet", 100));
  KeepLooks(PoolManager::CreatePool("Projectiles/", "EnemyBullet", 60));
  KeepLooks(PoolManager::CreatePool("Projectiles/", "Grenade", 15));
  KeepLooks(PoolManager::CreatePool("Projectiles/", "RpgRocket", 20));
}

bool ProjectileManager::FillProjectileData(const std::string& aType, ProjectileData& aProjectileData) {
  // Parsed into a local record, so a missing entry leaves the caller's record untouched.
  ProjectileData filled;
  if (!GenericFunctionsScript::ParseEntryToClass(Data::SharedDict("Projectiles"), aType, filled)) return false;
  aProjectileData = filled;
  return true;
}

GameObject* ProjectileManager::AddProjectile(const std::string& aType, Vector3 aPosition, Vector3 aDirection,
                                             const HitData& aHitData, GameObject* aTarget, GameObject* aSender) {
  // Counts requests, not bodies: unknown types, instant hits and missing templates are included.
  ++projectileCounter;
  ProjectileData data;
  if (!FillProjectileData(aType, data)) {
    Debug::LogWarning("[ProjectileManager] No entry \"" + aType + "\" under \"Projectiles\"; nothing fired");
    return nullptr;
  }
  // These must follow the fill, which replaces the whole record. The end position is copied even
  // when the ray hit nothing, so it is then whatever the caller put there.
  data.startPosition = aPosition;
  data.endPosition = aHitData.position;
  data.direction = aDirection;
  data.sourceStrength = data.strength;
  data.sourceLifeTime = data.lifetime;
  data.target = aTarget;
  data.sender = aSender;

  // Nearer than one frame of flight: hit now, no body.
  if (aHitData.result && aHitData.distance <= data.speed * Time::deltaTime) {
    // With speed 300 and a frame of 0.02 seconds the limit is 6 units: a hit at 5 is settled here,
    // one at 7 gets a body. The null returned next therefore does not mean that the shot failed.
    ProjectileDamage(data, aHitData);
    return nullptr;
  }

  GameObject* body = PoolManager::DoesPoolExist(data.prefab) ? PoolManager::GetObjectFromPool(data.prefab) : nullptr;
  // Covers both a prefab without a pool and a pool that gives nothing. The prefab RpgRocket leads
  // to Projectiles/RpgRocket_Prefab.
  if (!body) body = Loader::LoadSceneObject("Projectiles/" + data.prefab + "_Prefab");
  if (!body) {
    Debug::LogError("[ProjectileManager] No object template Prefabs/Projectiles/" + data.prefab +
                    "_Prefab for the projectile " + aType + "; shot skipped");
    return nullptr;
  }

  // The class comes from the type but the look from the prefab, so types can share one and differ
  // in the other.
  AttachFlight(body, ClassOf(aType), data, aHitData);
  body->transform()->SetParent(Holder()->transform(), true);
  return body;
}

// Layers not tested below get neither damage nor an impact, and Default gets the impact alone.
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
    // The hit object may be just a part of the vehicle, so the receiver is sought on its top
    // parent in the layer; characters and props are asked on the hit object itself.
    GameObject* top = GenericFunctionsScript::FindTopParentInCurrentLayer(hit, hit->layer);
    DamageReceiver* vehicle = top ? top->GetComponent<DamageReceiver>() : nullptr;
    if (vehicle && vehicle->ReceiverKind() == DamageReceiver::Kind::Vehicle) {
      vehicle->Damage(aProjectileData, aHitData);
      ImpactManager::AddImpact(vehicle->ImpactName(), aHitData);
    }
  } else if (layer == "Buildings" || layer == "Destructibles") {
    DamageReceiver* prop = hit->GetComponent<DamageReceiver>();
    // Buildings pass this test too, because DestructibleBuilding inherits its kind from
    // Destructible.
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
  // This is the surface normal at the hit, not the way the ray travelled.
  hit.direction = aRayCastHit.normal;
  hit.distance = aRayCastHit.distance;
  return hit;
}

void ProjectileManager::Reset() {
  projectileCounter = 0;
  projectileLayer = GameLayers::Projectiles;
  projectileLayerMask = GameLayers::ProjectileMask;
  projectileHolder.reset();
}

// The references point into static objects, so they stay valid after the call. Names do not always
// match: TankShell flies as Rocket and GrenadeShell as Shell. An unknown type gives the same empty
// string as a body that never moves.
const std::string& ProjectileManager::ClassOf(const std::string& aType) {
  static const std::unordered_map<std::string, std::string> classes = {
      {"DefaultBullet", "DefaultBullet"}, {"FiftyCaliber", "DefaultBullet"},
      {"EnemyBullet", "DefaultBullet"},   {"Remington", "DefaultBullet"},
      {"TurretBullet", "DefaultBullet"},  {"TurretMissile", "Missile"},
      {"EnemyPellet", "DefaultBullet"},   {"EnemyRocket", "Rocket"},
      {"DesertEagle", "DefaultBullet"},   {"Magnum", "DefaultBullet"},
      {"AK47", "DefaultBullet"},          {"HelicopterBullet", "DefaultBullet"},
      {"Missile", "Missile"},             {"F22Missile", "F22Missile"},
      {"RpgRocket", "Rocket"},            {"TankShell", "Rocket"},
      {"ApacheRocket", "ApacheRocket"},   {"Shell", "Shell"},
      {"Bomb", "Bomb"},                   {"Grenade", "Grenade"},
      {"GrenadeShell", "Shell"},
  };
  static const std::string none;
  auto it = classes.find(aType);
  return it == classes.end() ? none : it->second;
}

}  // namespace gorsan
