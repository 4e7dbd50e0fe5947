/*
 * Holds the playback state of one source and passes changes to the audio module. Play, Stop and
 * set_time change the state at once, while the clock only advances in the module's update.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/GameObject.h"

namespace engine {

// Voice, module and playback fields are left at their defaults, so a copy never shares its
// original's voice. A new setting must be added to this list to be copied.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip(o.clip),
      volume(o.volume),
      pitch(o.pitch),
      loop(o.loop),
      mute(o.mute),
      priority(o.priority),
      spatialBlend(o.spatialBlend),
      minDistance(o.minDistance),
      maxDistance(o.maxDistance),
      rolloffMode(o.rolloffMode),
      dopplerLevel(o.dopplerLevel),
      spread(o.spread),
      playOnAwake(o.playOnAwake),
      enabled_(o.enabled_) {}

AudioSource::~AudioSource() { Unregister(); }

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  playing_ = true;
  time_ = 0.0f;
  restart_ = true;
  fresh_ = true;
  if (module_) module_->OnPlay(this);
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  time_ = 0.0f;
  if (module_) module_->OnStop(this);
}

void AudioSource::set_time(float seconds) {
  float len = clip ? clip->length() : 0.0f;
  // In a 5 second clip, 7 becomes 5. On a stopped source the value lasts only until Play resets
  // it.
  time_ = std::clamp(seconds, 0.0f, len);
  if (playing_) {
    restart_ = true;
    if (module_) module_->OnPlay(this);
  }
}

void AudioSource::set_enabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  EnabledChanged();
}

void AudioSource::OnEnable() {
  // Registering comes first so that Play can claim a voice.
  if (AudioModule* m = AudioModule::Current()) m->Register(this);
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  // Stop needs module_, which Unregister clears.
  Stop();
  Unregister();
}

void AudioSource::OnDestroy() {
  Stop();
  Unregister();
}

void AudioSource::Unregister() {
  if (module_) module_->Unregister(this);
}

}  // namespace engine
