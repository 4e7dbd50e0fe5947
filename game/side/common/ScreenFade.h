#pragma once
// A full-screen tint that fades in from black when a scene starts and, on EndScene, out to black
// before going back to the scene this one was entered from.
#include "engine/core/Behaviour.h"

namespace engine {
class Image;
}

namespace gorsan {

class ScreenFade final : public engine::Behaviour {
  GORSAN_CLONEABLE(ScreenFade)
 public:
  float fadeSpeed = 1.5f;
  bool sceneStarting = true;
  engine::Image* tint = nullptr;  // the full-screen image (on the same object when unset)

  void Awake() override;
  void Update() override;
  // Fades to black, then loads the scene the side scene was entered from.
  void EndScene();
  bool ending() const { return ending_; }

 private:
  bool ending_ = false;
  bool loadRequested_ = false;
};

// Esc (or the pad's back button) leaves a side scene through its fade.
class SideSceneExit final : public engine::Behaviour {
  GORSAN_CLONEABLE(SideSceneExit)
 public:
  void Update() override;
};

}  // namespace gorsan
