// The frame loop's cost per Update against a plain loop of virtual calls over the same scripts.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr int kObjects = 10000;

class Spinner : public Behaviour {
  GORSAN_CLONEABLE(Spinner)
 public:
  float angle = 0.0f;
  void Update() override { angle += 1.0f; }
};

// The same work without the engine: what a hand-written loop would cost.
struct PlainBase {
  virtual ~PlainBase() = default;
  virtual void Update() = 0;
};
struct PlainSpinner final : PlainBase {
  float angle = 0.0f;
  void Update() override { angle += 1.0f; }
};


void BM_PlainVirtualLoop(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainBase>> items;
  for (int i = 0; i < kObjects; ++i) items.push_back(std::make_unique<PlainSpinner>());
  for (auto _ : state) {
    // Three passes, as the frame has Update, FixedUpdate and LateUpdate.
    for (int pass = 0; pass < 3; ++pass)
      for (auto& it : items) it->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_FrameLoopUpdate(benchmark::State& state) {
  Debug::SetConsole(false);
  Time::Reset();
  World world;
  for (int i = 0; i < kObjects; ++i) world.CreateObject("Spinner")->AddComponent<Spinner>();
  world.RunFrame(0.02f);  // Start everything
  for (auto _ : state) {
    world.RunFrame(0.02f);  // one fixed step + Update + LateUpdate: three passes
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}

BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLoopUpdate)->Unit(benchmark::kMicrosecond);

// Prints the two side by side as a ratio (aim: at most 2).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      double ns = r.GetAdjustedRealTime();
      if (r.benchmark_name().find("Plain") != std::string::npos) plain_ = ns;
      if (r.benchmark_name().find("FrameLoop") != std::string::npos) loop_ = ns;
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
