/*
 * Runs an endless cycle of waves from a counter of ships left and three flags, of which one is set
 * once play begins. Update waits for the counter to reach zero, moves the flag on and starts that
 * wave's coroutine, which claims its full count before the first ship appears. Ships lower the
 * counter as they die or leave. Losing a plane or starting a new game changes score and lives but
 * leaves the waves running.
 */
#include "game/side/shooter/ShootExampleManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace gorsan {

using namespace engine;

ShootExampleManager* ShootExampleManager::Find() {
  World* w = World::Current();
  return w ? w->FindObjectOfType<ShootExampleManager>() : nullptr;
}

void ShootExampleManager::Update() {
  if (enemyCounter > 0) return;
  // Passes at the very start, when no flag is set, and again after wave 3. With only wave1 set the
  // second test passes, and with only wave2 set the third.
  if (!wave1 && !wave2) {
    wave3 = false;
    wave1 = true;
    StartWaves();
    // The new flags already satisfy the next test, so without this return wave 2 would be started
    // straight after wave 1.
    if (enemyCounter > 0) return;
  }
  if (!wave2 && !wave3) {
    wave1 = false;
    wave2 = true;
    StartWaves();
    if (enemyCounter > 0) return;
  }
  if (!wave3 && !wave1) {
    wave2 = false;
    wave3 = true;
    StartWaves();
  }
}

void ShootExampleManager::StartWaves() {
  if (wave1) StartCoroutine(Wave1());
  if (wave2) StartCoroutine(Wave2());
  if (wave3) StartCoroutine(Wave3());
}

void ShootExampleManager::WaveLog(int n) {
  ++wavesStarted;
  Debug::Log("[ShootExampleManager] Wave " + std::to_string(n) + " started (" + std::to_string(wavesStarted) +
             " so far, score " + std::to_string(score) + ")");
}

void ShootExampleManager::Spawn(GameObject* enemy, Transform* point) {
  // The waves count their ships in advance, so each enemy and point they use must be set for the
  // counter to get back to zero.
  if (!enemy || !point) return;
  GameObject* ship = Instantiate(enemy, point->position(), point->rotation());
  // The ship goes by its kind in the log: "Saucer", not "Saucer_Prefab(Clone)".
  const size_t cut = enemy->name.find("_Prefab");
  ship->name = cut == std::string::npos ? enemy->name : enemy->name.substr(0, cut);
}

Sequence ShootExampleManager::Wave1() {
  if (enemyCounter > 0) co_return;
  // Must equal the number of Spawn calls below and be set before the first wait; at zero, Update
  // would move on to the next wave.
  enemyCounter = 3;
  WaveLog(1);
  co_await Wait(0.3f);
  Spawn(enemyOne, WavePoint01);
  co_await Wait(0.3f);
  Spawn(enemyTwo, WavePoint02);
  co_await Wait(0.3f);
  Spawn(enemyThree, WavePoint03);
}

Sequence ShootExampleManager::Wave2() {
  if (enemyCounter > 0) co_return;
  // One enemyFour plus the five of the fleet, which follow half a second apart from one point, the
  // last about 2.8 seconds in.
  enemyCounter = 6;
  WaveLog(2);
  co_await Wait(0.3f);
  Spawn(enemyFour, WavePoint04);
  GameObject* const fleet[] = {enemySix, enemySeven, enemyEight, enemyNine, enemyTen};
  for (GameObject* e : fleet) {
    co_await Wait(0.5f);
    Spawn(e, WavePoint06);
  }
}

Sequence ShootExampleManager::Wave3() {
  if (enemyCounter > 0) co_return;
  enemyCounter = 1;
  WaveLog(3);
  co_await Wait(0.2f);
  Spawn(enemyFive, WavePoint05);
}

void ShootExampleManager::EnemyKilled(int points) {
  --enemyCounter;
  score += points;
}

void ShootExampleManager::PlayerDied() {
  if (lives > 0) --lives;
  Debug::Log("[ShootExampleManager] Plane lost, " + std::to_string(lives) + " lives left, score " +
             std::to_string(score));
}

void ShootExampleManager::NewGame() {
  score = 0;
  lives = startLives;
  Debug::Log("[ShootExampleManager] New game");
}

}  // namespace gorsan
