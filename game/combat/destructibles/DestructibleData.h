#pragma once
// One destructible's record, filled by name from the shared "Destructibles" -> type. The type is
// also the target name the mission counts.
#include <string>
#include <vector>

#include "game/data/DataRecord.h"

namespace gorsan {

struct DestructibleData {
  std::string type = "Default";
  bool destroyed = false;
  float health = 100.0f;
  int score = 10;
  bool dynamic = false;
  int mass = 0;
  std::string impact = "Default";
  std::string explosion = "Default";
  float lifetime = 3.0f;  // seconds the debris stays; negative keeps it
  std::vector<std::string> spawners;
  std::vector<std::string> pickUps;
  bool reParent = false;  // set by the registering call, never from data

  GORSAN_FIELDS(type, destroyed, health, score, dynamic, mass, impact, explosion, lifetime, spawners, pickUps)
};

}  // namespace gorsan
