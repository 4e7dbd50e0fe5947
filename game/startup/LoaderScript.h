/*
 * Declares the component that shows loading progress and then enters the game. Its panel, fill and
 * text references are looked up in Awake, and the functions returning Sequence are coroutines that
 * run across several frames.
 */
#pragma once
// The loading scene: an optional preloader with a loading bar, then the game scene.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace gorsan {

class LoaderScript : public engine::Behaviour {
  GORSAN_CLONEABLE(LoaderScript)
 public:
  void Awake() override;
  void Start() override;
  void OnButton(engine::GameObject* button);
  void OpenURL(std::string url);

  engine::Ref<engine::GameObject> preloaderPanel;
  engine::Ref<engine::Transform> loadingBarFillTransform;
  engine::Ref<engine::Text> loadingBarText;
  // The last streaming progress read, used directly as the fill's x scale.
  float loadingProgress = 0.0f;

 private:
  engine::Sequence LoadLevelSequence();
  engine::Sequence WaitForLevelStreamed(std::string scene);
  engine::Sequence LoadLevelAsync();
  void SetUpButtonsInHierarchy();
  void SetChildActive(const char* name, bool on);
  void SetBarText(const std::string& text);
  bool switchingToStartUp_ = false;
};

}  // namespace gorsan
