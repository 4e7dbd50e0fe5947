/*
 * Parses an input script into a list of events and hands them out as the run reaches them.
 * LoadText reads line by line, where "frame" and "at" set the moment given to the event lines
 * below them. TakeEvents then walks the list with next_, in file order, and DeltaForFrame serves
 * the recorded frame lengths. A load replaces the old script only once the whole text has parsed.
 */
#include "engine/input/ScriptedInput.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string_view::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Splits on spaces and tabs and stops at a word starting with '#', so a trailing comment is left
// out. The views point into s and must not outlive it.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i >= s.size() || s[i] == '#') break;
    size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
    out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// Copies the view because strtod needs a terminated string. The whole word has to be a number, and
// "inf" and "nan", which strtod accepts, are refused.
bool ParseDouble(std::string_view s, double& v) {
  std::string str(s);
  char* end = nullptr;
  v = std::strtod(str.c_str(), &end);
  return !str.empty() && *end == '\0' && std::isfinite(v);
}

template <class I>
bool ParseInt(std::string_view s, I& v) {
  // The end check refuses trailing characters such as "12x"; a value too large for the type fails
  // through ec.
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

bool ScriptedInput::Load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::string msg = "[ScriptedInput] " + path + ": cannot open the input script";
    Debug::LogError(msg);
    if (error) *error = msg;
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return LoadText(ss.str(), path, error);
}

bool ScriptedInput::LoadText(std::string_view text, const std::string& fileName, std::string* error) {
  std::vector<Timed> events;
  std::vector<float> deltas;
  std::optional<uint64_t> seed;
  // Events above the first "frame" or "at" line fall on frame 1.
  int frame = 1;
  double time = 0.0;
  bool byTime = false;
  int lineNo = 0;

  auto fail = [&](const std::string& why) {
    std::string msg = "[ScriptedInput] " + fileName + ":" + std::to_string(lineNo) + ": " + why;
    Debug::LogError(msg);
    if (error) *error = msg;
    return false;
  };

  size_t pos = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    // Going one past the end stops the loop after a last line without a newline.
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    std::string_view line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    auto w = Words(line);
    if (w.empty()) continue;

    if (w[0] == "seed") {
      uint64_t s = 0;
      if (w.size() != 2 || !ParseInt(w[1], s)) return fail("expected \"seed NUMBER\"");
      seed = s;
      continue;
    }
    if (w[0] == "frame") {
      int f = 0;
      if ((w.size() != 2 && w.size() != 4) || !ParseInt(w[1], f) || f < 1)
        return fail("expected \"frame N\" or \"frame N dt SECONDS\" with N from 1");
      // Frame numbers may repeat but not fall, except straight after an "at" section, where the
      // order is not compared.
      if (f < frame && !byTime) return fail("frame " + std::to_string(f) + " comes after frame " + std::to_string(frame));
      if (w.size() == 4) {
        double dt = 0.0;
        if (w[2] != "dt" || !ParseDouble(w[3], dt) || dt < 0.0 || dt > kMaxFrameSeconds)
          return fail("expected \"frame N dt SECONDS\" with SECONDS from 0 to " +
                      std::to_string(int(kMaxFrameSeconds)));
        // The delta's index is the frame number minus 1, so after two deltas only "frame 3 dt ..."
        // is accepted.
        if (size_t(f) != deltas.size() + 1)
          return fail("recorded frames must be numbered 1, 2, 3, ... without gaps");
        deltas.push_back(float(dt));
      }
      frame = f;
      byTime = false;
      continue;
    }
    if (w[0] == "at") {
      double t = 0.0;
      if (w.size() != 2 || !ParseDouble(w[1], t) || t < 0.0) return fail("expected \"at SECONDS\"");
      if (byTime && t < time) return fail("time " + std::string(w[1]) + " goes back from " + std::to_string(time));
      time = t;
      byTime = true;
      continue;
    }
    Timed ev;
    std::string why;
    if (!ParseInputEvent(line, ev.event, why)) return fail(why);
    // Frame 0 marks an event as timed, which works because script frames start at 1.
    ev.frame = byTime ? 0 : frame;
    ev.time = byTime ? time : 0.0;
    events.push_back(std::move(ev));
  }

  // Reached only when every line was good, so a failed load leaves the previous script and its
  // position alone.
  events_ = std::move(events);
  deltas_ = std::move(deltas);
  seed_ = seed;
  next_ = 0;
  return true;
}

float ScriptedInput::DeltaForFrame(int frame, float fallback) const {
  return (frame >= 1 && size_t(frame) <= deltas_.size()) ? deltas_[size_t(frame - 1)] : fallback;
}

void ScriptedInput::TakeEvents(int frame, double unscaledTime, std::vector<InputEvent>& out) {
  while (next_ < events_.size()) {
    const Timed& t = events_[next_];
    // An event whose frame was passed over is still delivered. The small tolerance covers rounding
    // in summed time: ten steps of 0.1 give 0.9999999999999999, which still counts for "at 1".
    bool due = t.frame > 0 ? t.frame <= frame : t.time <= unscaledTime + 1e-9;
    // Stops at the first event not yet due, which also holds back those after it.
    if (!due) break;
    out.push_back(t.event);
    ++next_;
  }
}

bool ScriptedInput::finished(int frame) const {
  // Without recorded deltas the second test holds for any frame from 0, so only the events count.
  return next_ >= events_.size() && frame >= int(deltas_.size());
}

}  // namespace engine
