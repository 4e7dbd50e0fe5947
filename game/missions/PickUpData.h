#pragma once
// One pick-up definition, filled from the shared "PickUps" -> name; each pick-up gets its own
// record (its lifetime counts down on it).
#include <string>

#include "game/data/DataRecord.h"

namespace gorsan {

struct PickUpData {
  // Object template name: "PickUp" followed by the kind ("PickUpHealthBig" is a "HealthBig").
  std::string prefab;
  int value = 0;
  float lifeTime = -1.0f;  // seconds; 0 or less: forever
  std::string sound;
  std::string effect;

  GORSAN_FIELDS(prefab, value, lifeTime, sound, effect)
};

}  // namespace gorsan
