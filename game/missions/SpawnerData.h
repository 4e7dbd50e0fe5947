#pragma once
// One spawner definition, filled by name from the shared "Spawners" -> name, and its live
// counters (the countdown and the spawns left belong to the running spawner).
#include <string>

#include "engine/math/Math.h"
#include "game/data/DataRecord.h"

namespace gorsan {

// What a spawner produces.
enum class SPAWNER_TYPES { Enemy = 0, Vehicle = 1, PickUp = 2 };
// How a spawned thing is turned.
enum class SPAWNER_ROTATION { None = 0, Random = 1, Source = 2, Offset = 3, InverseOffset = 4 };

struct SpawnerData {
  std::string entry = "None";
  SPAWNER_TYPES type = SPAWNER_TYPES::Enemy;
  std::string subType = "EnemySuit";
  float interval = 1.0f;
  float intervalTimer = 1.0f;
  int amount = 1;
  bool unlimitedAmount = false;
  bool inRange = false;
  float range = 30.0f;
  engine::Vector2 minMaxOffset{0.0f, 0.0f};
  SPAWNER_ROTATION rotation = SPAWNER_ROTATION::Source;

  GORSAN_FIELDS(entry, type, subType, interval, intervalTimer, amount, unlimitedAmount, inRange, range,
                minMaxOffset, rotation)
};

GORSAN_ENUM_NAMES(SPAWNER_TYPES, Enemy, Vehicle, PickUp)
GORSAN_ENUM_NAMES(SPAWNER_ROTATION, None, Random, Source, Offset, InverseOffset)

}  // namespace gorsan
