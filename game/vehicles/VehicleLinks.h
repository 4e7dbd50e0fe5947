#pragma once
// Where vehicles reach subsystems that are wired up around them (mission reports, the interface,
// the map, spawners, pick-ups). An empty hook is skipped, so a vehicle works in a bare scene.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

namespace gorsan {

struct VehicleLinks {
  // MissionManager.ProcessTarget(name, score), once per destroyed vehicle.
  static inline std::function<void(const std::string& name, int score)> processTarget;
  // The interface's fade by name ("FadeWhiteFlash").
  static inline std::function<void(const std::string& name)> fade;
  // A map icon for a new vehicle, named by its type.
  static inline std::function<void(engine::GameObject* vehicle, const std::string& type)> addMapIcon;
  // SpawnerManager.DestroySpawners(object, credit) and AddSpawners(position, names).
  static inline std::function<void(engine::GameObject* holder, bool credit)> destroySpawners;
  static inline std::function<void(engine::Vector3 position, const std::vector<std::string>& names)> addSpawners;
  // PickUpManager.AddPickUps(position, names, radius).
  static inline std::function<void(engine::Vector3 position, const std::vector<std::string>& names, float radius)>
      addPickUps;
  // The HUD's joystick set on phones ("Car", "Normal").
  static inline std::function<void(const std::string& set)> joystickSet;

  static void Reset() {
    processTarget = nullptr;
    fade = nullptr;
    addMapIcon = nullptr;
    destroySpawners = nullptr;
    addSpawners = nullptr;
    addPickUps = nullptr;
    joystickSet = nullptr;
  }
};

}  // namespace gorsan
