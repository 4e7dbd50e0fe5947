// A busy mission frame, headless: the real program started straight into a mission with the bot
// playing the hero, kept at 50 enemies hunting him and 20 cars on the roads around him in the
// whole city. Reports how long five game-minutes (at the fixed 0.02 s step) take next to real
// time, as a ratio. Usage: bench_mission [--mission N] [--minutes M]; Google Benchmark's
// --benchmark_* flags are accepted and ignored.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/Gorsan.h"
#include "game/data/Scripts.h"
#include "game/missions/MissionManager.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleManager.h"

using namespace gorsan;
using namespace engine;

namespace {

constexpr int kEnemies = 50, kVehicles = 20;
constexpr float kStep = 0.02f;

bool ParseWhole(const char* text, int lo, int hi, int& out) {
  char* end = nullptr;
  long n = std::strtol(text, &end, 10);
  if (!*text || *end || n < lo || n > hi) return false;
  out = int(n);
  return true;
}

int LiveEnemies() {
  GameObject* holder = CharacterManager::characterHolder.get();
  if (!holder) return 0;
  int n = 0;
  for (Transform* t : holder->transform()->children()) {
    Character* c = t->gameObject()->GetComponent<Character>();
    if (c && c->IsEnemy() && !c->IsDead() && t->gameObject()->activeSelf()) ++n;
  }
  return n;
}

// Around the hero, 25 to 45 m away, spread on a ring.
SpawnData Around(Vector3 centre, int i, float radius) {
  float a = float(i) * 2.39996f;  // the golden angle: no two on one line
  SpawnData s;
  s.position = centre + Vector3(std::cos(a) * radius, 0.5f, std::sin(a) * radius);
  s.rotation = Quat::Euler(0.0f, float(i * 53 % 360), 0.0f);
  return s;
}

void TopUpEnemies(Vector3 hero, int& spawned) {
  for (int n = LiveEnemies(); n < kEnemies; ++n, ++spawned)
    CharacterManager::AddCharacter("EnemySoldier", CONTROLLER::AI, Around(hero, spawned, 25.0f + float(spawned % 5) * 5.0f));
  CharacterManager::AllowInputEnemies(true);
}

// The street cars ("Traffic...") drive the roads; the other kinds may not be built yet.
void AddVehicles(Vector3 hero) {
  std::vector<std::string> types;
  for (const std::string& t : VehicleManager::availableVehicles)
    if (t.rfind("Traffic", 0) == 0) types.push_back(t);
  if (types.empty()) return;
  for (int i = 0; i < kVehicles; ++i)
    if (Vehicle* v = VehicleManager::AddVehicle(types[size_t(i) % types.size()], VEHICLE_CONTROLLER::AI,
                                                Around(hero, i + 1000, 40.0f + float(i % 4) * 10.0f), false))
      v->SetVehicleActive(true);
}

}  // namespace

int main(int argc, char** argv) {
  int mission = 1, minutes = 5;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (std::strncmp(a, "--benchmark_", 12) == 0) continue;
    bool ok = false;
    if (std::strcmp(a, "--mission") == 0 && i + 1 < argc) ok = ParseWhole(argv[++i], 1, 30, mission);
    else if (std::strcmp(a, "--minutes") == 0 && i + 1 < argc) ok = ParseWhole(argv[++i], 1, 60, minutes);
    if (!ok) {
      std::fprintf(stderr, "usage: bench_mission [--mission N (1-30)] [--minutes M (1-60)]\n");
      return 2;
    }
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::filesystem::path saves = std::filesystem::temp_directory_path() / ("gorsan-bench-mission-" + std::to_string(::getpid()));
  CommandLine options;
  options.headless = true;
  options.fixedDt = kStep;
  options.seed = 7;
  options.mission = mission;
  options.autoplay = true;
  options.saveDir = saves.string();
  options.dataDir = GORSAN_DEFAULT_DATA_DIR;
  options.logFile = (saves.parent_path() / ("gorsan-bench-mission-" + std::to_string(::getpid()) + ".log")).string();
  Debug::SetConsole(false);
  int code = 0;
  {
    GameApp app(options);
    std::string error;
    if (!app.Start(error)) {
      std::fprintf(stderr, "bench_mission: %s\n", error.c_str());
      return 1;
    }
    // Into the mission, then fill it up.
    for (int i = 0; i < 3000 && !MissionManager::missionInProgress; ++i) app.RunFrame();
    Gorsan* hero = Scripts::gorsan.get();
    if (!MissionManager::missionInProgress || !hero) {
      std::fprintf(stderr, "bench_mission: mission %d did not start\n", mission);
      return 1;
    }
    // The run is the measurement, not the hero's fate or the mission's end.
    hero->characterData->godMode = true;
    MissionManager::missionData.targetAmount = MissionManager::missionData.targetsLeft = 1 << 30;
    int spawned = 0;
    TopUpEnemies(hero->transform()->position(), spawned);
    AddVehicles(hero->transform()->position());
    for (int i = 0; i < 10; ++i) app.RunFrame();

    const int frames = int(std::lround(minutes * 60.0f / kStep));
    long enemySum = 0;
    int ran = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (; ran < frames; ++ran) {
      if (ran % 50 == 0) {
        enemySum += LiveEnemies();
        TopUpEnemies(Scripts::gorsan ? Scripts::gorsan->transform()->position() : Vector3(0), spawned);
      }
      if (!app.RunFrame()) break;
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    double game = ran * double(kStep);
    std::printf("mission %d, whole city: %d enemies kept up (%d spawned, %.1f alive on average), %d cars added, "
                "%zu vehicles in all\n", mission, kEnemies, spawned, double(enemySum) / std::max(1, ran / 50), kVehicles,
                VehicleManager::vehicles.size());
    std::printf("%.1f game-seconds (%d frames) in %.2f s: %.1fx real time, %.3f ms per frame\n", game, ran, wall,
                game / wall, wall * 1000.0 / std::max(1, ran));
    if (ran < frames) {
      std::fprintf(stderr, "bench_mission: the run ended after %d of %d frames\n", ran, frames);
      code = 1;
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(saves, ec);
  std::filesystem::remove(options.logFile, ec);
  return code;
}
