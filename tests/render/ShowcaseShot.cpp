// Renders the showcase street offscreen and writes one PNG: showcase_shot out.png [w h [frames]]
#include <cstdio>
#include <cstdlib>

#include "content/showcase/ShowcaseScene.h"
#include "engine/core/World.h"
#include "engine/render/RenderModule.h"

// Builds the showcase scene in a headless world, runs it at 60 steps a second, and leaves a PNG
// and a line of draw counts. The screenshot is requested before the loop, for the last frame it
// runs. Without an OpenGL context it returns 1.
int main(int argc, char** argv) {
  const char* path = argc > 1 ? argv[1] : "showcase.png";
  engine::RenderConfig c;
  // Width and height count only as a pair: given a width alone, both keep their defaults.
  c.width = argc > 3 ? std::atoi(argv[2]) : 1280;
  c.height = argc > 3 ? std::atoi(argv[3]) : 720;
  int frames = argc > 4 ? std::atoi(argv[4]) : 60;
  c.headless = true;
  c.backend = engine::RenderBackend::OpenGL;
  engine::World world;
  // Declared after world, so it is destroyed first, while the world still exists.
  engine::RenderModule render(world, c);
  if (!render.isGL()) {
    std::fprintf(stderr, "no OpenGL context\n");
    return 1;
  }
  content::BuildShowcaseScene(world);
  render.RequestScreenshot(frames, path);
  for (int i = 0; i < frames; ++i) world.RunFrame(1.0f / 60.0f);
  const auto& s = render.stats();
  std::printf("draw calls %d, drawn %d, culled %d, particles %d\n", s.drawCalls, s.renderersDrawn,
              s.renderersCulled, s.particles);
  return 0;
}
