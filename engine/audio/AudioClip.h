#pragma once
// A sound clip: mono or interleaved 16-bit PCM at a sample rate, with a name. Clips are made by
// recipes (content/audio) and shared through the resources cache; they never change once made.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples);

  std::string name;

  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  int samplesPerChannel() const { return channels_ > 0 ? int(samples_.size()) / channels_ : 0; }
  // Seconds.
  float length() const { return frequency_ > 0 ? float(samplesPerChannel()) / float(frequency_) : 0.0f; }

  // Float samples in [-1, 1] become 16-bit PCM (clamped).
  static std::shared_ptr<AudioClip> FromFloat(std::string name, int frequency, int channels,
                                              const std::vector<float>& samples);

 private:
  int frequency_;
  int channels_;
  std::vector<int16_t> samples_;
};

}  // namespace engine
