#pragma once
// A fresh world with a small offscreen GL render module; GL tests skip without a context.
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "tests/support/TestWorld.h"

namespace render_test {

class RenderFixture : public gorsan_test::WorldFixture {
 protected:
  RenderFixture();
  ~RenderFixture() override;
  // Makes the render module; false (and the test should skip) when GL is wanted but missing.
  bool MakeModule(bool gl, int width = 64, int height = 48);
  // One frame, then the pixels of it.
  void Frame();
  engine::Color Pixel(int x, int y) const;  // y from the top
  engine::Camera* MakeCamera(engine::Vector3 pos, engine::Vector3 lookAt);

  engine::RenderModule* render = nullptr;  // owned by the world
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
};

#define REQUIRE_GL(fixture_call)                                          \
  if (!(fixture_call)) GTEST_SKIP() << "no OpenGL context in this environment"

}  // namespace render_test
