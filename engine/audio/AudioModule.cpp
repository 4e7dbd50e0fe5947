/*
 * Keeps the list of registered sources, advances their playback clocks and lends them back-end
 * voices. A playing source without a voice is virtual: its time and mix still advance, and it
 * starts from the current time once it gets a voice. Play and Stop reach the module at once to
 * claim or free a voice, while starting the sound waits for Update. The module and its sources
 * hold raw pointers to each other, so both sides clear them when they part.
 */
#include "engine/audio/AudioModule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMix.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
bool WantsDevice(bool tryDevice) {
  if (!tryDevice) return false;
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  return !(driver && std::strcmp(driver, "dummy") == 0);
}
}  // namespace

AudioModule::AudioModule(bool tryDevice) : previous_(current_) {
  if (WantsDevice(tryDevice)) {
    std::string error;
    backend_ = CreateOpenALBackend(&error);
    if (!backend_) {
      // Once per process: headless machines have no device and that is fine.
      static bool logged = false;
      if (!logged) Debug::Notice("[AudioModule] No sound device (" + error + "), playing silently.");
      logged = true;
    }
  }
  // Taken before the null back end is filled in, since backend_ is never null afterwards.
  hasDevice_ = backend_ != nullptr;
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
  current_ = this;
}

AudioModule::~AudioModule() {
  // Sources may outlive the module, so each loses its voice and its pointer here while the back
  // end still exists.
  for (AudioSource* s : sources_) {
    if (s->voice_ >= 0) backend_->Stop(s->voice_), backend_->ReleaseVoice(s->voice_);
    s->voice_ = -1;
    s->module_ = nullptr;
    s->moduleIndex_ = -1;
  }
  sources_.clear();
  if (listener_) listener_->module_ = nullptr;
  backend_.reset();
  if (current_ == this) current_ = previous_;
}

void AudioModule::Register(AudioSource* s) {
  if (s->module_ == this) return;
  if (s->module_) s->module_->Unregister(s);
  s->module_ = this;
  s->moduleIndex_ = int(sources_.size());
  // Forgets the old position, so a source moved while unregistered does not get a huge velocity on
  // its first update.
  s->hasLastPosition_ = false;
  sources_.push_back(s);
}

void AudioModule::Unregister(AudioSource* s) {
  if (s->module_ != this) return;
  DropVoice(s);
  int i = s->moduleIndex_;
  if (i >= 0 && i < int(sources_.size()) && sources_[size_t(i)] == s) {
    // The last source fills the gap, which avoids shifting the rest but changes their order; its
    // stored index must follow.
    sources_[size_t(i)] = sources_.back();
    sources_[size_t(i)]->moduleIndex_ = i;
    sources_.pop_back();
  }
  s->module_ = nullptr;
  s->moduleIndex_ = -1;
}

void AudioModule::SetListener(AudioListener* l) {
  // The newest listener wins. The displaced one is not restored when the new one goes away.
  if (listener_ && listener_ != l) listener_->module_ = nullptr;
  listener_ = l;
  l->module_ = this;
}

void AudioModule::ClearListener(AudioListener* l) {
  if (listener_ == l) listener_ = nullptr;
  l->module_ = nullptr;
}

void AudioModule::DropVoice(AudioSource* s) {
  if (s->voice_ < 0) return;
  backend_->Stop(s->voice_);
  backend_->ReleaseVoice(s->voice_);
  s->voice_ = -1;
}

void AudioModule::OnPlay(AudioSource* s) {
  if (s->voice_ >= 0) return;  // restarts on the next update
  int v = backend_->AcquireVoice();
  // Without a device AcquireVoice gives -1 for every source, and there is nothing to take over.
  if (v < 0 && hasDevice_) {
    // Every voice taken: the least important playing source gives its voice up and goes on
    // virtually (its time still runs), so a 2D click is never lost to a distant engine loop.
    AudioSource* victim = nullptr;
    for (AudioSource* o : sources_)
      if (o->voice_ >= 0 && o->priority > s->priority && (!victim || o->priority > victim->priority))
        victim = o;
    // The victim has the highest priority number above the newcomer's: for a newcomer at 128, a
    // source at 256 yields before one at 200. Equal priorities never displace each other. The
    // voice changes hands without being released.
    if (victim) {
      v = victim->voice_;
      backend_->Stop(v);
      victim->voice_ = -1;
      victim->restart_ = true;
    }
  }
  s->voice_ = v;
}

void AudioModule::OnStop(AudioSource* s) { DropVoice(s); }

// Lets a virtual source pick up a free voice during Update; unlike OnPlay it takes none from
// others.
void AudioModule::GiveVoice(AudioSource* s) {
  if (s->voice_ >= 0 || !hasDevice_) return;
  s->voice_ = backend_->AcquireVoice();
  if (s->voice_ >= 0) s->restart_ = true;
}

ListenerPose AudioModule::Pose() const { return pose_; }

void AudioModule::Update(float dt) {
  if (listener_ && listener_->transform()) {
    Transform* t = listener_->transform();
    Vector3 p = t->position();
    pose_.velocity = dt > 0.0f ? (p - lastListenerPosition_) / dt : Vector3(0.0f);
    pose_.position = p;
    pose_.rotation = t->rotation();
    lastListenerPosition_ = p;
  } else {
    // Without a listener the last position and rotation stay in use, and only the motion stops.
    pose_.velocity = Vector3(0.0f);
  }
  float master = Mathf::Clamp01(AudioListener::volume);
  // lastMasterGain_ starts at -1, outside the clamped range, so the first update sends the gain.
  if (master != lastMasterGain_) {
    backend_->SetMasterGain(master);
    lastMasterGain_ = master;
  }

  for (size_t i = 0; i < sources_.size(); ++i) {
    AudioSource* s = sources_[i];
    if (!s->playing_) continue;
    const float length = s->clip ? s->clip->length() : 0.0f;
    if (length <= 0.0f) {
      s->Stop();
      continue;
    }
    // The update after Play begins the sound at its start time instead of skipping the first dt.
    if (s->fresh_) {
      s->fresh_ = false;
    } else {
      s->time_ += dt * std::max(0.0f, s->pitch);
      if (s->time_ >= length) {
        if (!s->loop) {
          s->Stop();
          continue;
        }
        // The remainder carries over: 2.3 seconds into a 2 second clip becomes 0.3, even if dt
        // spans several loops.
        s->time_ = std::fmod(s->time_, length);
      }
    }
    Transform* t = s->transform();
    // A source without a transform is placed at the listener, so distance does not weaken it.
    Vector3 pos = t ? t->position() : pose_.position;
    Vector3 vel{0.0f};
    if (s->hasLastPosition_ && dt > 0.0f) vel = (pos - s->lastPosition_) / dt;
    s->lastPosition_ = pos;
    s->hasLastPosition_ = true;
    s->mix_ = ComputeVoiceMix(*s, pos, vel, pose_);

    GiveVoice(s);
    // restart_ stays set for a virtual source, so the request is not lost.
    if (s->voice_ < 0) continue;
    if (s->restart_) {
      backend_->Start(s->voice_, s->clip, s->time_, s->mix_);
      s->restart_ = false;
    } else {
      backend_->Apply(s->voice_, s->mix_);
    }
  }
}

// Uses unscaled time, so game time scaling does not slow playback.
void AudioModule::AfterLateUpdate() { Update(Time::unscaledDeltaTime); }

}  // namespace engine
