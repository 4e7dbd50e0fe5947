#pragma once
// The start-up object: loads the data texts, restores saved progress, creates the services and
// hands over to the loading scene. It survives every scene change; a second one removes itself.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

namespace gorsan {

class StartUpCode : public engine::Behaviour {
  GORSAN_CLONEABLE(StartUpCode)
 public:
  // The globals text and the parts of the shared text, named by their files.
  std::string globalsText, globalsName = "Globals";
  std::vector<std::pair<std::string, std::string>> sharedTexts;  // name, text

  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationPause(bool paused) override;
  void Initialize();

  bool pInitialized = false;
  bool avoidStartUpPause = true;
  // Set on a second start-up object as it queues its own destroy: it does nothing at all.
  bool pFinished = false;
  static inline bool pRanOnce = false;
};

}  // namespace gorsan
