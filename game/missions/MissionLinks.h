#pragma once
// Where a mission reaches the subsystems built above it (the HUD, the results panels, the
// medals, the vehicles). Filled in game/startup/SubsystemWiring.cpp; an empty hook is skipped.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace gorsan {

struct MissionLinks {
  // GamePanel.PickUp(name, value): the HUD's notice of a gain ("Score", a pick-up kind).
  static inline std::function<void(const std::string&, int)> hudPickUp;
  // The HUD's "Score" notice for points the mission has already counted.
  static inline std::function<void(int)> hudScoreGain;
  // The HUD counts a kill for the kill streak.
  static inline std::function<void()> killStreak;
  // MedalsManager.UpdateMedal(n, value); `onlyIfNotObtained` is handled by the medals.
  static inline std::function<void(int medal, int value)> updateMedal;
  // InterfaceScript.DisplayAchievement(n).
  static inline std::function<void(int medal)> displayAchievement;
  // InterfaceScript.Results / GameOver.
  static inline std::function<void()> results;
  static inline std::function<void()> gameOver;
  // The vehicle framework: register placed vehicles below an object (with AI controllers or
  // none), switch them on and off with the mission, reset them when it ends.
  static inline std::function<void(engine::GameObject* holder, bool aiControllers)> registerVehicles;
  static inline std::function<void(bool)> setVehiclesActive;
  static inline std::function<void()> resetVehicles;
  // Map.CreateMapIcon(object, name) for pick-ups.
  static inline std::function<void(engine::GameObject*, const std::string&)> createMapIcon;

  static void Reset() {
    hudPickUp = nullptr;
    hudScoreGain = nullptr;
    killStreak = nullptr;
    updateMedal = nullptr;
    displayAchievement = nullptr;
    results = nullptr;
    gameOver = nullptr;
    registerVehicles = nullptr;
    setVehiclesActive = nullptr;
    resetVehicles = nullptr;
    createMapIcon = nullptr;
  }
};

}  // namespace gorsan
