/*
 * Drives the settings window: it shows the current settings on the buttons, applies what the
 * player presses and saves it. A press comes in by button name through OnButton, which passes it
 * to the open page's own controller, a tab, a stepper or a group of choice buttons. ResetPanel
 * does the opposite and marks the buttons from the stored settings. LinkRows has to run after a
 * change in which buttons are active or pressable, since the keyboard and pad links are built from
 * that state.
 */
#include "game/interface/SettingsPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/resources/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "game/data/UserData.h"
#include "game/interface/LanguageSwitch.h"
#include "game/interface/VolumeSteps.h"
#include "game/services/AudioManager.h"
#include "game/services/Languages.h"
#include "game/services/Options.h"
#include "game/services/PlayerSettings.h"
#include "game/services/QLocalization.h"

namespace gorsan {

using engine::Debug;
using engine::GameObject;
using engine::Resolution;
using engine::Screen;
using engine::SettingsStore;
using engine::WindowMode;

namespace {

bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Null when no audio manager is set, so callers check before use.
AudioManager* Audio() { return Scripts::audioManager.get(); }

const char* QualityButton(const std::string& quality) {
  if (quality == "Fastest") return "QualityLowButton";
  if (quality == "Fantastic") return "QualityHighButton";
  // "Simple" and any unknown name land on the medium button.
  return "QualityMediumButton";
}

// The step a volume button stands for, from its label ("0".."10"); -1 when it is not a number.
int LabelStep(GameObject* button) {
  engine::Transform* label = button ? button->transform()->Find("Label") : nullptr;
  auto* text = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
  // Two characters at most, which admits "10" and keeps the sum below small.
  if (!text || text->text.empty() || text->text.size() > 2) return -1;
  int value = 0;
  for (char c : text->text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  // "10" builds up as 1, then 1 * 10 + 0 = 10, and passes; "11" gives -1.
  return value <= 10 ? value : -1;
}

const char* WindowModeButton(WindowMode mode) {
  switch (mode) {
    case WindowMode::FullScreen: return "FullscreenButton";
    case WindowMode::Borderless: return "BorderlessButton";
    case WindowMode::Windowed: break;
  }
  return "WindowedButton";
}

std::string Fixed1(float v) {
  // snprintf cuts off what does not fit in the buffer. A value of 2 comes out as "2.0".
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.1f", double(v));
  return buf;
}

// Does nothing when the stepper, its Value child or the text on it is absent.
void SetValueText(engine::GameObject* stepper, const std::string& text) {
  engine::Transform* value = stepper ? stepper->transform()->Find("Value") : nullptr;
  if (auto* t = value ? value->gameObject()->GetComponent<engine::Text>() : nullptr) t->text = text;
}

// What the resolution stepper walks: the display's sizes, or the chosen one alone without a display.
std::vector<Resolution> ResolutionChoices() {
  // The list has at least one entry either way, which Step relies on when it clamps to the last
  // index.
  if (!Screen::resolutions.empty()) return Screen::resolutions;
  return {PlayerSettings::resolution};
}

}  // namespace

// Looks through the groups in this order and takes the first match, so a button name has to be
// unique across them. Groups that are not set are passed over, and null means no group has the
// button.
GameObject* SettingsPanel::Button(const std::string& name) const {
  for (const Object* group : {&music, &musicVolume, &sound, &soundVolume, &windowMode, &quality, &invertMouse, &vSync,
                              &language, &mouseSensitivity, &fieldOfView, &resolution, &tabs})
    if (GameObject* g = group->get())
      if (engine::Transform* t = g->transform()->Find(name)) return t->gameObject();
  return nullptr;
}

// "General" looks for "GeneralPage" in the window; null when the window or the page is absent.
GameObject* SettingsPanel::PageObject(const std::string& name) const {
  GameObject* window = settingsWindow;
  engine::Transform* t = window ? window->transform()->Find(name + "Page") : nullptr;
  return t ? t->gameObject() : nullptr;
}

// Opens one page and closes the others. page_ changes after the page has been found, so an unknown
// name leaves the open page as it is and returns false.
bool SettingsPanel::ShowPage(const std::string& name) {
  GameObject* shown = PageObject(name);
  if (!shown) {
    Debug::LogWarning("[SettingsPanel] No settings page \"" + name + "\"");
    return false;
  }
  page_ = name;
  engine::Transform* w = settingsWindow->transform();
  for (int i = 0; i < w->childCount(); ++i) {
    GameObject* child = w->GetChild(i)->gameObject();
    // Children with other names, such as buttons beside the pages, keep their state.
    if (child->name.ends_with("Page")) child->SetActive(child == shown);
  }
  // The open page's tab keeps its plate lit, and stays pressable so focus can rest on it.
  if (GameObject* row = tabs) {
    engine::Transform* t = row->transform();
    for (int i = 0; i < t->childCount(); ++i) {
      GameObject* tab = t->GetChild(i)->gameObject();
      if (engine::Transform* mark = tab->transform()->Find("Selected"))
        mark->gameObject()->SetActive(tab->name == name + "TabButton");
    }
    // A tab whose page is missing is not offered.
    for (int i = 0; i < t->childCount(); ++i) {
      GameObject* tab = t->GetChild(i)->gameObject();
      const std::string& n = tab->name;
      // "TabButton" has 9 letters: "GeneralTabButton" has 16, so the first 7 remain and
      // "GeneralPage" is looked up.
      if (n.ends_with("TabButton")) tab->SetActive(PageObject(n.substr(0, n.size() - 9)) != nullptr);
    }
  }
  // Comes after the pages and tabs are switched, since hidden buttons are left out of the grid.
  LinkRows();
  return true;
}

// Arrows walk the open page as a grid: left and right along a row, up and down to the nearest
// pressable button of the next row that has one. Left to nearest-in-direction, a chosen button
// (which cannot be pressed) would cut a row's other buttons off from the keyboard and the pad.
void SettingsPanel::LinkRows() {
  using engine::Button;
  using Mode = engine::Navigation::Mode;
  GameObject* open = PageObject(page_);
  GameObject* back = settingsBackButton;
  auto* backButton = back ? back->GetComponent<Button>() : nullptr;
  std::vector<Button*> links;
  // Gives up the explicit links of an earlier layout, so that a button now outside the grid does
  // not keep pointing at old neighbours.
  auto release = [](Button* b) {
    if (b) b->navigation.mode = Mode::Automatic;
  };
  // A page with its own controller lays out its own navigation.
  const bool ownPage = open && open->GetComponent<PanelButtonReceiver>();
  auto x = [](Button* b) {
    auto* rt = b->gameObject()->GetComponent<engine::RectTransform>();
    // A button without a rect counts as standing at 0.
    return rt ? rt->screenRect().center().x : 0.0f;
  };
  std::vector<std::vector<Button*>> rows;
  // Makes one row from the direct children of a group. Each button is released, even one that is
  // then left out, and a group with no fitting button adds no row, so up and down pass over it.
  auto collect = [&](GameObject* group, bool onlyPressable) {
    if (!group) return;
    std::vector<Button*> row;
    engine::Transform* t = group->transform();
    for (int i = 0; i < t->childCount(); ++i) {
      GameObject* child = t->GetChild(i)->gameObject();
      auto* b = child->GetComponent<Button>();
      if (!b) continue;
      release(b);
      if (child->activeSelf() && (!onlyPressable || b->interactable())) row.push_back(b);
    }
    // Left and right follow the place on screen, which may differ from the child order.
    std::sort(row.begin(), row.end(), [&](Button* a, Button* c) { return x(a) < x(c); });
    if (!row.empty()) rows.push_back(std::move(row));
  };
  // Tabs are taken whether pressable or not, while the page's rows leave out the chosen buttons.
  collect(tabs, false);
  if (open && !ownPage) {
    engine::Transform* t = open->transform();
    for (int i = 0; i < t->childCount(); ++i) collect(t->GetChild(i)->gameObject(), true);
  }
  release(backButton);
  // The buttons released so far stay on automatic navigation in these cases.
  if (!open || ownPage || !backButton) return;
  // The bottom row: Controls (when there is one) and Back.
  std::vector<Button*> bottom{backButton};
  if (GameObject* controls = controlsButton; controls && controls->activeSelf())
    if (auto* b = controls->GetComponent<Button>()) {
      release(b);
      bottom.insert(bottom.begin(), b);
    }
  std::sort(bottom.begin(), bottom.end(), [&](Button* a, Button* c) { return x(a) < x(c); });
  rows.push_back(std::move(bottom));
  // Rows are not empty, so there is a result. Among buttons at 100, 200 and 300, a position of 190
  // picks 200; on a tie the left one stays, because the comparison is strict and the row is
  // sorted.
  auto nearest = [&](const std::vector<Button*>& row, float at) {
    Button* best = nullptr;
    for (Button* b : row)
      if (!best || std::abs(x(b) - at) < std::abs(x(best) - at)) best = b;
    return best;
  };
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t i = 0; i < rows[r].size(); ++i) {
      Button* b = rows[r][i];
      engine::Navigation& nav = b->navigation;
      nav.mode = Mode::Explicit;
      // The ends of a row do not wrap round.
      nav.selectOnLeft = i > 0 ? rows[r][i - 1] : nullptr;
      nav.selectOnRight = i + 1 < rows[r].size() ? rows[r][i + 1] : nullptr;
      nav.selectOnUp = r > 0 ? nearest(rows[r - 1], x(b)) : nullptr;
      nav.selectOnDown = r + 1 < rows.size() ? nearest(rows[r + 1], x(b)) : nullptr;
    }
}

// Writes the stepper values afresh from the settings, so it has to follow each change made by
// Step.
void SettingsPanel::ShowValues() {
  SetValueText(language, QLocalization::language());
  SetValueText(mouseSensitivity, Fixed1(GameData::mouseSensitivity));
  SetValueText(fieldOfView, std::to_string(int(std::lround(PlayerSettings::fieldOfView))));
  SetValueText(resolution, std::to_string(PlayerSettings::resolution.width) + " x " +
                               std::to_string(PlayerSettings::resolution.height));
}

// Moves one stepper setting by one step. False means the name belongs to no stepper and OnButton
// should try the choice buttons; true is returned even when a limit kept the value where it was.
bool SettingsPanel::Step(const std::string& name) {
  const bool up = name.ends_with("UpButton");
  if (!up && !name.ends_with("DownButton")) return false;
  const int dir = up ? 1 : -1;
  if (name.starts_with("MouseSensitivity")) {
    // Rounds to a whole number of steps before moving, so float errors do not add up. If the step
    // were 0.5, a value of 1.5 would be step 3, and up would give 4 * 0.5 = 2.0 before the clamp.
    GameData::mouseSensitivity = PlayerSettings::ClampSensitivity(
        float(std::lround(GameData::mouseSensitivity / PlayerSettings::kSensitivityStep) + dir) *
        PlayerSettings::kSensitivityStep);
    Debug::Log("[SettingsPanel] Mouse sensitivity " + Fixed1(GameData::mouseSensitivity));
  } else if (name.starts_with("FieldOfView")) {
    PlayerSettings::fieldOfView = PlayerSettings::ClampFieldOfView(
        float(std::lround(PlayerSettings::fieldOfView / PlayerSettings::kFieldOfViewStep) + dir) *
        PlayerSettings::kFieldOfViewStep);
    Debug::Log("[SettingsPanel] Field of view " + std::to_string(int(PlayerSettings::fieldOfView)));
  } else if (name.starts_with("Language")) {
    const auto& tables = Languages::Tables();
    auto at = std::find(tables.begin(), tables.end(), QLocalization::language());
    const int n = int(tables.size());
    // A language not in the tables counts as the first one.
    const int i = at == tables.end() ? 0 : int(at - tables.begin());
    // Wraps both ways and needs at least one table. With n = 3, down from 0 gives -1 % 3 = -1,
    // then + 3 = 2, the last table; the second % brings sums of n or more back into range.
    PlayerSettings::language = tables[size_t(((i + dir) % n + n) % n)];
    SwitchLanguage(PlayerSettings::language, transform()->root()->gameObject());
  } else if (name.starts_with("Resolution")) {
    const std::vector<Resolution> sizes = ResolutionChoices();
    const Resolution now = PlayerSettings::ChooseResolution(PlayerSettings::resolution, sizes);
    // If the size is not in the list this is the list's length, which the clamp below brings back
    // to the last entry.
    const int i = int(std::find(sizes.begin(), sizes.end(), now) - sizes.begin());
    // Largest first: up is towards the front.
    const int next = std::clamp(i - dir, 0, int(sizes.size()) - 1);
    // No wrapping here: up from index 0 gives -1, which is clamped to 0.
    PlayerSettings::resolution = sizes[size_t(next)];
    Debug::Log("[SettingsPanel] Resolution " + std::to_string(PlayerSettings::resolution.width) + "x" +
               std::to_string(PlayerSettings::resolution.height));
    // In borderless mode the new size is stored but not applied to the window. Otherwise the
    // stored mode is first matched to the one the window is in, so that a change of size does not
    // carry an outdated mode along.
    if (Screen::windowMode != WindowMode::Borderless) {
      PlayerSettings::windowMode = Screen::windowMode;
      PlayerSettings::ApplyWindow();
    }
  } else {
    return false;
  }
  return true;
}

// Marks a button as chosen; a name with no button is passed over.
void SettingsPanel::Select(const std::string& name) {
  if (GameObject* b = Button(name)) SetButtonState(b, true);
}

void SettingsPanel::OnEnable() { ResetPanel(); }

void SettingsPanel::ResetPanel() {
  // Each group is cleared first, because marking one button does not unmark its neighbours. Tabs
  // are left out: ShowPage marks them, and they have to stay pressable.
  for (const Object* group : {&music, &musicVolume, &sound, &soundVolume, &windowMode, &quality, &invertMouse, &vSync,
                              &language, &mouseSensitivity, &fieldOfView, &resolution})
    ResetButtonStates(group->get());
  // Reopens the page last shown, or General when that page cannot be found.
  if (settingsWindow && !ShowPage(page_)) ShowPage("General");
  Select(Data::music ? "MusicOnButton" : "MusicOffButton");
  Select("MusicVolume" + std::to_string(VolumeStep(Data::musicVolume)) + "Button");
  Select(Data::sfx ? "SoundOnButton" : "SoundOffButton");
  Select("SoundVolume" + std::to_string(VolumeStep(Data::sfxVolume)) + "Button");
  // Shows the mode the window is really in, not the stored wish.
  Select(WindowModeButton(Screen::windowMode));
  Select(QualityButton(Data::quality));
  Select(GameData::invertMouse ? "InvertMouseOnButton" : "InvertMouseOffButton");
  Select(PlayerSettings::vSync ? "VSyncOnButton" : "VSyncOffButton");
  ShowValues();
  // ShowPage linked the rows before the choices were marked. Chosen buttons are no longer
  // pressable, so the links are built again.
  LinkRows();
}

// Shows a button as chosen or free. A chosen one cannot be pressed again and gets a grey label.
void SettingsPanel::SetButtonState(GameObject* go, bool state) {
  if (!go) return;
  // The plate of the chosen value; a button without one shows its own image only when chosen.
  if (engine::Transform* mark = go->transform()->Find("Selected")) mark->gameObject()->SetActive(state);
  else if (auto* img = go->GetComponent<engine::Image>()) img->set_enabled(state);
  if (auto* sel = go->GetComponent<engine::Selectable>()) sel->set_interactable(!state);
  if (engine::Transform* label = go->transform()->Find("Label"))
    if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->color = state ? greyColor : normalColor;
}

void SettingsPanel::ResetButtonStates(GameObject* parent) {
  if (!parent) return;
  engine::Transform* t = parent->transform();
  for (int i = 0; i < t->childCount(); ++i) SetButtonState(t->GetChild(i)->gameObject(), false);
}

// Just the name is passed on; a null object becomes an empty name.
void SettingsPanel::OnButton(GameObject* go) {
  aButton = go;
  OnButton(go ? go->name : std::string());
}

// Tries the targets in a fixed order: a name outside the panel's groups goes to the page's
// controller, then come tabs, steppers and choice buttons. The choice branches share the ending
// that marks, relinks, plays the sound and saves.
void SettingsPanel::OnButton(const std::string& name) {
  Debug::Log("Settings OnButton received: " + name);
  GameObject* pressed = Button(name);
  if (!pressed) {
    // A page with its own controller takes the rest.
    if (GameObject* open = PageObject(page_); open && open->activeInHierarchy())
      if (auto* receiver = open->GetComponent<PanelButtonReceiver>(); receiver && receiver != this) {
        // The check against this keeps the panel from calling itself without end when it is itself
        // the receiver on the page.
        receiver->OnButton(name);
        return;
      }
    Debug::Log("[SettingsPanel] No settings button named \"" + name + "\"");
    return;
  }
  // Returns before the saving steps, since a change of page alters no stored setting.
  if (name.ends_with("TabButton")) {
    ShowPage(name.substr(0, name.size() - 9));
    if (AudioManager* audio = Audio()) audio->PlaySFX("Interface/Select");
    return;
  }
  // Steppers have no chosen button, so the value text is refreshed in place of marking and
  // relinking.
  if (Step(name)) {
    ShowValues();
    if (AudioManager* audio = Audio()) audio->PlaySFX("Interface/Select");
    UserData::Save();
    SavePreferences();
    return;
  }
  aButton = pressed;
  AudioManager* audio = Audio();
  if (name == "MusicOnButton" || name == "MusicOffButton") {
    // Clears the whole group; the shared ending then marks the pressed button.
    ResetButtonStates(music);
    Data::music = name == "MusicOnButton";
    if (audio) audio->MuteMusic(!Data::music);
  } else if (name == "SoundOnButton" || name == "SoundOffButton") {
    ResetButtonStates(sound);
    Data::sfx = name == "SoundOnButton";
    if (audio) audio->MuteSFX(!Data::sfx);
  } else if (Has(name, "MusicVolume") || Has(name, "SoundVolume")) {
    const bool isMusic = Has(name, "MusicVolume");
    const int step = LabelStep(pressed);
    // Leaves before the group is cleared or anything is saved, so the former choice stays marked.
    if (step < 0) {
      Debug::LogWarning("[SettingsPanel] " + name + " has no step label; nothing changed");
      return;
    }
    Debug::Log(std::string(isMusic ? "MusicVolume received:" : "SoundVolume received:") + std::to_string(step));
    if (isMusic) {
      Data::musicVolume = StepVolume(step);
      if (audio) audio->SetAllMusicVolume(Data::musicVolume);
      ResetButtonStates(musicVolume);
    } else {
      Data::sfxVolume = StepVolume(step);
      if (audio) audio->SetAllSFXVolume(Data::sfxVolume);
      ResetButtonStates(soundVolume);
    }
  } else if (name == "WindowedButton" || name == "FullscreenButton" || name == "BorderlessButton") {
    ResetButtonStates(windowMode);
    PlayerSettings::windowMode = name == "FullscreenButton"   ? WindowMode::FullScreen
                                 : name == "BorderlessButton" ? WindowMode::Borderless
                                                              : WindowMode::Windowed;
    PlayerSettings::ApplyWindow();
    // The system may refuse a mode: show the one the window is in.
    pressed = Button(WindowModeButton(Screen::windowMode));
  } else if (name == "InvertMouseOnButton" || name == "InvertMouseOffButton") {
    ResetButtonStates(invertMouse);
    GameData::invertMouse = name == "InvertMouseOnButton";
  } else if (name == "VSyncOnButton" || name == "VSyncOffButton") {
    ResetButtonStates(vSync);
    PlayerSettings::vSync = name == "VSyncOnButton";
    Screen::SetVSync(PlayerSettings::vSync);
  } else if (Has(name, "Quality")) {
    ResetButtonStates(quality);
    // The reverse of QualityButton; the two have to agree, or the panel would mark another button
    // when reopened.
    Data::quality = name == "QualityLowButton" ? "Fastest" : name == "QualityHighButton" ? "Fantastic" : "Simple";
    Options::SetVisuals();
  }
  // After a window mode change pressed may be null, and then nothing is marked.
  SetButtonState(pressed, true);
  // The former choice can be pressed again and the new one cannot, so the rows have changed.
  LinkRows();
  // Asked for after the branches, when a new mute state or volume has already been handed over.
  if (audio) audio->PlaySFX("Interface/Select");
  UserData::Save();
  SavePreferences();
}

// Sound and quality travel in the user data's preferences text (UserData::Save); only what the
// saved globals do not hold is kept here.
void SettingsPanel::SavePreferences() {
  SettingsStore::SetInt("Window.Fullscreen", engine::Screen::fullScreen ? 1 : 0);
  // Takes over the mode the window is really in before Save, so a refused mode is not stored.
  PlayerSettings::windowMode = Screen::windowMode;
  PlayerSettings::Save();
  SettingsStore::Save();
}

void SettingsPanel::LoadPreferences() {
  // Copies of the sound and quality an older build kept beside the saved globals: the saved
  // globals were written with them on every change, so they hold nothing more.
  for (const char* stale : {"Audio.Music", "Audio.Sfx", "Audio.MusicVolume", "Audio.SfxVolume", "Graphics.Quality"})
    if (SettingsStore::HasKey(stale)) SettingsStore::DeleteKey(stale);
  const std::string& q = Data::quality;
  if (q != "Fastest" && q != "Simple" && q != "Fantastic") {
    // q refers to Data::quality itself, so the warning has to come before the assignment to show
    // the unknown name.
    Debug::LogWarning("[SettingsPanel] Unknown quality \"" + q + "\" in the preferences; using Simple");
    Data::quality = "Simple";
  }
  PlayerSettings::Load();
}

}  // namespace gorsan
