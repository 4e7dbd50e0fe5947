#pragma once
// The live state of one boss fight: which stage and marker the boss works on, its timers and its
// taunt voice. Made by the boss when it is set up; nothing of it comes from data.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace gorsan {

struct CharacterBossData {
  bool active = false;  // before the fight starts the boss takes no damage and does nothing
  std::string prefab;
  std::vector<engine::Ref<engine::GameObject>> stageList;
  int amountOfStages = 1;
  int currentStage = 0;
  float switchStageHealth = 0.0f;  // health percent at or below which the stage switches
  std::vector<engine::Ref<engine::GameObject>> dummyList;
  engine::Ref<engine::GameObject> targetDummy;
  engine::Vector3 targetPosition{0.0f};
  int amountOfDummys = 1;  // markers found + 1
  int currentDummy = 0;
  float attackTimer = 0.0f;
  int amountOfHitsTaken = 0;
  engine::Vector3 dodgePosition{0.0f};
  bool dodged = false;
  engine::Ref<engine::AudioSource> tauntSound;
  float tauntSoundTimer = 0.0f;  // seconds since the taunt voice last started
  float tauntTimer = 0.0f;
};

}  // namespace gorsan
