#pragma once
// Where the hero reaches subsystems that come after him (missions, interface, vehicles). Each
// hook is filled in game/startup/SubsystemWiring.cpp; an empty one is skipped.
#include <functional>
#include <string>

#include "game/data/SpawnData.h"

namespace engine {
class GameObject;
}

namespace gorsan {

struct GorsanLinks {
  // MissionManager.FailMission, when the hero died.
  static inline std::function<void()> failMission;
  // The interface's fade by name ("FadeWhiteFlash").
  static inline std::function<void(const std::string&)> fade;
  // The vehicle manager's vehicle closest to the hero, or null.
  static inline std::function<engine::GameObject*(engine::GameObject* hero)> closestVehicle;
  // Class name of a vehicle object's Vehicle component ("Car").
  static inline std::function<std::string(engine::GameObject* vehicle)> vehicleType;
  // Vehicle.EnterVehicle(User, hero); true when the hero got in.
  static inline std::function<bool(engine::GameObject* vehicle, engine::GameObject* hero)> enterVehicle;
  // Adds generator vehicle `index` with the Empty controller at the spawn data and activates it.
  static inline std::function<void(int index, const SpawnData& spawnData)> buildGeneratorVehicle;

  static void Reset() {
    failMission = nullptr;
    fade = nullptr;
    closestVehicle = nullptr;
    vehicleType = nullptr;
    enterVehicle = nullptr;
    buildGeneratorVehicle = nullptr;
  }
};

}  // namespace gorsan
