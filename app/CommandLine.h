#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Screenshot {
  int frame;
  std::string path;
};

struct CommandLine {
  bool headless = false;
  std::optional<int> frames;
  std::optional<float> seconds;
  std::optional<float> fixedDt;
  std::string inputFile, recordFile, replayFile;
  std::string scene;
  std::string logFile;
  std::vector<Screenshot> screenshots;
  std::string saveDir, dataDir;
  std::optional<uint64_t> seed;
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool cameraTest = false;
  // Straight into this mission after start-up, past the menus.
  std::optional<int> mission;
  // A bot plays the hero through the player's own controls.
  bool autoplay = false;
  bool help = false;

  // False with a message for a bad argument: an unknown flag, a number out of its range (see
  // Usage), a folder where a file is expected, a file to write in a folder that does not exist.
  bool Parse(int argc, char** argv, std::string& error);
  bool CheckPaths(std::string& error) const;
  static const char* Usage();
};
