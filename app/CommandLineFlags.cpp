/*
 * Holds the table of options that Parse searches and Usage prints, with the helpers that check
 * numbers. Each row carries a small function that converts the value text and writes it into the
 * CommandLine it is given; for a value it refuses, it fills the error text and returns false.
 * Signed whole numbers and decimals are range-checked in a wide type before they are narrowed to
 * the field's type.
 */
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "app/CommandLine.h"

// To add an option: a field in CommandLine, then one row below (name, value, help, apply).

namespace {

// The accepted range of each number, shown in the usage text and in every refusal.
constexpr long long kMaxFrames = 100000000;
constexpr double kMaxSeconds = 1000000.0;
constexpr double kMinFixedDt = 0.0001, kMaxFixedDt = 1.0;
// The help texts below spell these limits out by hand, so a change here needs the same change
// there.
constexpr int kMinSize = 16, kMaxSize = 16384;

// Succeeds only when the number fills the whole text: "12x" stops at the x and fails, as do an
// empty text, a leading space or "+", and a number too large for T. A failed call may still have
// written out, as "12x" does, so use it only after true.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// A finite decimal number (strtod also takes "nan", "inf" and hex, which are refused here).
bool ParseDecimal(std::string_view text, double& out) {
  if (text.empty() || text.size() > 64) return false;
  // Shapes such as "1.5.2" or "-" get past this filter; the test of end below refuses them,
  // because strtod stops before the end of the text.
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
  // strtod needs a terminating zero, which a string_view does not promise.
  std::string s(text);
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // An overflow such as 1e400 comes back as infinity and is refused here.
  return end && *end == '\0' && std::isfinite(out);
}

// to_string writes six decimals, so 0.0001 arrives as "0.000100" and leaves as "0.0001". For
// 1000000 the stripping stops at the point, which protects the zeros of the whole part, and then
// the point goes too.
std::string Num(double v) {
  std::string s = std::to_string(v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// A whole number in [lo, hi] for `flag`.
bool Whole(const char* flag, std::string_view v, long long lo, long long hi, long long& out, std::string& error) {
  // The range is compared only after a successful parse, so callers may pass out uninitialised.
  // long long reaches beyond int, so 3000000000 is refused by hi before a caller casts it.
  if (ParseWhole(v, out) && out >= lo && out <= hi) return true;
  error = std::string(flag) + " takes a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
          ", not \"" + std::string(v) + "\"";
  return false;
}

// A finite number in [lo, hi] for `flag`.
bool Decimal(const char* flag, std::string_view v, double lo, double hi, double& out, std::string& error) {
  if (ParseDecimal(v, out) && out >= lo && out <= hi) return true;
  error = std::string(flag) + " takes a number from " + Num(lo) + " to " + Num(hi) + ", not \"" + std::string(v) + "\"";
  return false;
}

using CL = CommandLine;
using SV = std::string_view;
using Err = std::string;

// Lambdas without captures convert to the plain function pointer in apply. A switch that sets a
// bool returns the value of that assignment, which is true; other rows often end a comma
// expression in true.
const std::vector<CommandLineFlag> kFlags = {
    {"--help", "", "show this help and exit",
     [](CL& o, SV, Err&) { return o.help = true; }},
    {"--version", "", "show the version and exit",
     [](CL& o, SV, Err&) { return o.version = true; }},
    {"--headless", "", "no window and no sound device, as fast as it can",
     [](CL& o, SV, Err&) { return o.headless = true; }},
    {"--fullscreen", "", "start in full screen (F11 or Alt+Enter toggles it)",
     [](CL& o, SV, Err&) { return o.fullscreen = true; }},
    {"--width", "W", "window width in pixels, 16 to 16384 (default 1280)",
     [](CL& o, SV v, Err& e) {
       long long n;
       // Either size option sets sizeGiven, and GameApp then takes both dimensions from the
       // command line: --width 1920 alone gives 1920 by 720.
       return Whole("--width", v, kMinSize, kMaxSize, n, e) && (o.width = int(n), o.sizeGiven = true);
     }},
    {"--height", "H", "window height in pixels, 16 to 16384 (default 720)",
     [](CL& o, SV v, Err& e) {
       long long n;
       return Whole("--height", v, kMinSize, kMaxSize, n, e) && (o.height = int(n), o.sizeGiven = true);
     }},
    {"--mission", "N", "go straight into mission N (1 to 1000) after start-up",
     [](CL& o, SV v, Err& e) {
       long long n;
       // Starts at 1 because GameApp passes on 0 when no mission was given.
       return Whole("--mission", v, 1, 1000, n, e) && (o.mission = int(n), true);
     }},
    {"--autoplay", "", "a bot plays the hero with the player's controls",
     [](CL& o, SV, Err&) { return o.autoplay = true; }},
    {"--scene", "NAME", "start in another scene (Sandbox, Drive, CombatDemo, CityHub, ...)",
     [](CL& o, SV v, Err&) { return o.scene = v, true; }},
    {"--camera-test", "", "a stand-in walks the streets under the follow camera",
     [](CL& o, SV, Err&) { return o.cameraTest = true; }},
    {"--frames", "N", "stop after N frames, 0 to 100000000",
     [](CL& o, SV v, Err& e) {
       long long n;
       return Whole("--frames", v, 0, kMaxFrames, n, e) && (o.frames = int(n), true);
     }},
    {"--seconds", "S", "stop after S seconds of game clock, 0 to 1000000",
     [](CL& o, SV v, Err& e) {
       double s;
       return Decimal("--seconds", v, 0.0, kMaxSeconds, s, e) && (o.seconds = float(s), true);
     }},
    {"--fixed-dt", "S", "every frame lasts S seconds, 0.0001 to 1 (deterministic with --seed)",
     [](CL& o, SV v, Err& e) {
       double s;
       return Decimal("--fixed-dt", v, kMinFixedDt, kMaxFixedDt, s, e) && (o.fixedDt = float(s), true);
     }},
    {"--seed", "N", "random seed, 0 to 18446744073709551615",
     [](CL& o, SV v, Err& e) {
       uint64_t n;
       // Parsed straight into uint64_t, since the long long in Whole ends at 9223372036854775807.
       // The type's own limits are the range, so "-1" and 18446744073709551616 both fail.
       if (!ParseWhole(v, n)) return e = "--seed takes a whole number from 0 to 18446744073709551615", false;
       return o.seed = n, true;
     }},
    {"--input", "FILE", "play an input script (docs/input-scripts.md)",
     [](CL& o, SV v, Err&) { return o.inputFile = v, true; }},
    {"--record", "FILE", "write the run's input as a script",
     [](CL& o, SV v, Err&) { return o.recordFile = v, true; }},
    {"--replay", "FILE", "play a recording back headless",
     [](CL& o, SV v, Err&) { return o.replayFile = v, true; }},
    {"--screenshot", "FRAME:PATH", "write a PNG of FRAME (from 1, at most --frames); may repeat",
     [](CL& o, SV v, Err& e) {
       size_t colon = v.find(':');
       long long frame = 0;
       // npos must be ruled out before substr uses colon. The last test refuses an empty path such
       // as "120:". Only the first colon splits, so "120:a:b.png" means frame 120 and path
       // "a:b.png".
       if (colon == SV::npos || !ParseWhole(v.substr(0, colon), frame) || frame < 1 || frame > kMaxFrames ||
           colon + 1 >= v.size())
         return e = "--screenshot takes FRAME:PATH with FRAME from 1 to " + std::to_string(kMaxFrames), false;
       o.screenshots.push_back({int(frame), std::string(v.substr(colon + 1))});
       return true;
     }},
    {"--save-dir", "DIR", "progress here instead of $XDG_DATA_HOME/gorsan (and preferences too)",
     [](CL& o, SV v, Err&) { return o.saveDir = v, true; }},
    {"--config-dir", "DIR", "preferences here instead of $XDG_CONFIG_HOME/gorsan",
     [](CL& o, SV v, Err&) { return o.configDir = v, true; }},
    {"--data-dir", "DIR", "read the data texts from DIR instead of the installed ones",
     [](CL& o, SV v, Err&) { return o.dataDir = v, true; }},
    {"--log", "FILE", "the full log goes to FILE (default $XDG_STATE_HOME/gorsan/gorsan.log)",
     [](CL& o, SV v, Err&) { return o.logFile = v, true; }},
    {"--games", "N", "with --autoplay and no --mission: play the whole game N times in a row, 1 to 100",
     [](CL& o, SV v, Err& e) {
       long long n;
       return Whole("--games", v, 1, 100, n, e) && (o.games = int(n), true);
     }},
    {"--last-mission", "N", "with --autoplay and no --mission: a game ends once mission N (1 to 1000) is won",
     [](CL& o, SV v, Err& e) {
       long long n;
       return Whole("--last-mission", v, 1, 1000, n, e) && (o.lastMission = int(n), true);
     }},
    {"--report", "FILE", "with --autoplay: write the run report (missions, figures, progress hash) to FILE",
     [](CL& o, SV v, Err&) { return o.reportFile = v, true; }},
    {"--state-trace", "FILE[:FRAME]", "debugging: a hash of the world's state each frame (every object from FRAME)",
     [](CL& o, SV v, Err&) { return o.stateTrace = v, true; }},
    {"--verbose", "", "every log line on the console too",
     [](CL& o, SV, Err&) { return o.verbosity = Verbosity::Verbose, true; }},
    {"--quiet", "", "only errors on the console",
     [](CL& o, SV, Err&) { return o.verbosity = Verbosity::Quiet, true; }},
};

}  // namespace

// FindFlag hands out pointers into this table, so it has to return the one lasting vector and not
// a copy.
const std::vector<CommandLineFlag>& CommandLineFlags() { return kFlags; }
