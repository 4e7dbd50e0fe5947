#pragma once
// The driver of the game scene: steps the services, pauses, resumes, retries and quits.
#include <string>

#include "engine/core/Behaviour.h"

class LevelScript : public engine::Behaviour {
  GORSAN_CLONEABLE(LevelScript)
 public:
  void Awake() override;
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

  bool acceptUserInput = false;
  float pTimeScale = 1.0f;

 private:
  void ResumeIfPaused();
};
