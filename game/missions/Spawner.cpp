/*
 * Carries a spawner from set-up to its last spawn. Start fills a placed spawner's data by name and
 * registers it, while a dynamic one arrives already filled by SpawnerManager::AddSpawner. Update
 * then checks the player's distance, counts down and asks SpawnerManager to spawn.
 */
#include "game/missions/Spawner.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/missions/SpawnerManager.h"
#include "game/data/Data.h"
#include "game/data/GenericFunctionsScript.h"

namespace gorsan {

using namespace engine;

void Spawner::Start() {
  if (dynamic || spawner == "None") return;
  if (!GenericFunctionsScript::ParseEntryToClass(Data::SharedDict("Spawners"), spawner, spawnerData)) {
    Debug::LogError("[Spawner] No such spawner (" + spawner + ") in SharedData.txt.");
    spawnerActive = false;
    return;
  }
  spawnerData.entry = spawner;
  spawnerData.intervalTimer = spawnerData.interval;
  SpawnerManager::Register(gameObject());
  // The boss's own spawner wakes at once; the rest wait for the mission (or follow it, when it
  // already runs).
  spawnerActive = spawner == "BigBoss" || SpawnerManager::SpawnersActive();
}

void Spawner::Update() {
  if (!spawnerActive || Data::pause) return;
  targetData = TargetManager::GetTargetData(gameObject());
  spawnerData.inRange = targetData.target && targetData.distance <= spawnerData.range;
  if (!spawnerData.inRange || spawnerData.amount <= 0) return;
  // The countdown advances only while the player is in range; when he leaves it stands still and
  // later resumes from there.
  spawnerData.intervalTimer -= Time::deltaTime;
  if (spawnerData.intervalTimer > 0.0f) return;
  spawnerData.intervalTimer = spawnerData.interval;
  // A failed spawn leaves the amount alone but still waits a full interval before the next try.
  if (SpawnerManager::Spawn(gameObject(), spawnerData) && !spawnerData.unlimitedAmount) {
    spawnerData.amount -= 1;
    if (spawnerData.amount <= 0) SpawnerManager::Remove(gameObject());
  }
}

}  // namespace gorsan
