#pragma once
// The settings screen, in pages behind a row of tabs: general (language, mouse, field of view),
// video (resolution, window mode, v-sync, quality) and audio (music and sound effects on or off
// and their volumes in eleven steps). Each press takes effect at once and is saved with the
// preferences.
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
  Object controlsButton;  // beside Back: opens the controls screen
  Object music, musicVolume, sound, soundVolume;  // button groups
  Object windowMode, quality;                     // button groups
  Object invertMouse, vSync;                      // button groups
  // Steppers: a group with "<Name>DownButton", "<Name>UpButton" and the "Value" text.
  Object language, mouseSensitivity, fieldOfView, resolution;
  Object tabs;  // "<Page>TabButton" per page, each showing the window's child "<Page>Page"
  Object cameraMode;
  Object aButton;
  engine::Color normalColor{1, 1, 1, 1};
  engine::Color greyColor{0.85f, 0.88f, 0.86f, 1};  // light: it sits on the chosen plate

  void OnEnable() override;
  void OnButton(engine::GameObject* go);
  void OnButton(const std::string& aButtonName) override;
  void SetButtonState(engine::GameObject* go, bool state);
  void ResetButtonStates(engine::GameObject* parent);
  void ResetPanel();
  // Shows the window's child `page` + "Page" and hides the other pages; false when there is none.
  bool ShowPage(const std::string& page);
  const std::string& page() const { return page_; }

  // At start-up, after the user data: checks the player's choices and drops an older build's copies.
  static void LoadPreferences();
  static void SavePreferences();

 private:
  engine::GameObject* Button(const std::string& name) const;
  engine::GameObject* PageObject(const std::string& page) const;
  void Select(const std::string& name);
  bool Step(const std::string& name);
  void ShowValues();
  void LinkRows();
  std::string page_ = "General";
};

}  // namespace gorsan
