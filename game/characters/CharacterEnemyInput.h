#pragma once
// The enemy AI: walks in from its spawn point, hunts the hero inside its home radius, stops,
// aims and shoots inside its attack radius. Five states; the character reads the intent.
#include "engine/math/Math.h"
#include "game/characters/CharacterEnemyData.h"
#include "game/characters/CharacterInputController.h"
#include "game/data/TargetData.h"

namespace gorsan {

class Enemy;

class CharacterEnemyInput : public CharacterInputController {
  GORSAN_CLONEABLE(CharacterEnemyInput)
 public:
  enum class States { SPAWN = 0, IDLE = 1, SPAWNHOME = 2, HOME = 3, ATTACK = 4 };

  CharacterEnemyInput() = default;

  Enemy* enemy = nullptr;
  States state = States::SPAWN;
  CharacterEnemyData AIData;
  TargetData targetData;
  engine::Vector3 sourceLocation{0.0f};
  engine::Vector3 targetLocation{0.0f};
  float speed = 0.0f;
  float targetLocationTimer = 0.0f;
  // Seconds of aiming left before the first shot of this attack.
  float aimTimer = 0.0f;

  void InitializeSpecific() override;
  void Update() override;
  engine::Vector3 GetBulletDirection(engine::Vector3 aPosition) override;
  void Reset() override;
  // One frame of the state machine, with the frame time given (tests drive it directly).
  void Think(float aDeltaTime);

 private:
  void RotateToPosition(engine::Vector3 aPosition, float aDeltaTime);
  engine::Vector3 CheckSourceLocation(engine::Vector3 aSourceLocation);
  engine::Vector3 CheckTargetLocation(engine::Vector3 aTargetLocation);
  bool CheckFutureVerticalOffset(engine::Vector3 aSourceLocation);
  void Attack(float aDeltaTime);
  void StandStill();
};

}  // namespace gorsan
