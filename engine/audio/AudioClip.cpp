/*
 * Stores PCM samples as given and converts float samples to 16-bit on request.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string n, int frequency, int channels, std::vector<int16_t> samples)
    : name(std::move(n)), frequency_(frequency), channels_(channels), samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, int frequency, int channels,
                                                const std::vector<float>& samples) {
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // Clamping comes before scaling because a larger value would not fit in int16_t. For example
    // 1.5 becomes 32767, -1 becomes -32767 and 0.5 rounds to 16384.
    float v = std::clamp(samples[i], -1.0f, 1.0f);
    pcm[i] = int16_t(std::lround(v * 32767.0f));
  }
  return std::make_shared<AudioClip>(std::move(name), frequency, channels, std::move(pcm));
}

}  // namespace engine
