#pragma once
// The report of an autoplay run: one row per mission played (won or lost, game time, score,
// cash, kills, medals earned), a hash of the saved progress, and the run's game time next to its
// wall time; the memory each game-minute and its growth. Printed at the end of the run and written to the file --report names.
#include <chrono>
#include <string>
#include <vector>

class RunReport {
 public:
  struct Row {
    int mission = 0;
    bool won = false;
    bool left = false;  // quit from the pause menu
    int gameMs = 0;
    int score = 0;
    int cash = 0;
    int kills = 0;
    int medals = 0;
    double wallSeconds = 0.0;
    int game = 1;
    double heapMB = 0.0;  // live heap as the mission starts: the same mission in a later game compares
  };
  // The process's memory at the end of one game-minute.
  struct MemorySample {
    int minute = 0;
    double heapMB = 0.0;      // live heap: what is allocated and not freed
    double residentMB = 0.0;  // resident set (under the sanitizers: their shadow and quarantine too)
  };

  // Watches the mission's state; a row begins when a mission starts (in game aGame of the run)
  // and ends with it. Also samples the memory once a game-minute.
  void Frame(int aGame);
  // The report text; `gaveUp` says why the run ended early ("" when it did not).
  std::string Text(const std::string& gaveUp) const;
  const std::vector<Row>& rows() const { return rows_; }
  const std::vector<MemorySample>& memory() const { return memory_; }

  // FNV-1a of the saved progress file as it is on disk; 0 when there is none.
  static unsigned long long ProgressHash();

 private:
  void SampleMemory();

  std::vector<Row> rows_;
  std::vector<MemorySample> memory_;
  bool inMission_ = false;
  double heapAtStart_ = 0.0;
  int game_ = 1;
  int medalsBefore_ = 0;
  std::chrono::steady_clock::time_point runStart_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point missionStart_;
};
