#include "tests/render/RenderFixture.h"

#include <SDL2/SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"

namespace render_test {
using namespace engine;

RenderFixture::RenderFixture() = default;
RenderFixture::~RenderFixture() = default;

// The GL driver stays loaded for the whole run: its own leftovers at exit then carry its
// library name, which the leak suppressions match (an unloaded driver shows no name).
static void KeepGLDriverLoaded() {
  static bool done = false;
  if (done) return;
  done = true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
}

bool RenderFixture::MakeModule(bool gl, int w, int h) {
  if (gl) KeepGLDriverLoaded();
  WorldSetup setup;
  setup.render = true;
  setup.renderConfig.width = w;
  setup.renderConfig.height = h;
  setup.renderConfig.headless = true;
  setup.renderConfig.backend = gl ? RenderBackend::OpenGL : RenderBackend::Null;
  render = SetUpWorld(*world, setup).render;
  return !gl || render->isGL();
}

void RenderFixture::Frame() {
  Step(1);
  pixels.clear();
  render->ReadPixels(pixels, width, height);
}

Color RenderFixture::Pixel(int x, int y) const {
  const uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

Camera* RenderFixture::MakeCamera(Vector3 pos, Vector3 lookAt) {
  GameObject* go = world->CreateObject("Camera");
  go->transform()->set_position(pos);
  go->transform()->LookAt(lookAt);
  auto* cam = go->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color::Black();
  return cam;
}

}  // namespace render_test
