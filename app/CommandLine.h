#pragma once
// The program's command line. Each option is one row of the table in CommandLineFlags.cpp, which
// gives its name, its value, its line in --help and what it sets here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Screenshot {
  int frame;
  std::string path;
};

// How much of the log reaches the console (the log file always gets every line).
enum class Verbosity {
  Quiet,    // errors only
  Normal,   // warnings, errors and one line per major event
  Verbose,  // every line
};

struct CommandLine {
  bool headless = false;
  std::optional<int> frames;
  std::optional<float> seconds;
  std::optional<float> fixedDt;
  std::string inputFile, recordFile, replayFile;
  std::string scene;
  // Empty: the default log file in the user's state folder.
  std::string logFile;
  // With --autoplay from launch: whole games played in a row.
  int games = 1;
  // With --autoplay from launch: a game ends once this mission is won (0: at the end game).
  int lastMission = 0;
  // The autoplay run's report goes here too (it is always printed at the end).
  std::string reportFile;
  // Debugging: FILE or FILE:FRAME for a per-frame hash of the world's state (StateTrace.h).
  std::string stateTrace;
  std::vector<Screenshot> screenshots;
  // Progress (saveDir) and preferences (configDir); empty means the user's own folders, and a
  // save folder alone holds both, so a test run touches nothing of the player's.
  std::string saveDir, configDir, dataDir;
  std::optional<uint64_t> seed;
  int width = 1280, height = 720;
  bool sizeGiven = false;  // --width or --height: the window's size is the command line's
  bool fullscreen = false;
  bool cameraTest = false;
  // Straight into this mission after start-up, past the menus.
  std::optional<int> mission;
  // A bot plays the hero through the player's own controls.
  bool autoplay = false;
  Verbosity verbosity = Verbosity::Normal;
  bool help = false;
  bool version = false;

  // False with a message for a bad argument: an unknown flag, a number out of its range (see
  // Usage), a folder where a file is expected, a file to write in a folder that does not exist.
  // Values follow their flag as the next word or after "=" (--frames=10).
  bool Parse(int argc, char** argv, std::string& error);
  bool CheckPaths(std::string& error) const;
  static std::string Usage();
  static std::string VersionText();
};

// One option of the command line. `value` names its value in --help ("" for a switch);
// `apply` stores it, or returns false with a message for a value it does not take.
struct CommandLineFlag {
  const char* name;
  const char* value;
  const char* help;
  bool (*apply)(CommandLine& options, std::string_view value, std::string& error);
};

// Every option, in the order --help lists them.
const std::vector<CommandLineFlag>& CommandLineFlags();
