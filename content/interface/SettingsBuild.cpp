// The settings screen: music and sound on/off with their eleven volume steps, window mode and
// effects quality, one row each, and the back button. A chosen button keeps an orange plate.
#include <string>

#include "content/interface/InterfaceBuild.h"
#include "content/interface/Widgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/SettingsPanel.h"

using namespace engine;
using namespace gorsan;

namespace content::interface {

namespace {

// A choice button: its plate tints with focus; the "Selected" child marks the current choice.
GameObject* Choice(GameObject* group, const std::string& name, const std::string& label, float x, float width) {
  GameObject* go = Node(group, name, {0.5f, 0.5f}, {x, 0}, {width, 50});
  Image* img = go->AddComponent<Image>();
  img->sprite = Sprites::Get("Icons/Panel");
  auto* b = go->AddComponent<Button>();
  b->targetGraphic = img;
  b->colors.normalColor = kButtonBlue;
  b->colors.highlightedColor = {0.3f, 0.6f, 1.0f, 1};
  b->colors.selectedColor = {0.45f, 0.75f, 1.0f, 1};
  b->colors.disabledColor = kButtonBlue;
  Picture(Stretch(go, "Selected"), kButtonOrange, "Icons/Panel");
  Words(Stretch(go, "Label"), label, 24);
  return go;
}

GameObject* Row(GameObject* window, const std::string& group, const std::string& titleKey, float y) {
  Words(Node(window, group + "Title", {0.5f, 0.5f}, {-360, y}, {180, 50}), T(titleKey), 26, kGold, TextAnchor::MiddleLeft);
  return Node(window, group, {0.5f, 0.5f}, {70, y}, {680, 50});
}

GameObject* VolumeRow(GameObject* window, const std::string& group, float y) {
  GameObject* row = Node(window, group, {0.5f, 0.5f}, {70, y}, {680, 50});
  for (int k = 0; k <= 10; ++k)
    Choice(row, group + std::to_string(k) + "Button", std::to_string(k), -310.0f + 62.0f * float(k), 56);
  return row;
}

}  // namespace

GameObject* BuildSettings(GameObject* root) {
  GameObject* panel = Screen(root, "SettingsPanel");
  auto* settings = panel->AddComponent<SettingsPanel>();
  Picture(Stretch(panel, "Filter"), {0, 0, 0, 0.5f});
  GameObject* window = Plate(panel, "SettingsWindow", {0.5f, 0.5f}, {0, -10}, {900, 660});
  settings->settingsWindow = window;
  Words(Node(window, "Title", {0.5f, 0.5f}, {0, 285}, {800, 70}), T("SettingsText"), 52, kGold);
  settings->audioSettings = window;

  settings->music = Row(window, "Music", "MusicText", 200);
  Choice(settings->music, "MusicOnButton", T("OnText"), -260, 110);
  Choice(settings->music, "MusicOffButton", T("OffText"), -140, 110);
  settings->musicVolume = VolumeRow(window, "MusicVolume", 140);
  settings->sound = Row(window, "Sound", "SoundText", 60);
  Choice(settings->sound, "SoundOnButton", T("OnText"), -260, 110);
  Choice(settings->sound, "SoundOffButton", T("OffText"), -140, 110);
  settings->soundVolume = VolumeRow(window, "SoundVolume", 0);

  settings->windowMode = Row(window, "WindowMode", "FullScreenText", -90);
  Choice(settings->windowMode, "WindowedButton", T("WindowedText"), -230, 170);
  Choice(settings->windowMode, "FullscreenButton", T("FullScreenText"), -50, 170);
  settings->quality = Row(window, "Quality", "QualityText", -160);
  Choice(settings->quality, "QualityLowButton", T("FastestText"), -230, 170);
  Choice(settings->quality, "QualityMediumButton", T("SimpleText"), -50, 170);
  Choice(settings->quality, "QualityHighButton", T("FantasticText"), 130, 170);

  MenuButton(window, "ControlsButton", "ControlsText", "Icons/Settings", {-200, -260}, {360, 70});
  settings->settingsBackButton =
      MenuButton(window, "SettingsBackButton", "BackText", "Icons/Back", {200, -260}, {360, 70})->gameObject();
  return panel;
}

}  // namespace content::interface
