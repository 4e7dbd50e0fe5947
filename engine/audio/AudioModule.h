#pragma once
// The sound layer of the frame: owns the back end (OpenAL Soft or null), advances every playing
// source once per frame and hands the back end each source's mix. Sources and the listener
// register themselves while enabled, so the module never scans the world.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/World.h"

namespace engine {

class AudioSource;
class AudioListener;

class AudioModule final : public EngineModule {
 public:
  // tryDevice false (tests, benchmarks) or SDL_AUDIODRIVER=dummy: the null back end, quietly.
  // Otherwise OpenAL Soft; without a device one log line and the null back end.
  explicit AudioModule(bool tryDevice = true);
  ~AudioModule() override;
  AudioModule(const AudioModule&) = delete;
  AudioModule& operator=(const AudioModule&) = delete;

  // The module sources register with (the latest one made).
  static AudioModule* Current() { return current_; }

  bool HasDevice() const { return hasDevice_; }
  const char* BackendName() const { return backend_->Name(); }
  AudioListener* listener() const { return listener_; }
  size_t SourceCount() const { return sources_.size(); }

  // Advances playing sources by `dt` real seconds and updates the back end (the frame calls this
  // with the unscaled frame time).
  void Update(float dt);

  void AfterLateUpdate() override;

 private:
  friend class AudioSource;
  friend class AudioListener;
  void Register(AudioSource* s);
  void Unregister(AudioSource* s);
  void SetListener(AudioListener* l);
  void ClearListener(AudioListener* l);
  void OnPlay(AudioSource* s);
  void OnStop(AudioSource* s);
  void GiveVoice(AudioSource* s);
  void DropVoice(AudioSource* s);
  ListenerPose Pose() const;

  static inline AudioModule* current_ = nullptr;
  AudioModule* previous_ = nullptr;
  std::unique_ptr<AudioBackend> backend_;
  bool hasDevice_ = false;
  std::vector<AudioSource*> sources_;
  AudioListener* listener_ = nullptr;
  ListenerPose pose_;
  Vector3 lastListenerPosition_{0.0f};
  float lastMasterGain_ = -1.0f;
};

}  // namespace engine
