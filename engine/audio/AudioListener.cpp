/*
 * Ties a listener to the current audio module while it is enabled, and detaches it through the
 * stored module pointer, which may no longer be the current one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioModule.h"

namespace engine {

AudioListener::~AudioListener() {
  if (module_) module_->ClearListener(this);
}

void AudioListener::OnEnable() {
  if (AudioModule* m = AudioModule::Current()) m->SetListener(this);
}

void AudioListener::OnDisable() {
  if (module_) module_->ClearListener(this);
}

}  // namespace engine
