#pragma once
// Creates and tracks the spawners of a mission, switches them with the mission, and places what
// they spawn: enemies, vehicles and pick-ups near the player.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/data/SpawnData.h"
#include "game/missions/SpawnerData.h"

namespace gorsan {

class SpawnerManager {
 public:
  using TYPES = SPAWNER_TYPES;
  using ROTATION = SPAWNER_ROTATION;

  static inline int spawnerCounter = 0;
  static inline std::vector<engine::Ref<engine::GameObject>> spawners;
  static inline engine::Ref<engine::GameObject> spawnerHolder;

  // Mission set-up: counts the registered spawners, creates "Spawners", switches them off.
  static void Initialize();
  static void SetSpawnersActive(bool state);
  // Whether the spawners are switched on (a placed spawner that registers late follows it).
  static bool SpawnersActive() { return spawnersActive_; }
  // A run-time spawner at `position`, active unless told otherwise; its data, or null for
  // "None" and for a name the data does not have (logged).
  static SpawnerData* AddSpawner(const std::string& name, const engine::Vector3& position,
                                 bool activeOnStart = true);
  // The spawners a killed thing carries: one of them when the list holds "Random", else all.
  static void AddSpawners(const engine::Vector3& position, std::vector<std::string>& names);
  // Takes "Random" out of `names` and picks one of the rest; empty when none is left.
  static std::string GetRandomSpawnerFromList(std::vector<std::string>& names);
  static std::string GetRandomSpawner();
  static int GetScore(const SpawnerData& data);
  static bool Spawn(engine::GameObject* aSpawner, const SpawnerData& data);
  static SpawnData GetExistingSpawnData(engine::GameObject* parent, const engine::GameObject* object);
  // Every spawner below `object`; with credit each reports its remaining spawns as destroyed.
  static void DestroySpawners(engine::GameObject* object, bool credit = false);
  // The placed spawners below `object` (a boss marker): each stops spawning and is switched on
  // or off; started, each spawns with the given range.
  static void SwitchSpawnersBelow(engine::GameObject* object, bool on);
  static void StartSpawnersBelow(engine::GameObject* object, float range);
  // A spawner that used up its spawns leaves the list and the scene.
  static void Remove(engine::GameObject* aSpawner);
  static void Register(engine::GameObject* aSpawner);
  static void Reset();
  static void Destroy();

  // The vehicle framework adds an AI vehicle and switches it on; false when it could not.
  static inline std::function<bool(const std::string& type, const SpawnData& spawnData)> addVehicle;

 private:
  static inline bool spawnersActive_ = false;
};

}  // namespace gorsan
