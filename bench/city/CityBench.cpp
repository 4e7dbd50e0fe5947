// Frame time of the whole city with its camera: headless (physics, rig, culling), and drawn
// offscreen at 1280x720, with draw calls per frame.
#include <benchmark/benchmark.h>

#include "bench/city/CityWorld.h"
#include "content/city/CameraTest.h"
#include "engine/core/World.h"

namespace {
using city_bench::CityWorld;

void BM_BuildCity(benchmark::State& state) {
  for (auto _ : state) {
    CityWorld city(false);
    benchmark::DoNotOptimize(city.world->ObjectCount());
    state.counters["objects"] = double(city.world->ObjectCount());
  }
}
BENCHMARK(BM_BuildCity)->Unit(benchmark::kMillisecond)->Iterations(3);

void RunFrames(benchmark::State& state, bool render) {
  CityWorld city(render);
  content::StartCameraTest(*city.world);
  for (int i = 0; i < 30; ++i) city.Frame();  // warm up: uploads, first culling
  long draws = 0, frames = 0;
  for (auto _ : state) {
    city.Frame();
    draws += city.renderer->stats().drawCalls;
    ++frames;
  }
  state.counters["drawCalls"] = double(draws) / double(frames ? frames : 1);
  state.counters["culled"] = double(city.renderer->stats().renderersCulled);
  state.counters["drawn"] = double(city.renderer->stats().renderersDrawn);
  state.counters["triangles"] = double(city.renderer->stats().triangles);
}

void BM_CityFrameHeadless(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_CityFrameHeadless)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_CityFrameRendered1280x720(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_CityFrameRendered1280x720)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
