#pragma once
// What plays the mix: OpenAL Soft on a device, or nothing at all.
#include <memory>
#include <string>

#include "engine/audio/AudioTypes.h"

namespace engine {

class AudioClip;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* Name() const = 0;
  // A voice id, or -1 when every voice is taken.
  virtual int AcquireVoice() = 0;
  virtual void ReleaseVoice(int voice) = 0;
  virtual void Start(int voice, const std::shared_ptr<AudioClip>& clip, float offset, const VoiceMix& mix) = 0;
  virtual void Stop(int voice) = 0;
  virtual void Apply(int voice, const VoiceMix& mix) = 0;
  virtual void SetMasterGain(float gain) = 0;
};

// Keeps no state: the module already keeps every source's state and time.
class NullAudioBackend final : public AudioBackend {
 public:
  const char* Name() const override { return "null"; }
  int AcquireVoice() override { return -1; }
  void ReleaseVoice(int) override {}
  void Start(int, const std::shared_ptr<AudioClip>&, float, const VoiceMix&) override {}
  void Stop(int) override {}
  void Apply(int, const VoiceMix&) override {}
  void SetMasterGain(float) override {}
};

// OpenAL Soft on the default device; null when there is no device (error logged by the caller).
std::unique_ptr<AudioBackend> CreateOpenALBackend(std::string* error);

}  // namespace engine
