#pragma once
// Every shot of the game: filled from "Projectiles" -> type, hit at once when the target is
// nearer than one frame of flight, otherwise flown by a pooled or loaded body; every hit is
// routed by the hit object's layer to the damage of what was hit.
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/data/GameLayers.h"
#include "game/data/HitData.h"
#include "game/data/ProjectileData.h"

namespace gorsan {

class ProjectileManager {
 public:
  static inline int projectileCounter = 0;
  static inline int projectileLayer = GameLayers::Projectiles;
  static inline int projectileLayerMask = GameLayers::ProjectileMask;
  static inline engine::Ref<engine::GameObject> projectileHolder;

  // Counter, layer, mask, the holder "Projectiles" and the bullet, grenade and rocket pools.
  static void Initialize();
  // Returns the flying body, or null for an instant hit, an unknown type or a missing body.
  static engine::GameObject* AddProjectile(const std::string& aType, engine::Vector3 aPosition,
                                           engine::Vector3 aDirection, const HitData& aHitData,
                                           engine::GameObject* aTarget = nullptr,
                                           engine::GameObject* aSender = nullptr);
  static void ProjectileDamage(const ProjectileData& aProjectileData, const HitData& aHitData);
  static HitData RayCastHitToHitData(const engine::RaycastHit& aRayCastHit);
  // A fresh record filled from "Projectiles" -> aType; false when there is no such entry.
  static bool FillProjectileData(const std::string& aType, ProjectileData& aProjectileData);
  // Back to the state before Initialize (mission end, the process reset).
  static void Reset();

  // The registered class that flies a type ("DefaultBullet", "RpgRocket" -> "Rocket", ...);
  // empty for a type whose body never moves.
  static const std::string& ClassOf(const std::string& aType);
};

}  // namespace gorsan
