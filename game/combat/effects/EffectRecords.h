#pragma once
// The records of "Explosions", "Impacts" and "AreaDamage", filled by name.
#include <string>

#include "engine/math/Math.h"
#include "game/data/DataRecord.h"

namespace gorsan {

struct ExplosionData {
  std::string prefab = "None";  // effect template and pool name
  std::string sound = "None";
  float range = 0.0f;           // distance at which the shake fades to zero
  float shake = 0.0f;           // shake at the centre
  GORSAN_FIELDS(prefab, sound, range, shake)
};

struct ImpactData {
  std::string prefab = "None";
  std::string sound = "None";
  GORSAN_FIELDS(prefab, sound)
};

struct AreaDamageData {
  engine::Vector3 position{0.0f};
  float damage = 10.0f;
  float sourceDamage = 10.0f;
  float strength = 5.0f;
  float start = 3.0f;
  float end = 15.0f;
  float radius = 3.0f;
  float size = 0.0f;
  float lifeTime = 0.3f;
  float sourceLifeTime = 0.3f;
  float lifePercentage = 1.0f;
  GORSAN_FIELDS(position, damage, sourceDamage, strength, start, end, radius, size, lifeTime,
                sourceLifeTime, lifePercentage)
};

}  // namespace gorsan
