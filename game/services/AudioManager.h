#pragma once
// The one service through which the game plays sound: 2D effects on the "GameAudio" object,
// positional effects on a scene object with a named sound set, and music. Every play makes a new
// source that destroys itself when its loops are done; the two lists are what the mute, stop and
// volume operations walk (newest first).
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace gorsan {

class AudioManager {
 public:
  using Source = engine::Ref<engine::AudioSource>;

  AudioManager();

  static inline engine::Ref<engine::GameObject> audioObject;

  std::vector<Source> effectsAudioSources;  // oldest first
  std::vector<Source> musicAudioSources;    // oldest first
  static constexpr int LIST_CLEAN_TIME = 60;
  int pCleanLists = LIST_CLEAN_TIME;

  // 2D effects. Loop: 0 once, n > 0 n + 1 times, negative until stopped.
  Source PlaySFX(const std::string& aName);
  Source PlaySFX(const std::string& aName, float aVolume);
  Source PlaySFX(const std::string& aName, float aVolume, int aLoop);
  Source PlaySFX(const std::string& aBundle, const std::string& aName);
  Source PlaySFX(const std::string& aBundle, const std::string& aName, float aVolume);
  Source PlaySFX(const std::string& aBundle, const std::string& aName, float aVolume, int aLoop);

  // Positional effects carried by aObject, shaped by the sound set aSet of the shared data.
  Source PlaySFX3D(const std::string& aName, engine::GameObject* aObject);
  Source PlaySFX3D(const std::string& aName, engine::GameObject* aObject, const std::string& aSet);
  Source PlaySFX3D(const std::string& aBundle, const std::string& aName, engine::GameObject* aObject,
                   const std::string& aSet);

  // Music, on "GameAudio" unless an object is given.
  Source PlayMusic(const std::string& aName);
  Source PlayMusic(const std::string& aName, float aVolume);
  Source PlayMusic(const std::string& aName, engine::GameObject* aObject);
  Source PlayMusic(const std::string& aName, float aVolume, int aLoop);
  Source PlayMusic(const std::string& aName, float aVolume, int aLoop, engine::GameObject* aObject);
  Source PlayMusic(const std::string& aBundle, const std::string& aName);
  Source PlayMusic(const std::string& aBundle, const std::string& aName, float aVolume);
  Source PlayMusic(const std::string& aBundle, const std::string& aName, engine::GameObject* aObject);
  Source PlayMusic(const std::string& aBundle, const std::string& aName, float aVolume, int aLoop);
  Source PlayMusic(const std::string& aBundle, const std::string& aName, float aVolume, int aLoop,
                   engine::GameObject* aObject);

  void MuteSFX(bool aMuted);
  void MuteMusic(bool aMuted);
  void MuteAllAudio(bool aMuted);

  void StopSFX(const std::string& aName);
  void StopMusic(const std::string& aName);
  void StopAllSFX();
  void StopAllMusic();
  void StopAllAudio();

  Source GetSFX(const std::string& aName);
  Source GetMusic(const std::string& aName);

  // Scaled by the player's volume setting.
  void SetSFXVolume(const std::string& aName, float aVolume);
  void SetMusicVolume(const std::string& aName, float aVolume);
  // Set as given, without the player's setting (fades, pause, the settings panel).
  void SetAllSFXVolume(float aVolume);
  void SetAllMusicVolume(float aVolume);

  void CleanAudioSourcesList();
  void LogAllAudio();

  // Once per frame (LevelScript): the M key and the purge of dead entries.
  void Update();

 private:
  Source Play(std::vector<Source>& list, engine::GameObject* carrier,
              const std::shared_ptr<engine::AudioClip>& clip);
  static void ApplyLoop(engine::AudioSource* source, int aLoop);
};

}  // namespace gorsan
