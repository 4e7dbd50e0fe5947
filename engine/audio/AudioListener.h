#pragma once
// The ears of the scene: one per scene, on the object whose position and facing the mix uses.
#include "engine/core/Component.h"

namespace engine {

class AudioModule;

class AudioListener final : public Component {
  GORSAN_CLONEABLE(AudioListener)
 public:
  AudioListener() = default;
  AudioListener(const AudioListener& o) : Component(o) {}
  ~AudioListener() override;

  // Master volume of everything heard, 0..1.
  static inline float volume = 1.0f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioModule;
  AudioModule* module_ = nullptr;
};

}  // namespace engine
