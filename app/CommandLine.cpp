#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    char* end = nullptr;
    std::string s(text);
    out = T(std::strtod(s.c_str(), &end));
    return !s.empty() && end && *end == '\0';
  } else {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
  }
}

}  // namespace

const char* CommandLine::Usage() {
  return "gorsan [--headless] [--frames N | --seconds S] [--fixed-dt S] [--input FILE]\n"
         "       [--record FILE] [--replay FILE] [--scene NAME] [--log FILE]\n"
         "       [--screenshot FRAME:PATH]... [--save-dir DIR] [--data-dir DIR] [--seed N]\n"
         "       [--width W] [--height H] [--fullscreen] [--camera-test]\n";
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
    std::string_view v;
    if (a == "--help" || a == "-h") {
      help = true;
    } else if (a == "--headless") {
      headless = true;
    } else if (a == "--fullscreen") {
      fullscreen = true;
    } else if (a == "--camera-test") {
      cameraTest = true;
    } else if (a == "--frames") {
      int n;
      if (!value(v) || !ParseNumber(v, n) || n < 0) return fail("--frames takes a whole number");
      frames = n;
    } else if (a == "--seconds") {
      float s;
      if (!value(v) || !ParseNumber(v, s) || s < 0) return fail("--seconds takes a number");
      seconds = s;
    } else if (a == "--fixed-dt") {
      float s;
      if (!value(v) || !ParseNumber(v, s) || !(s > 0)) return fail("--fixed-dt takes a positive number");
      fixedDt = s;
    } else if (a == "--seed") {
      uint64_t n;
      if (!value(v) || !ParseNumber(v, n)) return fail("--seed takes a whole number");
      seed = n;
    } else if (a == "--width" || a == "--height") {
      int n;
      if (!value(v) || !ParseNumber(v, n) || n < 16) return fail(std::string(a) + " takes a size in pixels");
      (a == "--width" ? width : height) = n;
    } else if (a == "--screenshot") {
      if (!value(v)) return false;
      size_t colon = v.find(':');
      int frame;
      if (colon == std::string_view::npos || !ParseNumber(v.substr(0, colon), frame) ||
          colon + 1 >= v.size()) {
        return fail("--screenshot takes FRAME:PATH");
      }
      screenshots.push_back({frame, std::string(v.substr(colon + 1))});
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
  return true;
}
