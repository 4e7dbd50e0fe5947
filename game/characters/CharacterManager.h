#pragma once
// Creates every character by type, keeps them under one holder object "Characters", limits
// their number, answers the hero's aim-assist query and switches the enemies' input.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/characters/CharacterTypes.h"
#include "game/data/SpawnData.h"

namespace gorsan {

class Character;

class CharacterManager {
 public:
  using CONTROLLER = gorsan::CONTROLLER;
  static inline int maximumAllowedCharacters = 250;
  static inline engine::Ref<engine::GameObject> characterHolder;

  // Finds or creates "Characters"; 21 characters at most on phones and in browsers.
  static void Initialize();
  // With the spawn data the spawners keep for that object; the result is dropped.
  static void AddCharacter(const std::string& aType, CONTROLLER aController,
                           engine::GameObject* aSpawnObject);
  // True: done or nothing to do. False: refused (limit reached, AI building off).
  static bool AddCharacter(const std::string& aType, CONTROLLER aController,
                           const SpawnData& aSpawnData);
  // The nearest enemy in the aim cone of anObject, standing up to 2 units below it, within
  // aMaxSqrMagnitude units (squared inside, despite the name); null when none.
  static Character* AutoAimEnemy(const engine::GameObject* anObject, float aMaxSqrMagnitude,
                                 float aMaxAngle);
  static void AllowInputEnemies(bool aState);
  // "EnemyKatie", "EnemyJuggernaut" and "EnemyBigBoss" are built as bosses.
  static bool IsBossType(const std::string& aType);
  // Back to the state before Initialize (mission end, tests).
  static void Reset();

  // Spawn data kept by the spawners for a spawn object; until they exist, the marker's own.
  using SpawnDataLookup = std::function<SpawnData(engine::GameObject*)>;
  static inline SpawnDataLookup spawnDataLookup;
  // Map icon for a new enemy or boss (the map comes later); none by default.
  using IconMaker = std::function<void(engine::GameObject*, const std::string&)>;
  static inline IconMaker iconMaker;
};

}  // namespace gorsan
