// The frame loop's cost per Update against a plain loop of virtual calls over the same scripts.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/engine/Spinner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/world/EngineState.h"

using namespace engine;

namespace {

constexpr int kObjects = 10000;

// One world for both loops, so they walk the very same objects in the same memory.
struct SharedWorld {
  SharedWorld() {
    Debug::SetConsole(false);
    ResetEngineState();
    for (int i = 0; i < kObjects; ++i)
      items.push_back(world.CreateObject("Spinner")->AddComponent<Spinner>());
    world.RunFrame(0.02f);  // Start everything
  }
  World world;
  std::vector<Behaviour*> items;
};

SharedWorld& Shared() {
  static SharedWorld shared;
  return shared;
}

// The same scripts called by a hand-written loop: what the frame costs without the engine's
// bookkeeping (lists, starts, sequences, delayed calls, destruction).
void BM_PlainVirtualLoop(benchmark::State& state) {
  SharedWorld& s = Shared();
  for (auto _ : state) {
    CallPlainLoop(s.items);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_FrameLoopUpdate(benchmark::State& state) {
  SharedWorld& s = Shared();
  for (auto _ : state) s.world.RunFrame(0.02f);  // one fixed step, Update, LateUpdate
  state.SetItemsProcessed(state.iterations() * kObjects);
}

BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameLoopUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Prints the two medians side by side as a ratio (aim: at most 2).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.aggregate_name != "median") continue;
      double t = r.GetAdjustedRealTime();
      if (r.benchmark_name().find("Plain") != std::string::npos) plain_ = t;
      if (r.benchmark_name().find("FrameLoop") != std::string::npos) loop_ = t;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (plain_ > 0 && loop_ > 0)
      std::printf("frame loop / plain virtual calls, %d objects: %.2f (aim: at most 2)\n", kObjects,
                  loop_ / plain_);
  }

 private:
  double plain_ = 0, loop_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
