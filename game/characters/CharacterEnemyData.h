#pragma once
// AI tuning of one enemy, filled by name from "CharactersAIData" -> the character's AIData.
#include "game/data/DataRecord.h"

namespace gorsan {

struct CharacterEnemyData {
  float homeRadius = 50.0f;    // notices the hero within this distance
  float attackRadius = 10.0f;  // stops and shoots within this horizontal distance
  float sourceAttackRadius = 10.0f;
  // Seconds an enemy turns and raises its weapon before the first shot of an attack, so the
  // player sees who is about to fire.
  float aimTime = 0.6f;
  // Degrees per second it turns while hunting and aiming; 0 turns at once.
  float turnSpeed = 360.0f;

  GORSAN_FIELDS(homeRadius, attackRadius, sourceAttackRadius, aimTime, turnSpeed)
};

}  // namespace gorsan
