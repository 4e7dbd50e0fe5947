#pragma once
// Where the interface meets the running mission and the level: its calls into the mission go
// through here; the level script's steps are hooks (filled in game/startup/SubsystemWiring.cpp).
#include <functional>
#include <string>

namespace gorsan {

struct InterfaceLinks {
  static bool MissionInProgress();
  static void StartMission();
  static void AbortMission();
  static void MissionInput(bool state);
  // The running mission's ambient style ("Level1" when none is set up).
  static std::string MissionAmbientStyle();

  // The level script's own steps (it drives the scene from above the interface); an empty hook
  // does nothing.
  static inline std::function<void()> startLevel, pauseGame, unPauseGame, quitGame, retryGame;
  static bool LevelExists();
};

}  // namespace gorsan
