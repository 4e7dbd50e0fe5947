#pragma once
// The settings screen: music and sound effects on or off, their volumes in eleven steps, window
// mode and effects quality. Each press takes effect at once and is saved with the preferences.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/interface/PanelButtonReceiver.h"

namespace gorsan {

class SettingsPanel : public PanelButtonReceiver {
  GORSAN_CLONEABLE(SettingsPanel)
 public:
  using Object = engine::Ref<engine::GameObject>;
  Object audioSettings, settingsBackButton, settingsWindow;
  Object music, musicVolume, sound, soundVolume;  // button groups
  Object windowMode, quality;                     // button groups
  Object cameraMode;
  Object aButton;
  engine::Color normalColor{1, 1, 1, 1};
  engine::Color greyColor{0.55f, 0.55f, 0.6f, 1};

  void OnEnable() override;
  void OnButton(engine::GameObject* go);
  void OnButton(const std::string& aButtonName) override;
  void SetButtonState(engine::GameObject* go, bool state);
  void ResetButtonStates(engine::GameObject* parent);
  void ResetPanel();

  // At start-up, after the user data: checks the player's choices and drops an older build's copies.
  static void LoadPreferences();
  static void SavePreferences();

 private:
  engine::GameObject* Button(const std::string& name) const;
  void Select(const std::string& name);
};

}  // namespace gorsan
