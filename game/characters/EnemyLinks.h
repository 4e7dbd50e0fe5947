#pragma once
// Where enemies reach the mission layer that is built on top of them: the player's body, kill
// reports, death spawners and dropped pick-ups. Filled in game/startup/SubsystemWiring.cpp; until
// the mission managers are up (or with an empty hook) an enemy sees no target and a kill reports
// nowhere.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/data/TargetData.h"

namespace engine {
class GameObject;
}

namespace gorsan {

struct EnemyLinks {
  // TargetManager.GetTargetData(asking object).
  static inline std::function<TargetData(engine::GameObject*)> targetData;
  // MissionManager.ProcessTarget(type, score).
  static inline std::function<void(const std::string&, int)> processTarget;
  // SpawnerManager.AddSpawners(position, list).
  static inline std::function<void(engine::Vector3, const std::vector<std::string>&)> addSpawners;
  // PickUpManager.AddPickUps(position, list).
  static inline std::function<void(engine::Vector3, const std::vector<std::string>&)> addPickUps;

  // MissionManager.missionData.target: what the running mission must destroy.
  static inline std::function<std::string()> missionTarget;
  // The spawners placed below a boss marker: switched off and on (enabled, not yet spawning)...
  static inline std::function<void(engine::GameObject*, bool)> switchSpawners;
  // ...and set spawning, with the given range.
  static inline std::function<void(engine::GameObject*, float)> startSpawners;

  static TargetData GetTargetData(engine::GameObject* anObject) {
    return targetData ? targetData(anObject) : TargetData();
  }

  static void Reset() {
    targetData = nullptr;
    processTarget = nullptr;
    addSpawners = nullptr;
    addPickUps = nullptr;
    missionTarget = nullptr;
    switchSpawners = nullptr;
    startSpawners = nullptr;
  }
};

}  // namespace gorsan
