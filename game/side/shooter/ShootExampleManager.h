#pragma once
// The wave shooter's director: three waves of enemy ships, each started only once the last ship
// of the one before is gone, repeating 1, 2, 3, 1, ... for ever. It also keeps the score and the
// lives the player sees.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace gorsan {

class ShootExampleManager final : public engine::Behaviour {
  GORSAN_CLONEABLE(ShootExampleManager)
 public:
  engine::Transform* WavePoint01 = nullptr;
  engine::Transform* WavePoint02 = nullptr;
  engine::Transform* WavePoint03 = nullptr;
  engine::Transform* WavePoint04 = nullptr;
  engine::Transform* WavePoint05 = nullptr;
  engine::Transform* WavePoint06 = nullptr;
  engine::GameObject* enemyOne = nullptr;
  engine::GameObject* enemyTwo = nullptr;
  engine::GameObject* enemyThree = nullptr;
  engine::GameObject* enemyFour = nullptr;
  engine::GameObject* enemyFive = nullptr;
  engine::GameObject* enemySix = nullptr;
  engine::GameObject* enemySeven = nullptr;
  engine::GameObject* enemyEight = nullptr;
  engine::GameObject* enemyNine = nullptr;
  engine::GameObject* enemyTen = nullptr;
  int enemyCounter = 0;
  bool wave1 = false, wave2 = false, wave3 = false;

  // What the player sees.
  int score = 0;
  int lives = 3;
  int startLives = 3;
  int wavesStarted = 0;

  void Update() override;
  // A ship shot down: one count less and its points.
  void EnemyKilled(int points);
  // The player's plane is gone: one life less.
  void PlayerDied();
  // A new game after the last life (score and lives back to the start).
  void NewGame();

  static ShootExampleManager* Find();

 private:
  void StartWaves();
  engine::Sequence Wave1();
  engine::Sequence Wave2();
  engine::Sequence Wave3();
  void Spawn(engine::GameObject* enemy, engine::Transform* point);
  void WaveLog(int n);
};

}  // namespace gorsan
