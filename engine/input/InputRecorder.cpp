/*
 * Writes a text script to one file at a time: Open puts down the seed, each BeginFrame starts a
 * frame, and the Record lines after it belong to that frame. With no file open, both do nothing.
 */
#include "engine/input/InputRecorder.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

InputRecorder::~InputRecorder() { Close(); }

bool InputRecorder::Open(const std::string& path, uint64_t seed) {
  Close();
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) {
    Debug::LogError("[InputRecorder] " + path + ": cannot write the recording: " + std::strerror(errno));
    return false;
  }
  path_ = path;
  std::fprintf(file_, "# Gorsan input recording: play it back with --replay\n");
  std::fprintf(file_, "seed %llu\n", static_cast<unsigned long long>(seed));
  return true;
}

void InputRecorder::BeginFrame(float dt) {
  if (!file_) return;
  // Nine significant digits are enough to get the same float back on replay.
  std::fprintf(file_, "frame %d dt %.9g\n", Time::frameCount + 1, double(dt));
}

void InputRecorder::Record(const InputEvent& e) {
  if (!file_) return;
  std::string line = FormatInputEvent(e);
  std::fputs(line.c_str(), file_);
  std::fputc('\n', file_);
}

void InputRecorder::Close() {
  if (!file_) return;
  // Buffered text is flushed here, so a full disk may only show up now.
  if (std::fclose(file_) != 0)
    Debug::LogError("[InputRecorder] " + path_ + ": the recording may be incomplete: " + std::strerror(errno));
  file_ = nullptr;
}

}  // namespace engine
