#pragma once
// Tuning and live state of one character, filled by name from "Characters" -> type. The record
// belongs to its character; the character's weapon holds the same record.
#include <string>
#include <vector>

#include "game/data/DataRecord.h"

namespace gorsan {

struct CharacterData {
  bool AI = false;
  std::string AIData = "None";
  bool playerDead = false;  // set once by the kind's Kill
  std::string prefab;
  std::string weapon;
  std::string explosive;
  std::string power;
  float health = 100.0f;
  float maxHealth = 100.0f;
  float healthAsPercentage = 1.0f;
  float bulletTimeAsPercentage = 1.0f;
  bool godMode = false;
  bool autoAim = false;
  float speed = 13.0f;
  float jumpHeight = 10.0f;
  int score = 0;
  std::vector<std::string> spawners;
  std::vector<std::string> pickUps;

  GORSAN_FIELDS(AI, AIData, playerDead, prefab, weapon, explosive, power, health, maxHealth,
                healthAsPercentage, bulletTimeAsPercentage, godMode, autoAim, speed, jumpHeight,
                score, spawners, pickUps)
};

}  // namespace gorsan
