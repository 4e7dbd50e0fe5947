// The game's interface drawn offscreen and checked by pixels: the letterbox bars of a cinematic
// shot over the HUD. Writes cinematic.png next to the test.
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/RenderModule.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "tests/interface/InterfaceFixture.h"

namespace interface_test {
namespace {

using namespace engine;

class InterfaceShot : public InterfaceFixture {};

TEST_F(InterfaceShot, ACinematicShotLetterboxesTheScreen) {
  RenderConfig cfg;
  cfg.width = 1280;
  cfg.height = 720;
  cfg.headless = true;
  cfg.vsync = false;
  cfg.backend = RenderBackend::OpenGL;
  RenderModule render(*world, cfg);
  uiModule.SetDrawList(&render.drawList2D());
  const char* dir = std::getenv("GORSAN_SCREENSHOT_DIR");
  std::string path = (std::filesystem::path(dir ? dir : ".") / "cinematic.png").string();
  std::filesystem::remove(path);

  GameData::skipGetReady = true;
  Build("Level");
  Seconds(0.2f);
  ui->ActivateCinematicShot("Katie");
  Seconds(0.6f);  // the bars slide in over 0.35 s of real time
  render.RequestScreenshot(Time::frameCount + 1, path);
  Step(2);
  if (!render.isGL()) GTEST_SKIP() << "no GL context for the screenshot here";
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(render.ReadPixels(px, w, h));
  auto dark = [&](int x, int yTop) {
    const uint8_t* p = &px[(size_t(yTop) * size_t(w) + size_t(x)) * 4];
    return p[0] < 20 && p[1] < 20 && p[2] < 20;
  };
  // Bars of 96 canvas units at 1280x720: the top and bottom rows are black, the middle is not.
  for (int x : {10, 640, 1270}) {
    EXPECT_TRUE(dark(x, 20)) << x;
    EXPECT_TRUE(dark(x, h - 20)) << x;
  }
  int darkMiddle = 0;
  for (int x = 0; x < w; x += 64) darkMiddle += dark(x, h / 2);
  EXPECT_LT(darkMiddle, 5);
  EXPECT_TRUE(std::filesystem::exists(path));
  Seconds(3.5f);
  world->DestroyAllObjects();
}

}  // namespace
}  // namespace interface_test
