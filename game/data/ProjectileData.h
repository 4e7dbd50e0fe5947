#pragma once
// The record of one shot, filled by name from "Projectiles" -> type. Whoever is hit reads
// damage, strength, lifePercentage, position and direction.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/data/DataRecord.h"

namespace gorsan {

struct ProjectileData {
  std::string prefab;
  engine::Vector3 startPosition{0.0f};
  engine::Vector3 endPosition{0.0f};
  engine::Vector3 position{0.0f};
  float speed = 0.0f;
  engine::Vector3 direction{0.0f};
  float damage = 0.0f;
  float strength = 1.0f;
  float sourceStrength = 1.0f;
  float lifetime = 3.0f;
  float sourceLifeTime = 3.0f;
  float lifePercentage = 1.0f;
  std::string sound = "None";
  std::string trail = "None";
  std::string explosion = "None";
  std::string areaDamage = "None";
  engine::Ref<engine::GameObject> target;  // under the aim when fired
  engine::Ref<engine::GameObject> sender;  // who fired (vehicles pass themselves)

  GORSAN_FIELDS(prefab, startPosition, endPosition, position, speed, direction, damage, strength,
                sourceStrength, lifetime, sourceLifeTime, lifePercentage, sound, trail, explosion,
                areaDamage)
};

}  // namespace gorsan
