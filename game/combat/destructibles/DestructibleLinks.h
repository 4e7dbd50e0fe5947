#pragma once
// Where a destroyed prop or building reaches the mission layer built above combat: the target
// report, the spawners and pick-ups it releases, its map icon. Empty hooks are skipped.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

namespace gorsan {

struct DestructibleLinks {
  // MissionManager.ProcessTarget(type, score).
  static inline std::function<void(const std::string&, int)> processTarget;
  // SpawnerManager.AddSpawners(position, names).
  static inline std::function<void(engine::Vector3, const std::vector<std::string>&)> addSpawners;
  // PickUpManager.AddPickUps(position, names, radius).
  static inline std::function<void(engine::Vector3, const std::vector<std::string>&, float)> addPickUps;
  // Map.CreateMapIcon(object, key).
  static inline std::function<void(engine::GameObject*, const std::string&)> createMapIcon;

  static void Reset() {
    processTarget = nullptr;
    addSpawners = nullptr;
    addPickUps = nullptr;
    createMapIcon = nullptr;
  }
};

}  // namespace gorsan
