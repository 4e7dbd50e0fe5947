#pragma once
// Input scripts for headless runs (--input FILE) and recordings played back (--replay FILE).
// The format is in docs/input-scripts.md: one command per line; "at SECONDS" and
// "frame N [dt SECONDS]" set when the lines below it apply.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class ScriptedInput {
 public:
  // The longest frame a recording may give ("frame N dt SECONDS"): a real frame that stalled is
  // still shorter, and a longer one would make the whole run one step.
  static constexpr double kMaxFrameSeconds = 60.0;

  // Reads a script; on a broken line logs "[ScriptedInput] FILE:LINE: message", fills `error`
  // the same way and returns false, keeping whatever was loaded before.
  bool Load(const std::string& path, std::string* error = nullptr);
  bool LoadText(std::string_view text, const std::string& fileName, std::string* error = nullptr);

  // A recording's seed ("seed N"), if the file has one.
  std::optional<uint64_t> seed() const { return seed_; }
  // Recordings give every frame's delta; scripts written by hand usually give none.
  bool hasRecordedDeltas() const { return !deltas_.empty(); }
  int recordedFrames() const { return int(deltas_.size()); }
  // The recorded delta of frame `frame` (1-based, as Time::frameCount), or `fallback`.
  float DeltaForFrame(int frame, float fallback) const;

  // Appends the events due in frame `frame` at `unscaledTime` seconds since the start (both as the
  // frame loop has them when the frame polls input) and moves past them.
  void TakeEvents(int frame, double unscaledTime, std::vector<InputEvent>& out);
  // Every event has been handed out (and, for a recording, every frame has been played).
  bool finished(int frame) const;
  size_t eventCount() const { return events_.size(); }

 private:
  struct Timed {
    int frame = 0;        // due at this frame (0: use time)
    double time = 0.0;    // due once the run reaches this time
    InputEvent event;
  };
  std::vector<Timed> events_;
  std::vector<float> deltas_;   // index frame - 1
  std::optional<uint64_t> seed_;
  size_t next_ = 0;
};

}  // namespace engine
