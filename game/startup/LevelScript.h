#pragma once
// The driver of the game scene: steps the services, pauses, resumes, retries and quits.
#include <string>

#include "engine/core/Behaviour.h"

namespace gorsan {

class LevelScript : public engine::Behaviour {
  GORSAN_CLONEABLE(LevelScript)
 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void StartLevel();
  void PauseGame();
  void UnPauseGame();
  void NextLevel();
  void RetryGame();
  void QuitGame();
  void LevelComplete();
  void LoadApplicationLevel(const std::string& scene);

  // A mission asked for on the command line: set up and started at once, past the menus and
  // the get-ready sequence. 0: none.
  static inline int directMission = 0;
  // Every mission is played by the bot (gorsan --autoplay).
  static inline bool autoplay = false;

  bool acceptUserInput = false;
  float pTimeScale = 1.0f;

 private:
  void ResumeIfPaused();
};

}  // namespace gorsan
