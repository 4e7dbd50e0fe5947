#pragma once
// Where the interface meets the running mission: the mission's calls into the interface are
// connected while an interface exists, and the interface's calls into the mission go through
// here.
#include <functional>
#include <string>

namespace gorsan {

class InterfaceScript;

struct InterfaceLinks {
  static void Connect(InterfaceScript* ui);
  static void Disconnect();

  static bool MissionInProgress();
  static void StartMission();
  static void AbortMission();
  static void MissionInput(bool state);
  // The running mission's ambient style ("Level1" when none is set up).
  static std::string MissionAmbientStyle();

  // The level script's own steps (it drives the scene from above the interface); an empty hook
  // does nothing.
  static inline std::function<void()> startLevel, pauseGame, unPauseGame, quitGame, retryGame;
  static bool LevelExists() { return bool(pauseGame); }
};

}  // namespace gorsan
