/*
 * Turns the mission state seen in each frame into table rows and formats them as text. Frame
 * drives the collection: it samples memory, takes baselines when a mission comes into progress and
 * stores a row once the state moves on. Text changes nothing; it combines the stored rows and
 * samples with the clocks and the settings file as they are when it is called.
 */
#include "app/RunReport.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/core/Time.h"
#include "engine/resources/SettingsStore.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "game/missions/MedalsManager.h"
#include "game/missions/MissionManager.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime has it; not every compiler ships its header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#define GORSAN_HEAP_FROM_SANITIZER 1
#elif defined(__GLIBC__)
#include <malloc.h>
#define GORSAN_HEAP_FROM_GLIBC 1
#endif

using namespace gorsan;

namespace {

int MedalsObtained() {
  MedalsBaseManager* medals = Scripts::medalsManager.get();
  if (!medals) return 0;
  int n = 0;
  for (int i = 1; i <= MedalsBaseManager::kMedalCount; ++i) n += medals->IsMedalObtained(i) ? 1 : 0;
  return n;
}

int Kills() {
  int n = 0;
  for (const auto& [name, count] : MissionManager::targetProgress) n += count;
  return n;
}

std::string Format(const char* format, auto... values) {
  char line[256];
  const int n = std::snprintf(line, sizeof line, format, values...);
  // snprintf returns the length the full text needs, not what it wrote, so the count is capped at
  // 255; longer lines are cut, and a formatting error gives an empty string.
  return std::string(line, n > 0 ? std::min(size_t(n), sizeof line - 1) : 0);
}

double LiveHeapMB() {
#ifdef GORSAN_HEAP_FROM_SANITIZER
  return double(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0);
#elif defined(GORSAN_HEAP_FROM_GLIBC)
  const struct mallinfo2 info = mallinfo2();
  // uordblks covers blocks in use inside the arenas and hblkhd those mapped separately with mmap;
  // without the second, large allocations would be missing.
  return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
#else
  return 0.0;
#endif
}

double ResidentMB() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    // Both fields are counts of pages, hence the multiplication by the page size below. A failed
    // read reports 0.
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

void RunReport::SampleMemory() {
  const int minute = int(engine::Time::unscaledTime / 60.0f);
  // Minute 0 is never sampled: the first sample comes at 60 s of unscaled time. A frame that jumps
  // from minute 1 to minute 3 leaves no sample for minute 2.
  if (minute <= (memory_.empty() ? 0 : memory_.back().minute)) return;
  memory_.push_back({minute, LiveHeapMB(), ResidentMB()});
}

void RunReport::Frame(int aGame) {
  SampleMemory();
  const MissionState state = MissionManager::missionState;
  if (!inMission_ && state == MissionState::InProgress) {
    inMission_ = true;
    game_ = aGame;
    // Kept as a baseline so that the row shows only the medals gained in this mission: 4 before
    // and 6 after gives 2.
    medalsBefore_ = MedalsObtained();
    heapAtStart_ = LiveHeapMB();
    missionStart_ = std::chrono::steady_clock::now();
    return;
  }
  // A return to SetUp keeps the open row and its baselines; any other state besides InProgress
  // ends it.
  if (!inMission_ || state == MissionState::InProgress || state == MissionState::SetUp) return;
  // Cleared at once, so the frames that still show the finished state don't add the same row
  // again.
  inMission_ = false;
  const MissionData& m = MissionManager::missionData;
  Row row;
  row.mission = m.mission;
  row.won = state == MissionState::Completed;
  row.left = state == MissionState::Aborted;
  row.gameMs = m.time;
  row.score = m.score;
  row.cash = GameData::cash;
  row.kills = Kills();
  row.medals = MedalsObtained() - medalsBefore_;
  row.game = game_;
  row.heapMB = heapAtStart_;
  row.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - missionStart_).count();
  rows_.push_back(row);
}

unsigned long long RunReport::ProgressHash() {
  std::ifstream in(engine::SettingsStore::FilePath(), std::ios::binary);
  if (!in) return 0;
  unsigned long long h = 1469598103934665603ull;
  // The cast to unsigned char matters where char is signed: a byte of 0x80 or more would otherwise
  // be sign-extended and flip the upper bits of the hash.
  for (auto it = std::istreambuf_iterator<char>(in); it != std::istreambuf_iterator<char>(); ++it)
    h = (h ^ static_cast<unsigned char>(*it)) * 1099511628211ull;
  return h;
}

std::string RunReport::Text(const std::string& gaveUp) const {
  std::string t = "Autoplay run report\n";
  // Rows are in playing order, so the last one tells whether the run got past its first game.
  const bool games = !rows_.empty() && rows_.back().game > 1;
  t += games ? "game  " : "";
  t += "mission  result  game time  score    cash      kills  medals  wall time  heap\n";
  int won = 0;
  std::string lost;
  for (const Row& r : rows_) {
    if (games) t += Format("%4d  ", r.game);
    t += Format("%7d  %-6s  %8.1f s  %-7d  %-8d  %5d  %6d  %7.2f s  %5.1f MB\n", r.mission,
                r.won ? "won" : r.left ? "left" : "lost", r.gameMs / 1000.0, r.score, r.cash, r.kills, r.medals,
                r.wallSeconds, r.heapMB);
    if (r.won) ++won;
    else lost += (lost.empty() ? "" : ", ") + std::to_string(r.mission);
  }
  t += Format("won %d of %d missions played", won, int(rows_.size()));
  t += lost.empty() ? std::string("\n") : "; lost or left: " + lost + "\n";
  if (!gaveUp.empty()) t += "the run ended early: " + gaveUp + "\n";
  t += Format("progress hash: %016llx\n", ProgressHash());
  const double game = engine::Time::unscaledTime;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart_).count();
  // 600 s of game time in 30 s of wall time prints as 20x.
  t += Format("game time %.1f s in %.1f s of wall time: %.0fx real time\n", game, wall, wall > 0 ? game / wall : 0.0);
  // A run shorter than one game-minute has no samples, so it gets no memory line. The peak is the
  // highest sample, not the highest moment between samples.
  if (!memory_.empty()) {
    const MemorySample& first = memory_.front();
    const MemorySample& last = memory_.back();
    double peak = 0.0;
    for (const MemorySample& m : memory_) peak = std::max(peak, m.heapMB);
    t += Format("memory (live heap) at game-minute %d: %.1f MB, at minute %d: %.1f MB (%.2fx), peak %.1f MB;"
                " resident %.1f -> %.1f MB\n",
                first.minute, first.heapMB, last.minute, last.heapMB, first.heapMB > 0 ? last.heapMB / first.heapMB : 0.0,
                peak, first.residentMB, last.residentMB);
  }
  return t;
}
