// The settings screen: a row of tabs over three pages (general, video, audio), one
// setting a row, and the back button. A chosen button keeps a green plate (orange is the focus
// everywhere else); a stepper walks its values with the arrows beside it.
#include <string>
#include <utility>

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

// Laid over the blue plate by Choice as the "Selected" child, so the current choice stays readable
// while the plate underneath changes tint with focus.
const Color kChosenGreen{0.16f, 0.6f, 0.3f, 1.0f};

// A choice button: its plate tints with focus; the "Selected" child marks the current choice.
GameObject* Choice(GameObject* group, const std::string& name, const std::string& label, float x, float width) {
  // The x is measured from the middle of the group and the height is fixed at 50, the height of a
  // row, so callers place choices by offset and width alone.
  GameObject* go = Node(group, name, {0.5f, 0.5f}, {x, 0}, {width, 50});
  Image* img = go->AddComponent<Image>();
  img->sprite = Sprites::Get("Icons/Panel");
  auto* b = go->AddComponent<Button>();
  // The plate is the graphic the button tints, and it keeps its raycast setting. The children
  // below are made through Picture and Words, which turn theirs off.
  b->targetGraphic = img;
  b->colors.normalColor = kButtonBlue;
  b->colors.highlightedColor = {0.3f, 0.6f, 1.0f, 1};
  b->colors.selectedColor = kButtonOrange;  // the focus, as on every other screen
  // The same blue as the normal state, so a disabled choice doesn't look dimmed.
  b->colors.disabledColor = kButtonBlue;
  // Left active here, and filling the same rect as the label. Tab looks this child up by the name
  // "Selected".
  Picture(Stretch(go, "Selected"), kChosenGreen, "Icons/Panel");
  Words(Stretch(go, "Label"), label, 24);
  return go;
}

// Returns the group, not the title. The two are siblings, so hiding the group leaves its title in
// place. The title box spans x -440 to -210, and the group's right edge, 110 + 340, meets the edge
// of the 900-wide window at 450.
GameObject* Row(GameObject* window, const std::string& group, const std::string& titleKey, float y) {
  Words(Node(window, group + "Title", {0.5f, 0.5f}, {-325, y}, {230, 50}), T(titleKey), 24, kGold, TextAnchor::MiddleLeft);
  return Node(window, group, {0.5f, 0.5f}, {110, y}, {680, 50});
}

// A tab: its page's tab is underlined, so the focus tint still shows on it.
GameObject* Tab(GameObject* row, const std::string& name, const std::string& label, float x, float width) {
  GameObject* tab = Choice(row, name, label, x, width);
  // Relies on the child name given in Choice; rename both together.
  GameObject* mark = tab->transform()->Find("Selected")->gameObject();
  auto* rt = mark->GetComponent<RectTransform>();
  // Anchors at 10% and 90% of the width with a zero x delta make the bar 80% of the tab, 158.4 for
  // a width of 198. The equal y anchors make 8 its real height.
  rt->anchorMin = {0.1f, 0};
  rt->anchorMax = {0.9f, 0};
  rt->sizeDelta = {0, 8};
  rt->anchoredPosition = {0, 2};
  return tab;
}

// "<" value ">": the two buttons step, the text between shows the current value.
GameObject* Stepper(GameObject* page, const std::string& group, const std::string& titleKey, float y) {
  GameObject* row = Row(page, group, titleKey, y);
  // The offsets leave gaps of 7: this arrow ends at -282, the value box runs from -275 to 15 and
  // the other arrow starts at 22.
  Choice(row, group + "DownButton", "<", -310, 56);
  Words(Node(row, "Value", {0.5f, 0.5f}, {-130, 0}, {290, 50}), "", 26);
  Choice(row, group + "UpButton", ">", 50, 56);
  return row;
}

// Button names grow from the group, so "VSync" gives "VSyncOnButton" and "VSyncOffButton".
GameObject* OnOff(GameObject* page, const std::string& group, const std::string& titleKey, float y) {
  GameObject* row = Row(page, group, titleKey, y);
  Choice(row, group + "OnButton", T("OnText"), -260, 110);
  Choice(row, group + "OffButton", T("OffText"), -140, 110);
  return row;
}

