#pragma once
// Writes a run as an input script: the seed, every frame's delta and every input event applied,
// so --replay plays the same run again headless.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/input/InputEvent.h"

namespace engine {

class InputRecorder {
 public:
  InputRecorder() = default;
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Opens (truncates) the file and writes the header and the seed; false with a logged error.
  bool Open(const std::string& path, uint64_t seed);
  bool isOpen() const { return file_ != nullptr; }
  // Call once per frame just before World::RunFrame, with the delta that frame will run with;
  // the frame number written is Time::frameCount + 1.
  void BeginFrame(float dt);
  // Called by the input module for every event it applies.
  void Record(const InputEvent& e);
  // Flushes and closes; also done by the destructor.
  void Close();

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
};

}  // namespace engine
