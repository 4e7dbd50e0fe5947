#pragma once
// The row of small option buttons with the menu and the pause menu. Their icons follow the
// settings: sound on or off, the window mode a press would switch to, the effects quality.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace gorsan {

class OptionsPanel : public engine::Behaviour {
  GORSAN_CLONEABLE(OptionsPanel)
 public:
  using Object = engine::Ref<engine::GameObject>;
  Object optionsButtons, settingsButton, helpButton, audioToggleButton, fullscreenToggleButton,
      effectsQualityToggleButton, leaderboardsButton;
  engine::Ref<engine::Image> audioToggleIcon, fullscreenToggleIcon, effectsQualityToggleIcon;

  void Awake() override;
  void Update() override;

  // The options sprite each icon shows for the current settings ("" leaves it as it is).
  static const char* AudioIconName();
  static const char* FullscreenIconName();
  static const char* QualityIconName();

 private:
  // The sprites shown last: each one is looked up only when its setting changes.
  const char* audioShown_ = nullptr;
  const char* fullscreenShown_ = nullptr;
  const char* qualityShown_ = nullptr;
};

}  // namespace gorsan
