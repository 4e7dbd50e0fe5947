/*
 * Starts, tracks and silences the game's sounds. A play call loads a clip, adds an AudioSource to
 * the carrying object, sets its volume and mute from the player's settings in Data, lets ApplyLoop
 * fix its lifetime and appends it to the effects or the music list. The lists hold references that
 * go empty when a source is destroyed, so the code that walks them has to skip or drop dead
 * entries. Update needs a call per frame to handle the mute key and purge those entries.
 */
#include "game/services/AudioManager.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/services/MuteKey.h"
#include "game/services/SoundSets.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/Loader.h"
#include "game/data/UserData.h"

namespace gorsan {

using namespace engine;

namespace {

constexpr const char* kSfxSuffix = "_SFX";
constexpr const char* kMusicSuffix = "_MSC";

bool Live(const AudioManager::Source& s) { return s.get() != nullptr; }

// A clip is named by its sub-path ("Effects/JetPackThrust_SFX"); callers that stop or look up a
// sound may give the full sub-path or only its last part ("JetPackThrust").
bool ClipIs(const AudioManager::Source& s, const std::string& clipName) {
  if (!s->clip) return false;
  const std::string& n = s->clip->name;
  if (n == clipName) return true;
  // The tail must follow a slash, so "JetPackThrust_SFX" matches "Effects/JetPackThrust_SFX" but
  // "Thrust_SFX" does not. The size test comes first because it keeps the index from wrapping
  // below zero.
  return n.size() > clipName.size() && n[n.size() - clipName.size() - 1] == '/' &&
         n.compare(n.size() - clipName.size(), clipName.size(), clipName) == 0;
}

// An empty bundle name means the built-in resources. Otherwise the name only selects the Loader
// path and appears in the log; Loader is not told which bundle is meant. A missing built-in effect
// is logged only with soundDebug on, a missing bundled one regardless.
std::shared_ptr<AudioClip> LoadSfx(const std::string& aBundle, const std::string& aName) {
  if (aBundle.empty()) {
    auto clip = Resources::Load<AudioClip>("Audio/SFX/" + aName + kSfxSuffix);
    if (!clip && GameData::soundDebug) Debug::LogError("SFX sound not found: Audio/SFX/" + aName + kSfxSuffix);
    return clip;
  }
  auto clip = Loader::LoadAudio(aName + kSfxSuffix);
  if (!clip) Debug::LogError("SFX sound not found in bundle " + aBundle + ": Audio/" + aName + kSfxSuffix);
  return clip;
}

// Walks newest to oldest, dropping dead entries on the way; stops at the first live source for
// which `visit` returns true. Returns that source's index, or -1.
int WalkNewestFirst(std::vector<AudioManager::Source>& list,
                    const std::function<bool(AudioManager::Source&)>& visit) {
  // Going backwards keeps the indices right: an erase shifts only entries already visited, so
  // nothing is skipped and the returned index still fits the list.
  for (int i = int(list.size()) - 1; i >= 0; --i) {
    if (!Live(list[size_t(i)])) {
      list.erase(list.begin() + i);
      continue;
    }
    if (visit(list[size_t(i)])) return i;
  }
  return -1;
}

int FindNewest(std::vector<AudioManager::Source>& list, const std::string& clipName) {
  return WalkNewestFirst(list, [&](AudioManager::Source& s) { return ClipIs(s, clipName); });
}

void StopAndDestroy(AudioSource* s) {
  s->Stop();
  Destroy(s);
}

// Muted when the effects switch is off or when everything is muted; MusicMuted applies the same
// rule to music.
bool SfxMuted() { return !(Data::sfx && !Data::muteAllSound); }
bool MusicMuted() { return !(Data::music && !Data::muteAllSound); }

// The settings panel shows the sound switches; it refreshes when M flips them. The interface
// (InterfaceScript::settingsPanel, SettingsPanel::ResetPanel) is not built yet, so this is skipped
// while Scripts::interfaceScript has no settings panel to reach.
void RefreshSettingsPanel() {}

}  // namespace

// Without a world audioObject is not set here, and while it is empty 2D effects, and music given
// no object of its own, return an empty Source instead of playing.
AudioManager::AudioManager() {
  World* world = World::Current();
  if (!world) {
    Debug::LogError("[AudioManager] No world to create \"GameAudio\" in; sound is off.");
    return;
  }
  GameObject* go = world->CreateObject("GameAudio");
  go->AddComponent<AudioListener>();
  // The object has to survive scene changes, since music and 2D effects live on it.
  go->dontDestroyOnLoad = true;
  audioObject = go;
}

// ---- 2D effects ----

AudioManager::Source AudioManager::PlaySFX(const std::string& aName) { return PlaySFX("", aName, 1.0f, 0); }
AudioManager::Source AudioManager::PlaySFX(const std::string& aName, float aVolume) {
  return PlaySFX("", aName, aVolume, 0);
}
AudioManager::Source AudioManager::PlaySFX(const std::string& aName, float aVolume, int aLoop) {
  return PlaySFX("", aName, aVolume, aLoop);
}
AudioManager::Source AudioManager::PlaySFX(const std::string& aBundle, const std::string& aName) {
  return PlaySFX(aBundle, aName, 1.0f, 0);
}
AudioManager::Source AudioManager::PlaySFX(const std::string& aBundle, const std::string& aName, float aVolume) {
  return PlaySFX(aBundle, aName, aVolume, 0);
}

// The shorter overloads end here, with volume 1 and loop 0 standing in for what the caller left
// out.
AudioManager::Source AudioManager::PlaySFX(const std::string& aBundle, const std::string& aName, float aVolume,
                                           int aLoop) {
  if (GameData::soundDebug) Debug::Log("ORVAND! I am playing a 2d SFX. It's name is: " + aName);
  auto clip = LoadSfx(aBundle, aName);
  if (!clip || !audioObject) return {};
  // playOnAwake stays on: vehicles switch their loops off and on by disabling and enabling them.
  AudioSource* s = audioObject->AddComponent<AudioSource>();
  s->priority = 10;
  s->clip = clip;
  // The product is taken once, at the start: a setting of 0.5 and a volume of 0.8 give 0.4, and a
  // later change of the setting does not reach this source by itself.
  s->volume = Data::sfxVolume * aVolume;
  s->minDistance = 50.0f;
  s->dopplerLevel = 0.0f;
  // A muted effect is still played and listed, so that unmuting can make it heard partway through.
  s->mute = SfxMuted();
  // ApplyLoop reads the clip's length, so the clip has to be assigned before this call.
  ApplyLoop(s, aLoop);
  s->Play();
  effectsAudioSources.emplace_back(s);
  return s;
}

// ---- Positional effects ----

AudioManager::Source AudioManager::PlaySFX3D(const std::string& aName, GameObject* aObject) {
  // With no set given, the sound's own name is looked up as the set name.
  return PlaySFX3D("", aName, aObject, aName);
}
AudioManager::Source AudioManager::PlaySFX3D(const std::string& aName, GameObject* aObject, const std::string& aSet) {
  return PlaySFX3D("", aName, aObject, aSet);
}

AudioManager::Source AudioManager::PlaySFX3D(const std::string& aBundle, const std::string& aName,
                                             GameObject* aObject, const std::string& aSet) {
  if (GameData::soundDebug) Debug::Log("ORVAND! I am playing a 3d SFX. It's name is: " + aName);
  if (!aObject || !aObject->IsAlive()) {
    if (GameData::soundDebug)
      Debug::LogError("[AudioManager] PlaySFX3D: the object is null, and this function needs an object to play " +
                      aName + " on.");
    return {};
  }
  const DicDictionary* set = SoundSets::Find(aSet);
  auto clip = LoadSfx(aBundle, aName);
  if (!clip) return {};

  AudioSource* s = aObject->AddComponent<AudioSource>();
  s->priority = 10;
  s->clip = clip;
  s->volume = Data::sfxVolume;
  s->loop = false;
  s->pitch = 1.0f;
  s->dopplerLevel = 1.0f;
  s->rolloffMode = AudioRolloffMode::Linear;
  s->minDistance = 5.0f;
  s->maxDistance = 50.0f;
  s->spatialBlend = 1.0f;
  s->spread = 0.0f;
  int loop = 0;
  // Runs after the defaults above, so what the set writes wins; without a set they stand and the
  // sound plays once. The mute state is assigned afterwards, so it follows the player's settings
  // whatever the set holds.
  if (set) SoundSets::Apply(*set, aSet, *s, loop);
  s->mute = SfxMuted();
  ApplyLoop(s, loop);
  s->Play();
  effectsAudioSources.emplace_back(s);
  return s;
}

// ---- Music ----

AudioManager::Source AudioManager::PlayMusic(const std::string& aName) { return PlayMusic("", aName, 1.0f, 0, nullptr); }
AudioManager::Source AudioManager::PlayMusic(const std::string& aName, float aVolume) {
  return PlayMusic("", aName, aVolume, 0, nullptr);
}
AudioManager::Source AudioManager::PlayMusic(const std::string& aName, GameObject* aObject) {
  return PlayMusic("", aName, 1.0f, 0, aObject);
}
AudioManager::Source AudioManager::PlayMusic(const std::string& aName, float aVolume, int aLoop) {
  return PlayMusic("", aName, aVolume, aLoop, nullptr);
}
AudioManager::Source AudioManager::PlayMusic(const std::string& aName, float aVolume, int aLoop, GameObject* aObject) {
  return PlayMusic("", aName, aVolume, aLoop, aObject);
}
AudioManager::Source AudioManager::PlayMusic(const std::string& aBundle, const std::string& aName) {
  return PlayMusic(aBundle, aName, 1.0f, 0, nullptr);
}
AudioManager::Source AudioManager::PlayMusic(const std::string& aBundle, const std::string& aName, float aVolume) {
  return PlayMusic(aBundle, aName, aVolume, 0, nullptr);
}
AudioManager::Source AudioManager::PlayMusic(const std::string& aBundle, const std::string& aName, GameObject* aObject) {
  return PlayMusic(aBundle, aName, 1.0f, 0, aObject);
}
AudioManager::Source AudioManager::PlayMusic(const std::string& aBundle, const std::string& aName, float aVolume,
                                             int aLoop) {
  return PlayMusic(aBundle, aName, aVolume, aLoop, nullptr);
}

AudioManager::Source AudioManager::PlayMusic(const std::string& aBundle, const std::string& aName, float aVolume,
                                             int aLoop, GameObject* aObject) {
  // The clip is loaded before the carrier is checked, so missing music is logged even when there
  // is nothing to play it on.
  GameObject* carrier = aObject ? aObject : audioObject.get();
  std::shared_ptr<AudioClip> clip;
  if (aBundle.empty()) {
    clip = Resources::Load<AudioClip>("Audio/Music/" + aName + kMusicSuffix);
    if (!clip) Debug::LogError("Music not found: Audio/Music/" + aName + kMusicSuffix);
  } else {
    clip = Loader::LoadAudio(aName + kMusicSuffix);
    if (!clip) Debug::LogError("Music not found in bundle " + aBundle + ": Audio/" + aName + kMusicSuffix);
  }
  if (!clip || !carrier || !carrier->IsAlive()) return {};
  AudioSource* s = carrier->AddComponent<AudioSource>();
  s->priority = 1;
  s->clip = clip;
  s->volume = Data::musicVolume * aVolume;
  s->mute = MusicMuted();
  ApplyLoop(s, aLoop);
  s->Play();
  musicAudioSources.emplace_back(s);
  return s;
}

// Sets the source's lifetime through a delayed Destroy of the component, not of its object. A
// 3-second clip with aLoop 2 is destroyed after 3 * (2 + 1) = 9 seconds, which is three plays. A
// negative aLoop schedules nothing, so someone has to stop it.
void AudioManager::ApplyLoop(AudioSource* s, int aLoop) {
  const float length = s->clip ? s->clip->length() : 0.0f;
  if (aLoop == 0) {
    s->loop = false;
    Destroy(s, length);
  } else if (aLoop > 0) {
    s->loop = true;
    Destroy(s, length * float(aLoop + 1));
  } else {
    s->loop = true;  // until stopped, or until its object goes
  }
}

// ---- Mute, stop, find, volume ----

void AudioManager::MuteSFX(bool aMuted) {
  // The visitor returns false each time, so the walk does not stop early and reaches every live
  // source. Only running sounds change here; new ones take their mute state from Data.
  WalkNewestFirst(effectsAudioSources, [&](Source& s) { s->mute = aMuted; return false; });
}
void AudioManager::MuteMusic(bool aMuted) {
  WalkNewestFirst(musicAudioSources, [&](Source& s) { s->mute = aMuted; return false; });
}
void AudioManager::MuteAllAudio(bool aMuted) {
  MuteSFX(aMuted);
  MuteMusic(aMuted);
}

// Stops just the newest match; older copies of the same sound play on. The suffix is added here,
// so callers pass the name without it.
void AudioManager::StopSFX(const std::string& aName) {
  int i = FindNewest(effectsAudioSources, aName + kSfxSuffix);
  if (i < 0) return;
  StopAndDestroy(effectsAudioSources[size_t(i)].get());
  effectsAudioSources.erase(effectsAudioSources.begin() + i);
}
void AudioManager::StopMusic(const std::string& aName) {
  int i = FindNewest(musicAudioSources, aName + kMusicSuffix);
  if (i < 0) return;
  StopAndDestroy(musicAudioSources[size_t(i)].get());
  musicAudioSources.erase(musicAudioSources.begin() + i);
}
// The loop leaves the list's size alone and clears it at the end, so dead entries need only be
// skipped.
void AudioManager::StopAllSFX() {
  for (Source& s : effectsAudioSources)
    if (Live(s)) StopAndDestroy(s.get());
  effectsAudioSources.clear();
}
void AudioManager::StopAllMusic() {
  for (Source& s : musicAudioSources)
    if (Live(s)) StopAndDestroy(s.get());
  musicAudioSources.clear();
}
void AudioManager::StopAllAudio() {
  StopAllSFX();
  StopAllMusic();
}

// Returns an empty Source when nothing matches, so callers must check it before use. With several
// copies running, the newest is returned.
AudioManager::Source AudioManager::GetSFX(const std::string& aName) {
  int i = FindNewest(effectsAudioSources, aName + kSfxSuffix);
  return i < 0 ? Source() : effectsAudioSources[size_t(i)];
}
AudioManager::Source AudioManager::GetMusic(const std::string& aName) {
  int i = FindNewest(musicAudioSources, aName + kMusicSuffix);
  return i < 0 ? Source() : musicAudioSources[size_t(i)];
}

// Replaces the volume instead of scaling the current one: 0.5 with a player setting of 0.8 gives
// 0.4, whatever was there before. Without a match nothing happens.
void AudioManager::SetSFXVolume(const std::string& aName, float aVolume) {
  int i = FindNewest(effectsAudioSources, aName + kSfxSuffix);
  if (i >= 0) effectsAudioSources[size_t(i)]->volume = aVolume * Data::sfxVolume;
}
void AudioManager::SetMusicVolume(const std::string& aName, float aVolume) {
  int i = FindNewest(musicAudioSources, aName + kMusicSuffix);
  if (i >= 0) musicAudioSources[size_t(i)]->volume = aVolume * Data::musicVolume;
}
// Puts the live effects on one level, so the separate volumes they were started with are lost.
void AudioManager::SetAllSFXVolume(float aVolume) {
  for (Source& s : effectsAudioSources)
    if (Live(s)) s->volume = aVolume;
}
void AudioManager::SetAllMusicVolume(float aVolume) {
  for (Source& s : musicAudioSources)
    if (Live(s)) s->volume = aVolume;
}

// Sources that end through ApplyLoop's delayed Destroy do not leave the lists themselves; without
// this purge the lists would keep growing with empty references.
void AudioManager::CleanAudioSourcesList() {
  std::erase_if(effectsAudioSources, [](const Source& s) { return !Live(s); });
  std::erase_if(musicAudioSources, [](const Source& s) { return !Live(s); });
}

void AudioManager::LogAllAudio() {
  Debug::Log("LogAllAudio:");
  Debug::Log("SFX:");
  // Newest first, the order in which the name lookups search. A source without a clip is shown by
  // its object's name.
  for (auto it = effectsAudioSources.rbegin(); it != effectsAudioSources.rend(); ++it)
    if (Live(*it)) Debug::Log((*it)->clip ? (*it)->clip->name : (*it)->gameObject()->name);
  Debug::Log("Music:");
  for (auto it = musicAudioSources.rbegin(); it != musicAudioSources.rend(); ++it)
    if (Live(*it)) Debug::Log((*it)->clip ? (*it)->clip->name : (*it)->gameObject()->name);
}

// ---- Per frame ----

void AudioManager::Update() {
  if (MuteKeyReleased()) {
    Data::muteAllSound = !Data::muteAllSound;
    const bool on = !Data::muteAllSound;
    // Both switches take the same value, so after a key press effects and music are on or off
    // together, however they were set before. The Data values serve sounds started later, the Mute
    // calls those already running, and the save keeps the choice.
    Data::sfx = on;
    MuteSFX(!on);
    Data::music = on;
    MuteMusic(!on);
    RefreshSettingsPanel();
    UserData::Save();
  }
  // Counts calls, not seconds: starting from 60, the 60th call brings it to 0, purges the lists
  // and starts over.
  if (--pCleanLists < 1) {
    pCleanLists = LIST_CLEAN_TIME;
    CleanAudioSourcesList();
  }
}

}  // namespace gorsan