// A page fills the window, so its rows use the same centre-based coordinates as the window's own
// children. It starts hidden, and BuildSettings doesn't show one.
GameObject* Page(GameObject* window, const std::string& name) {
  GameObject* page = Stretch(window, name + "Page");
  page->SetActive(false);
  return page;
}

// Untitled steps named by level, from "MusicVolume0Button" to "MusicVolume10Button". Step k sits
// at -290 + 58k, so 0 is at -290, 5 at 0 and 10 at 290; the 52-wide buttons leave gaps of 6.
GameObject* VolumeRow(GameObject* window, const std::string& group, float y) {
  GameObject* row = Node(window, group, {0.5f, 0.5f}, {110, y}, {680, 50});
  for (int k = 0; k <= 10; ++k)
    Choice(row, group + std::to_string(k) + "Button", std::to_string(k), -290.0f + 58.0f * float(k), 52);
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

  // The tabs; a page shows under its own.
  settings->tabs = Node(window, "Tabs", {0.5f, 0.5f}, {0, 215}, {840, 56});
  // The first string is the stem shared by the tab and its page, as in "VideoTabButton" and
  // "VideoPage"; the second is the language key.
  const std::pair<const char*, const char*> tabs[] = {{"General", "GeneralText"}, {"Video", "VideoText"}, {"Audio", "AudioText"}};
  // Centres fall at -206, 0 and 206, which leaves 8 between tabs of 198.
  float x = -206;
  for (const auto& [page, key] : tabs) {
    Tab(settings->tabs, std::string(page) + "TabButton", T(key), x, 198);
    x += 206;
  }

  GameObject* general = Page(window, "General");
  settings->language = Stepper(general, "Language", "LanguageText", 130);
  settings->mouseSensitivity = Stepper(general, "MouseSensitivity", "MouseSensitivityText", 60);
  settings->invertMouse = OnOff(general, "InvertMouse", "InvertMouseText", -10);
  settings->fieldOfView = Stepper(general, "FieldOfView", "FieldOfViewText", -80);

  GameObject* video = Page(window, "Video");
  settings->resolution = Stepper(video, "Resolution", "ResolutionText", 130);
  settings->windowMode = Row(video, "WindowMode", "WindowModeText", 60);
  // Choices 170 wide and 180 apart; the first starts at -315, the same left edge as the On button
  // of an OnOff row.
  Choice(settings->windowMode, "WindowedButton", T("WindowedText"), -230, 170);
  Choice(settings->windowMode, "FullscreenButton", T("FullScreenText"), -50, 170);
  Choice(settings->windowMode, "BorderlessButton", T("BorderlessText"), 130, 170);
  settings->vSync = OnOff(video, "VSync", "VSyncText", -10);
  settings->quality = Row(video, "Quality", "QualityText", -80);
  Choice(settings->quality, "QualityLowButton", T("FastestText"), -230, 170);
  Choice(settings->quality, "QualityMediumButton", T("SimpleText"), -50, 170);
  Choice(settings->quality, "QualityHighButton", T("FantasticText"), 130, 170);

  GameObject* audio = Page(window, "Audio");
  settings->audioSettings = audio;
  settings->music = Row(audio, "Music", "MusicText", 130);
  // Same names and offsets as OnOff would give, so a layout change there has to be repeated here
  // and in the sound row.
  Choice(settings->music, "MusicOnButton", T("OnText"), -260, 110);
  Choice(settings->music, "MusicOffButton", T("OffText"), -140, 110);
  // Set 60 below its switch, with 80 down to the next switch, so the untitled volume reads as part
  // of the row above it.
  settings->musicVolume = VolumeRow(audio, "MusicVolume", 70);
  settings->sound = Row(audio, "Sound", "SoundText", -10);
  Choice(settings->sound, "SoundOnButton", T("OnText"), -260, 110);
  Choice(settings->sound, "SoundOffButton", T("OffText"), -140, 110);
  settings->soundVolume = VolumeRow(audio, "SoundVolume", -70);

  // MenuButton localizes the key itself, so the key goes in bare rather than through T.
  settings->controlsButton =
      MenuButton(window, "ControlsButton", "ControlsText", "Icons/Settings", {-200, -260}, {360, 70})->gameObject();
  settings->settingsBackButton =
      MenuButton(window, "SettingsBackButton", "BackText", "Icons/Back", {200, -260}, {360, 70})->gameObject();
  return panel;
}

}  // namespace content::interface
