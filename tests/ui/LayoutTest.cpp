/*
 * Checks the layout arithmetic: how the canvas scales to the screen, how a rect follows from its
 * parent's rect, and how a final size is set. No frames are run, since rects and scale are read
 * straight after the fields they depend on are changed.
 */
#include <gtest/gtest.h>

#include "tests/ui/UITestSupport.h"

using namespace engine;
using gorsan_test::UIFixture;

// The two ratios to 1280x720 are blended by their logarithms, so 2560x720 at a match of 0.5 gives
// the square root of 2 * 1, not the average 1.5.
TEST_F(UIFixture, CanvasScalesFromItsReferenceResolution) {
  struct Case {
    int w, h;
    float match, factor;
  } cases[] = {
      {1280, 720, 0.5f, 1.0f},
      {2560, 1440, 0.5f, 2.0f},
      {1280, 1440, 0.0f, 1.0f},   // width only
      {1280, 1440, 1.0f, 2.0f},   // height only
      {2560, 720, 0.5f, 1.41421f},
  };
  for (const auto& c : cases) {
    Canvas::SetScreenSize(c.w, c.h);
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f) << c.w << "x" << c.h;
    EXPECT_NEAR(canvas->size().x * canvas->scaleFactor(), float(c.w), 1e-2f);
  }
}

TEST_F(UIFixture, RectsFollowAnchorsPivotPositionSizeAndScale) {
  GameObject* panel = GameObject::Create("Panel", canvasObject);
  auto* prt = panel->AddComponent<RectTransform>();
  prt->anchorMin = {0.5f, 0.5f};
  prt->anchorMax = {0.5f, 0.5f};
  prt->sizeDelta = {400, 200};
  EXPECT_EQ(prt->canvasRect(), (engine::Rect{440, 260, 400, 200}));

  GameObject* child = GameObject::Create("Child", panel);
  auto* crt = child->AddComponent<RectTransform>();
  struct Case {
    Vector2 amin, amax, pivot, pos, size;
    engine::Rect expect;
  } cases[] = {
      // Stretched over the panel with a 10 unit margin.
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {450, 270, 380, 180}},
      // Top-right corner, pivot at its own top-right.
      {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 30}, {785, 425, 50, 30}},
      // Bottom-left, pivot bottom-left, moved.
      {{0, 0}, {0, 0}, {0, 0}, {20, 10}, {100, 40}, {460, 270, 100, 40}},
      // Stretched horizontally only.
      {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 50}, {440, 335, 400, 50}},
  };
  // The size is the anchor span plus sizeDelta, and the pivot lands on the anchor plus the
  // position. For the top-right case: 840 - 5 - 50 = 785 across and 460 - 5 - 30 = 425 up.
  for (const auto& c : cases) {
    crt->anchorMin = c.amin;
    crt->anchorMax = c.amax;
    crt->pivot = c.pivot;
    crt->anchoredPosition = c.pos;
    crt->sizeDelta = c.size;
    EXPECT_EQ(crt->canvasRect(), c.expect);
  }
  // The panel's scale scales the child about the panel's pivot.
  panel->transform()->set_localScale({2, 2, 1});
  crt->anchorMin = crt->anchorMax = {0.5f, 0.5f};
  crt->pivot = {0.5f, 0.5f};
  // The offset is doubled with the size: the centre is at 640 + 50 * 2 = 740, so a width of 40
  // starts at 720. size() leaves the scale out.
  crt->anchoredPosition = {50, 0};
  crt->sizeDelta = {20, 10};
  EXPECT_EQ(crt->canvasRect(), (engine::Rect{720, 350, 40, 20}));
  EXPECT_EQ(crt->size(), Vector2(20, 10));
  // On a 2x screen the pixels double, the layout does not.
  Canvas::SetScreenSize(2560, 1440);
  EXPECT_EQ(crt->screenRect(), (engine::Rect{1440, 700, 80, 40}));
}

TEST_F(UIFixture, SizeWithCurrentAnchorsSetsTheFinalSize) {
  GameObject* go = GameObject::Create("Bar", canvasObject);
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchorMin = {0.25f, 0.5f};
  rt->anchorMax = {0.75f, 0.5f};
  // Axis 0 is the width and 1 the height. The anchors alone span 640 units, so sizeDelta.x has to
  // become -540 to leave 100.
  rt->SetSizeWithCurrentAnchors(0, 100);
  rt->SetSizeWithCurrentAnchors(1, 30);
  EXPECT_EQ(rt->size(), Vector2(100, 30));
}
