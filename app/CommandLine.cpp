#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The accepted range of each number, shown in the usage text and in every refusal.
constexpr long long kMaxFrames = 100000000;
constexpr double kMaxSeconds = 1000000.0;
constexpr double kMinFixedDt = 0.0001, kMaxFixedDt = 1.0;
constexpr int kMinSize = 16, kMaxSize = 16384;

bool ParseWhole(std::string_view text, long long& out) {
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool ParseWhole(std::string_view text, uint64_t& out) {
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// A finite decimal number (strtod also takes "nan", "inf" and hex, which are refused here).
bool ParseDecimal(std::string_view text, double& out) {
  if (text.empty() || text.size() > 64) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
  std::string s(text);
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

std::string Num(double v) {
  std::string s = std::to_string(v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

enum class Kind { Missing, File, Folder, Other };

Kind KindOf(const std::string& path) {
  std::error_code ec;
  fs::file_status st = fs::status(path, ec);
  if (ec || !fs::exists(st)) return Kind::Missing;
  if (fs::is_directory(st)) return Kind::Folder;
  if (fs::is_regular_file(st)) return Kind::File;
  return Kind::Other;
}

std::string FolderOf(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace

const char* CommandLine::Usage() {
  return "gorsan [--headless] [--frames N | --seconds S] [--fixed-dt S] [--input FILE]\n"
         "       [--record FILE] [--replay FILE] [--scene NAME] [--log FILE]\n"
         "       [--screenshot FRAME:PATH]... [--save-dir DIR] [--data-dir DIR] [--seed N]\n"
         "       [--width W] [--height H] [--fullscreen] [--camera-test] [--mission N]\n"
         "       [--autoplay]\n"
         "  --frames N        0 to 100000000\n"
         "  --seconds S       0 to 1000000\n"
         "  --fixed-dt S      0.0001 to 1\n"
         "  --width, --height 16 to 16384 pixels\n"
         "  --screenshot      FRAME from 1 (and at most --frames), PATH in an existing folder\n"
         "  --seed N          0 to 18446744073709551615\n"
         "  --mission N       1 to 1000: straight into mission N after start-up\n"
         "  --autoplay        a bot plays the hero with the player's controls\n";
}

bool CommandLine::Parse(int argc, char** argv, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        error = std::string(a) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    auto fail = [&](std::string msg) {
      if (error.empty()) error = std::move(msg);
      return false;
    };
    // A whole number in [lo, hi].
    auto whole = [&](long long lo, long long hi, long long& out) {
      std::string_view v;
      if (!value(v)) return false;
      if (!ParseWhole(v, out) || out < lo || out > hi)
        return fail(std::string(a) + " takes a whole number from " + std::to_string(lo) + " to " +
                    std::to_string(hi) + ", not \"" + std::string(v) + "\"");
      return true;
    };
    // A finite number in [lo, hi].
    auto decimal = [&](double lo, double hi, double& out) {
      std::string_view v;
      if (!value(v)) return false;
      if (!ParseDecimal(v, out) || out < lo || out > hi)
        return fail(std::string(a) + " takes a number from " + Num(lo) + " to " + Num(hi) + ", not \"" +
                    std::string(v) + "\"");
      return true;
    };
    std::string_view v;
    if (a == "--help" || a == "-h") {
      help = true;
    } else if (a == "--headless") {
      headless = true;
    } else if (a == "--fullscreen") {
      fullscreen = true;
    } else if (a == "--autoplay") {
      autoplay = true;
    } else if (a == "--camera-test") {
      cameraTest = true;
    } else if (a == "--frames") {
      long long n;
      if (!whole(0, kMaxFrames, n)) return false;
      frames = int(n);
    } else if (a == "--seconds") {
      double s;
      if (!decimal(0.0, kMaxSeconds, s)) return false;
      seconds = float(s);
    } else if (a == "--fixed-dt") {
      double s;
      if (!decimal(kMinFixedDt, kMaxFixedDt, s)) return false;
      fixedDt = float(s);
    } else if (a == "--seed") {
      uint64_t n;
      if (!value(v) || !ParseWhole(v, n)) return fail("--seed takes a whole number from 0 to 18446744073709551615");
      seed = n;
    } else if (a == "--mission") {
      long long n;
      if (!whole(1, 1000, n)) return false;
      mission = int(n);
    } else if (a == "--width" || a == "--height") {
      long long n;
      if (!whole(kMinSize, kMaxSize, n)) return false;
      (a == "--width" ? width : height) = int(n);
    } else if (a == "--screenshot") {
      if (!value(v)) return false;
      size_t colon = v.find(':');
      long long frame = 0;
      if (colon == std::string_view::npos || !ParseWhole(v.substr(0, colon), frame) || frame < 1 ||
          frame > kMaxFrames || colon + 1 >= v.size()) {
        return fail("--screenshot takes FRAME:PATH with FRAME from 1 to " + std::to_string(kMaxFrames));
      }
      screenshots.push_back({int(frame), std::string(v.substr(colon + 1))});
    } else if (a == "--input" || a == "--record" || a == "--replay" || a == "--scene" ||
               a == "--log" || a == "--save-dir" || a == "--data-dir") {
      if (!value(v)) return false;
      std::string s(v);
      if (a == "--input") inputFile = s;
      else if (a == "--record") recordFile = s;
      else if (a == "--replay") replayFile = s;
      else if (a == "--scene") scene = s;
      else if (a == "--log") logFile = s;
      else if (a == "--save-dir") saveDir = s;
      else dataDir = s;
    } else {
      return fail("unknown argument " + std::string(a));
    }
  }
  if (!replayFile.empty()) headless = true;
  return CheckPaths(error);
}

bool CommandLine::CheckPaths(std::string& error) const {
  auto fail = [&](std::string msg) {
    error = std::move(msg);
    return false;
  };
  // Files read: they must be there and be files.
  for (auto [flag, path] : {std::pair{"--input", &inputFile}, std::pair{"--replay", &replayFile}}) {
    if (path->empty()) continue;
    switch (KindOf(*path)) {
      case Kind::File: break;
      case Kind::Missing: return fail(std::string(flag) + ": no file " + *path);
      case Kind::Folder: return fail(std::string(flag) + ": " + *path + " is a folder, not a file");
      case Kind::Other: return fail(std::string(flag) + ": " + *path + " is not a regular file");
    }
  }
  // Files written: not a folder, and in a folder that exists.
  std::vector<std::pair<std::string, const std::string*>> written = {{"--log", &logFile}, {"--record", &recordFile}};
  for (const Screenshot& shot : screenshots) written.emplace_back("--screenshot", &shot.path);
  for (const auto& [flag, path] : written) {
    if (path->empty()) continue;
    if (KindOf(*path) == Kind::Folder) return fail(flag + ": " + *path + " is a folder, not a file");
    if (KindOf(FolderOf(*path)) != Kind::Folder) return fail(flag + ": no folder " + FolderOf(*path) + " for " + *path);
  }
  if (!dataDir.empty() && KindOf(dataDir) != Kind::Folder) return fail("--data-dir: " + dataDir + " is not a folder");
  if (!saveDir.empty()) {
    Kind k = KindOf(saveDir);
    if (k != Kind::Folder && k != Kind::Missing) return fail("--save-dir: " + saveDir + " is not a folder");
  }
  if (frames)
    for (const Screenshot& shot : screenshots)
      if (shot.frame > *frames)
        return fail("--screenshot " + std::to_string(shot.frame) + ":" + shot.path + " is past the last frame " +
                    std::to_string(*frames));
  return true;
}
