// A city of 2,000 buildings and 500 props at 1280x720, drawn with batching and culling and then
// without, from the same camera path. Reports draw calls and milliseconds per completed frame
// (the clock stops when the driver has finished the last frame, not when it was submitted).
// Usage: bench_render [--frames N]; Google Benchmark's --benchmark_* flags are accepted and
// ignored, so one command line can run every benchmark.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderModule.h"
#include "engine/world/EngineState.h"
#include "engine/world/WorldSetup.h"
#include "engine/render/RenderSettings.h"

using namespace engine;

namespace {

constexpr int kBuildings = 2000, kProps = 500;

void BuildCity(World& world) {
  std::vector<MaterialPtr> walls, props;
  for (int i = 0; i < 8; ++i)
    walls.push_back(Material::Create("Wall", Color(0.4f + 0.07f * i, 0.5f, 0.6f - 0.05f * i)));
  for (int i = 0; i < 4; ++i) props.push_back(Material::Create("Prop", Color(0.8f, 0.2f * i, 0.1f)));
  MeshPtr box = Primitives::Shared(PrimitiveType::Cube);
  const PrimitiveType propShapes[] = {PrimitiveType::Cube, PrimitiveType::Cylinder,
                                      PrimitiveType::Sphere, PrimitiveType::Cone};
  uint32_t h = 1;
  auto rnd = [&h] {
    h = h * 1664525u + 1013904223u;
    return float(h >> 8) / float(1 << 24);
  };
  // Blocks of 50 x 40 buildings, 20 m apart, streets between them.
  for (int i = 0; i < kBuildings; ++i) {
    int gx = i % 50, gz = i / 50;
    GameObject* b = world.CreateObject("Building");
    b->layer = 14;
    float height = 8 + rnd() * 40;
    b->transform()->set_position({gx * 20.0f - 500, height * 0.5f, gz * 20.0f});
    b->transform()->set_localScale({14, height, 14});
    b->AddComponent<MeshRenderer>(box, walls[size_t(i % 8)]);
  }
  for (int i = 0; i < kProps; ++i) {
    GameObject* p = world.CreateObject("Prop");
    p->layer = 13;
    p->transform()->set_position({rnd() * 1000 - 500, 0.5f, rnd() * 800});
    p->AddComponent<MeshRenderer>(Primitives::Shared(propShapes[i % 4]), props[size_t(i % 4)]);
  }
  GameObject* sun = world.CreateObject("Sun");
  sun->transform()->set_eulerAngles({45, 30, 0});
  sun->AddComponent<Light>();
  RenderSettings::fog = true;
  RenderSettings::fogMode = FogMode::Linear;
  RenderSettings::fogStartDistance = 50;
  RenderSettings::fogEndDistance = 600;
}

struct Result {
  double msPerFrame;
  double drawCalls;
  double drawn;
};

Result Run(World& world, RenderModule& render, Camera* cam, int frames) {
  double calls = 0, drawn = 0;
  auto t0 = std::chrono::steady_clock::now();
  for (int f = 0; f < frames; ++f) {
    // Walk down a street and turn, so culling sees changing views.
    float t = float(f) / float(frames);
    cam->transform()->set_position({-10, 2, t * 600});
    cam->transform()->set_eulerAngles({5, t * 360, 0});
    world.RunFrame(1.0f / 60.0f);
    calls += render.stats().drawCalls;
    drawn += render.stats().renderersDrawn;
  }
  render.WaitForFrames();
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  return {ms / frames, calls / frames, drawn / frames};
}

// A whole number from 1 to 1,000,000, all of the text.
bool ParseFrames(const char* text, int& frames) {
  char* end = nullptr;
  long n = std::strtol(text, &end, 10);
  if (!*text || *end || n < 1 || n > 1000000) return false;
  frames = int(n);
  return true;
}

// --frames N (or --frames=N, or N alone); --benchmark_* flags belong to the other benchmarks.
bool ParseArgs(int argc, char** argv, int& frames) {
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (std::strncmp(a, "--benchmark_", 12) == 0) continue;
    if (std::strcmp(a, "--frames") == 0 && i + 1 < argc) {
      if (!ParseFrames(argv[++i], frames)) return false;
    } else if (std::strncmp(a, "--frames=", 9) == 0) {
      if (!ParseFrames(a + 9, frames)) return false;
    } else if (!ParseFrames(a, frames)) {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 120;
  if (!ParseArgs(argc, argv, frames)) {
    std::fprintf(stderr, "usage: bench_render [--frames N] (N from 1 to 1000000)\n");
    return 2;
  }
  ResetEngineState();
  World world;
  WorldSetup setup;
  setup.render = true;
  setup.renderConfig.width = 1280;
  setup.renderConfig.height = 720;
  setup.renderConfig.headless = true;
  setup.renderConfig.vsync = false;
  setup.renderConfig.backend = RenderBackend::OpenGL;
  RenderModule& render = *SetUpWorld(world, setup).render;
  if (!render.isGL()) {
    std::fprintf(stderr, "bench_render: no OpenGL context\n");
    return 1;
  }
  BuildCity(world);
  GameObject* camGo = world.CreateObject("Camera");
  auto* cam = camGo->AddComponent<Camera>();
  cam->farClipPlane = 1000;
  cam->layerCullDistances[13] = 200;  // props
  cam->layerCullDistances[14] = 500;  // buildings
  cam->layerCullSpherical = true;

  world.RunFrame(1.0f / 60.0f);  // uploads
  render.WaitForFrames();
  Result fast = Run(world, render, cam, frames);
  render.SetBatching(false);
  render.SetCulling(false);
  world.RunFrame(1.0f / 60.0f);
  render.WaitForFrames();
  Result slow = Run(world, render, cam, frames);
  std::printf("city: %d buildings, %d props, 1280x720, %d completed frames each\n", kBuildings, kProps, frames);
  std::printf("batched+culled : %8.2f ms/frame  %7.1f draw calls  %7.1f renderers drawn\n",
              fast.msPerFrame, fast.drawCalls, fast.drawn);
  std::printf("baseline       : %8.2f ms/frame  %7.1f draw calls  %7.1f renderers drawn\n",
              slow.msPerFrame, slow.drawCalls, slow.drawn);
  std::printf("ratio baseline/batched: time %.2fx, draw calls %.1fx\n",
              slow.msPerFrame / fast.msPerFrame, slow.drawCalls / std::max(1.0, fast.drawCalls));
  return 0;
}
