/*
 * Polls the settings in Update and swaps a sprite only when the name to show has changed. Awake
 * has to find the icon images first; on mobile it also hides three buttons, and Update then
 * follows the audio icon alone.
 */
#include "game/interface/OptionsPanel.h"

#include "engine/render/Screen.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/interface/AtlasSprites.h"

namespace gorsan {

using engine::GameObject;

namespace {

engine::Image* IconOf(GameObject* button) {
  engine::Transform* icon = button ? button->transform()->Find("Icon") : nullptr;
  return icon ? icon->gameObject()->GetComponent<engine::Image>() : nullptr;
}

// Compares pointers, not text, so names must be string literals or others that outlive the panel;
// a temporary buffer would leave `shown` dangling. A missing icon returns before `shown` is set,
// so one assigned later still gets its sprite.
void Show(engine::Image* icon, const char* name, const char*& shown) {
  if (!icon || !*name || shown == name) return;
  shown = name;
  icon->sprite = AtlasSprites::Get("Options", name);
}

}  // namespace

const char* OptionsPanel::AudioIconName() {
  // Music and effects both switched off count as sound off, even when nothing is muted.
  return !Data::muteAllSound && (Data::music || Data::sfx) ? "SoundOn" : "SoundOff";
}

// The icon names what a press does: full screen from a window, a window from full screen.
const char* OptionsPanel::FullscreenIconName() { return engine::Screen::fullScreen ? "Windowed" : "Fullscreen"; }

const char* OptionsPanel::QualityIconName() {
  if (Data::quality == "Fantastic") return "QualityHigh";
  if (Data::quality == "Simple") return "QualityMedium";
  if (Data::quality == "Fastest") return "QualityLow";
  return "";
}

void OptionsPanel::Awake() {
  audioToggleIcon = IconOf(audioToggleButton);
  fullscreenToggleIcon = IconOf(fullscreenToggleButton);
  effectsQualityToggleIcon = IconOf(effectsQualityToggleButton);
  if (!GameData::mobile) return;
  if (GameObject* row = optionsButtons) row->transform()->set_localScale({1, 1, 1});
  for (GameObject* b : {leaderboardsButton.get(), fullscreenToggleButton.get(), effectsQualityToggleButton.get()})
    if (b) b->SetActive(false);
}

void OptionsPanel::Update() {
  Show(audioToggleIcon, AudioIconName(), audioShown_);
  if (GameData::mobile) return;
  if (GameObject* b = leaderboardsButton) b->SetActive(false);
  Show(fullscreenToggleIcon, FullscreenIconName(), fullscreenShown_);
  Show(effectsQualityToggleIcon, QualityIconName(), qualityShown_);
}

}  // namespace gorsan
