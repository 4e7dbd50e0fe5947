#pragma once
// A sound source on a scene object. It moves with its object; the audio module mixes it once per
// frame. Playback state and time are kept here, so the game sees the same state and timing with
// or without a sound device.
#include <memory>

#include "engine/core/Component.h"
#include "engine/audio/AudioTypes.h"
#include "engine/math/Math.h"

namespace engine {

class AudioClip;
class AudioModule;

class AudioSource final : public Component {
  GORSAN_CLONEABLE(AudioSource)
 public:
  AudioSource() = default;
  // A copy has the settings but is not playing.
  AudioSource(const AudioSource& o);
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;         // 0..1
  float pitch = 1.0f;          // playback speed factor
  bool loop = false;
  bool mute = false;
  int priority = 128;          // 0 most important, 256 least; decides who keeps a voice
  float spatialBlend = 0.0f;   // 0 = heard the same everywhere, 1 = fully positional
  float minDistance = 1.0f;    // full volume up to here
  float maxDistance = 500.0f;  // no further fading beyond (linear: silent beyond)
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float dopplerLevel = 1.0f;
  float spread = 0.0f;         // degrees; 360 spreads the sound over all directions
  bool playOnAwake = true;     // starts when enabled with a clip

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // How it was heard in the last audio update.
  const VoiceMix& mix() const { return mix_; }
  // Seconds into the clip.
  float time() const { return time_; }
  void set_time(float seconds);

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool IsEnabledSelf() const override { return enabled_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioModule;
  void Unregister();

  bool enabled_ = true;
  bool playing_ = false;
  float time_ = 0.0f;
  // Owned by the module while registered.
  AudioModule* module_ = nullptr;
  int moduleIndex_ = -1;
  int voice_ = -1;             // back-end voice, -1 while virtual or stopped
  bool restart_ = false;       // the voice must (re)start from time_
  bool fresh_ = false;         // started since the last update: its time starts running next
  Vector3 lastPosition_{0.0f};
  bool hasLastPosition_ = false;
  VoiceMix mix_;
};

}  // namespace engine
