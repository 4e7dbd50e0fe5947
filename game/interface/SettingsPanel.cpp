#include "game/interface/SettingsPanel.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/resources/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/Data.h"
#include "game/data/Scripts.h"
#include "game/data/UserData.h"
#include "game/interface/VolumeSteps.h"
#include "game/services/AudioManager.h"
#include "game/services/Options.h"

namespace gorsan {

using engine::Debug;
using engine::GameObject;
using engine::SettingsStore;

namespace {

bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

AudioManager* Audio() { return Scripts::audioManager.get(); }

const char* QualityButton(const std::string& quality) {
  if (quality == "Fastest") return "QualityLowButton";
  if (quality == "Fantastic") return "QualityHighButton";
  return "QualityMediumButton";
}

// The step a volume button stands for, from its label ("0".."10"); -1 when it is not a number.
int LabelStep(GameObject* button) {
  engine::Transform* label = button ? button->transform()->Find("Label") : nullptr;
  auto* text = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
  if (!text || text->text.empty() || text->text.size() > 2) return -1;
  int value = 0;
  for (char c : text->text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value <= 10 ? value : -1;
}

}  // namespace

GameObject* SettingsPanel::Button(const std::string& name) const {
  for (const Object* group : {&music, &musicVolume, &sound, &soundVolume, &windowMode, &quality})
    if (GameObject* g = group->get())
      if (engine::Transform* t = g->transform()->Find(name)) return t->gameObject();
  return nullptr;
}

void SettingsPanel::Select(const std::string& name) {
  if (GameObject* b = Button(name)) SetButtonState(b, true);
}

void SettingsPanel::OnEnable() { ResetPanel(); }

void SettingsPanel::ResetPanel() {
  for (const Object* group : {&music, &musicVolume, &sound, &soundVolume, &windowMode, &quality})
    ResetButtonStates(group->get());
  Select(Data::music ? "MusicOnButton" : "MusicOffButton");
  Select("MusicVolume" + std::to_string(VolumeStep(Data::musicVolume)) + "Button");
  Select(Data::sfx ? "SoundOnButton" : "SoundOffButton");
  Select("SoundVolume" + std::to_string(VolumeStep(Data::sfxVolume)) + "Button");
  Select(engine::Screen::fullScreen ? "FullscreenButton" : "WindowedButton");
  Select(QualityButton(Data::quality));
}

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

void SettingsPanel::OnButton(GameObject* go) {
  aButton = go;
  OnButton(go ? go->name : std::string());
}

void SettingsPanel::OnButton(const std::string& name) {
  Debug::Log("Settings OnButton received: " + name);
  GameObject* pressed = Button(name);
  if (!pressed) {
    Debug::Log("[SettingsPanel] No settings button named \"" + name + "\"");
    return;
  }
  aButton = pressed;
  AudioManager* audio = Audio();
  if (name == "MusicOnButton" || name == "MusicOffButton") {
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
  } else if (name == "WindowedButton" || name == "FullscreenButton") {
    ResetButtonStates(windowMode);
    if ((name == "FullscreenButton") != engine::Screen::fullScreen) Options::ToggleFullScreen();
  } else if (Has(name, "Quality")) {
    ResetButtonStates(quality);
    Data::quality = name == "QualityLowButton" ? "Fastest" : name == "QualityHighButton" ? "Fantastic" : "Simple";
    Options::SetVisuals();
  }
  SetButtonState(pressed, true);
  if (audio) audio->PlaySFX("Interface/Select");
  UserData::Save();
  SavePreferences();
}

// Sound and quality travel in the user data's preferences text (UserData::Save); only what the
// saved globals do not hold is kept here.
void SettingsPanel::SavePreferences() {
  SettingsStore::SetInt("Window.Fullscreen", engine::Screen::fullScreen ? 1 : 0);
  SettingsStore::Save();
}

void SettingsPanel::LoadPreferences() {
  // Copies of the sound and quality an older build kept beside the saved globals: the saved
  // globals were written with them on every change, so they hold nothing more.
  for (const char* stale : {"Audio.Music", "Audio.Sfx", "Audio.MusicVolume", "Audio.SfxVolume", "Graphics.Quality"})
    if (SettingsStore::HasKey(stale)) SettingsStore::DeleteKey(stale);
  const std::string& q = Data::quality;
  if (q != "Fastest" && q != "Simple" && q != "Fantastic") {
    Debug::LogWarning("[SettingsPanel] Unknown quality \"" + q + "\" in the preferences; using Simple");
    Data::quality = "Simple";
  }
}

}  // namespace gorsan
