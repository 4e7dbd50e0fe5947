// OpenAL Soft back end. Distance, Doppler and 2D/3D blend are worked out by the module (the same
// maths the null back end reports), so every voice is listener-relative and unattenuated here.
#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

// Upper bound on voices; the constructor may end with fewer if the implementation runs out of
// sources.
constexpr int kMaxVoices = 64;

// A voice is an index into voices_, and free_ lists the indices nobody has acquired. The context
// must already be current on construction, because the constructor calls AL at once. The object
// owns the device and context and closes both.
class OpenALBackend final : public AudioBackend {
 public:
  OpenALBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alDistanceModel(AL_NONE);
    alDopplerFactor(0.0f);
    for (int i = 0; i < kMaxVoices; ++i) {
      ALuint id = 0;
      // Clears any earlier error, so that the check after alGenSources sees only that call's own
      // failure.
      alGetError();
      alGenSources(1, &id);
      if (alGetError() != AL_NO_ERROR) break;
      alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
      alSourcef(id, AL_ROLLOFF_FACTOR, 0.0f);
      voices_.push_back(id);
      free_.push_back(int(voices_.size()) - 1);
    }
    // AcquireVoice takes from the back, so the list is reversed to hand out low indices first: {0,
    // 1, 2} becomes {2, 1, 0} and voice 0 goes out first.
    std::reverse(free_.begin(), free_.end());
  }

  // Order matters: AL refuses to delete a buffer that is still attached to a source, so sources
  // let go of theirs first. The context stays current until the last AL call, and the device can
  // close only once its context is gone.
  ~OpenALBackend() override {
    for (ALuint id : voices_) {
      alSourceStop(id);
      alSourcei(id, AL_BUFFER, 0);
    }
    if (!voices_.empty()) alDeleteSources(ALsizei(voices_.size()), voices_.data());
    for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  const char* Name() const override { return "OpenAL Soft"; }

  int AcquireVoice() override {
    if (free_.empty()) return -1;
    int v = free_.back();
    free_.pop_back();
    return v;
  }

  // Only the index goes back on the list; the source is not stopped here, so a playing voice needs
  // Stop as well.
  void ReleaseVoice(int v) override {
    if (v < 0 || v >= int(voices_.size())) return;
    free_.push_back(v);
  }

  void Start(int v, const std::shared_ptr<AudioClip>& clip, float offset, const VoiceMix& mix) override {
    if (v < 0 || v >= int(voices_.size()) || !clip) return;
    ALuint id = voices_[size_t(v)];
    ALuint buffer = BufferFor(clip);
    // AL rejects a new buffer on a source that is playing or paused, so the stop comes first.
    alSourceStop(id);
    alSourcei(id, AL_BUFFER, ALint(buffer));
    Apply(v, mix);
    // Set after the buffer is attached, since the offset refers to it, and before play, so that
    // sound begins there.
    alSourcef(id, AL_SEC_OFFSET, offset);
    alSourcePlay(id);
  }

  void Stop(int v) override {
    if (v < 0 || v >= int(voices_.size())) return;
    alSourceStop(voices_[size_t(v)]);
    alSourcei(voices_[size_t(v)], AL_BUFFER, 0);
  }

  void Apply(int v, const VoiceMix& mix) override {
    if (v < 0 || v >= int(voices_.size())) return;
    ALuint id = voices_[size_t(v)];
    alSourcef(id, AL_GAIN, std::max(0.0f, mix.gain));
    // AL needs a pitch above zero: 0 or a negative value becomes 0.01, and 6 becomes 4.
    alSourcef(id, AL_PITCH, std::clamp(mix.pitch, 0.01f, 4.0f));
    alSourcei(id, AL_LOOPING, mix.loop ? AL_TRUE : AL_FALSE);
    // Our space is left-handed with Z forward; OpenAL's is right-handed with -Z forward.
    alSource3f(id, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
  }

  void SetMasterGain(float gain) override { alListenerf(AL_GAIN, gain); }

 private:
  struct Buffer {
    std::shared_ptr<AudioClip> clip;  // held so the address is never reused by another clip
    ALuint id = 0;
  };

  // Uploads a clip on its first use and returns the same AL buffer afterwards, so voices playing
  // one clip share it. Entries stay until the destructor, which also keeps their clips alive that
  // long.
  ALuint BufferFor(const std::shared_ptr<AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) return it->second.id;
    ALuint id = 0;
    alGenBuffers(1, &id);
    ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // The size is in bytes, so 1000 stored samples give 2000. AL copies the data during the call.
    alBufferData(id, format, clip->samples().data(), ALsizei(clip->samples().size() * sizeof(int16_t)),
                 clip->frequency());
    buffers_[clip.get()] = {clip, id};
    return id;
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<ALuint> voices_;
  std::vector<int> free_;
  std::unordered_map<const AudioClip*, Buffer> buffers_;
};

}  // namespace

namespace {

// The sound drivers print their own complaints on stderr when there is no card; the module
// says it once, in one line.
class QuietStderr {
 public:
  QuietStderr() {
    // Text already buffered must reach the real stderr before the descriptor is switched.
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirects only if the old descriptor was saved; otherwise the destructor could not put it
    // back.
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStderr() {
    // Flushed while the descriptor still points at /dev/null, so that buffered complaints do not
    // appear after the restore.
    std::fflush(stderr);
    if (saved_ >= 0) {
      ::dup2(saved_, STDERR_FILENO);
      ::close(saved_);
    }
  }
  // A copy would restore and close the same saved descriptor twice.
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

std::unique_ptr<AudioBackend> CreateOpenALBackend(std::string* error) {
  // Lives until the function returns, so it also covers source creation in the constructor. The
  // descriptor belongs to the process, so other threads' stderr output is dropped meanwhile.
  QuietStderr quiet;
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    if (error) *error = "no OpenAL device";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  // The context must be current before the back end is built. Each failure path undoes what was
  // opened so far; on success the back end takes over both handles.
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    if (error) *error = "no OpenAL context";
    return nullptr;
  }
  return std::make_unique<OpenALBackend>(device, context);
}

}  // namespace engine
