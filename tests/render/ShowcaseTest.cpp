// The showcase street renders to something that looks like a scene, not one flat colour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "content/showcase/ShowcaseScene.h"
#include "tests/render/RenderFixture.h"

using namespace engine;

namespace render_test {
namespace {

// Renders the showcase scene for ten frames and counts the different colours in the last one. An
// empty or flat picture fails this without any stored image to compare with. The same run limits
// the draw calls and checks that particles are alive.
class ShowcaseTest : public RenderFixture {};

TEST_F(ShowcaseTest, StreetRendersWithManyColours) {
  REQUIRE_GL(MakeModule(true, 320, 180));
  content::BuildShowcaseScene(*world);
  const char* out = std::getenv("GORSAN_RENDER_OUT");
  std::string path = std::string(out ? out : ::testing::TempDir().c_str()) + "/showcase.png";
  render->RequestScreenshot(10, path);
  Step(10);
  render->ReadPixels(pixels, width, height);
  ASSERT_EQ(width, 320);
  std::set<uint32_t> colours;
  for (int y = 0; y < height; y += 3)
    for (int x = 0; x < width; x += 3) {
      const uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
      // Keeps the top five bits of each channel, so 255 becomes 31 and shades that are nearly
      // equal count as one colour.
      colours.insert(uint32_t(p[0] >> 3) << 10 | uint32_t(p[1] >> 3) << 5 | uint32_t(p[2] >> 3));
    }
  EXPECT_GT(colours.size(), 200u);
  EXPECT_GT(render->stats().particles, 10);
  EXPECT_LE(render->stats().drawCalls, 120);
}

}  // namespace
}  // namespace render_test
