/*
 * Tests tween components by building small objects in a test world, advancing it with Step(frames,
 * seconds per frame) and reading back the colour, position or enabled state the tween has written.
 * The alpha tests mostly go through Fade, which stores the image it creates in a shared member
 * that alpha() then reads. A few tests call Sample instead, which applies a given progress
 * directly and needs no frames. Frame counts are chosen to run somewhat past the moment tested,
 * because the first frame may be spent on starting the tween.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/QGradient.h"
#include "game/interface/QTweenAlpha.h"
#include "game/interface/QTweenBlink.h"
#include "game/interface/QTweenFOV.h"
#include "game/interface/QTweenPosition.h"
#include "tests/support/TestWorld.h"

using namespace gorsan;

using namespace engine;

namespace {

class Tweens : public gorsan_test::WorldFixture {
 protected:
  // An image whose alpha fades from 1 to 0 over `duration`.
  QTweenAlpha* Fade(float duration, QTweener::Style style = QTweener::Style::Once) {
    GameObject* go = GameObject::Create("Fade");
    image = go->AddComponent<Image>();
    QTweenAlpha* t = go->AddComponent<QTweenAlpha>();
    t->duration = duration;
    t->playStyle = style;
    return t;
  }
  // Reads the image of the latest Fade call. A test with two fades must keep the first image
  // pointer itself before it calls Fade again.
  float alpha() const { return image->color.a; }
  Image* image = nullptr;
};

}  // namespace

// The bound tween is expected to stand still in slow motion, not merely to run slower: at a tenth
// of the speed, half a second would have brought it to 0.95, and the check asks for exactly 1.
TEST_F(Tweens, OnlyTweensThatIgnoreTimescaleMoveInSlowMotion) {
  QTweenAlpha* free = Fade(1.0f);
  Image* freeImage = image;
  QTweenAlpha* bound = Fade(1.0f);
  bound->ignoreTimescale = false;
  Time::timeScale = 0.1f;
  Step(25, 0.02f);  // half a second of real time
  EXPECT_NEAR(freeImage->color.a, 0.5f, 0.03f);
  EXPECT_EQ(alpha(), 1.0f);
  Time::timeScale = 1.0f;
  // One normal frame of 0.1 s gives 0.9. Had the slow frames been saved up, their 0.05 s would
  // show here as 0.85.
  Step(1, 0.1f);
  EXPECT_NEAR(alpha(), 0.9f, 1e-4f);
  (void)free;
}

TEST_F(Tweens, ALongFrameAdvancesByAtMostAFifthOfASecond) {
  Fade(1.0f);
  Step(1, 0.02f);  // Start
  float before = alpha();
  // The 0.3 s frame counts as 0.2 s. The start frame before it keeps start-up work out of the
  // measured difference.
  Step(1, 0.3f);
  EXPECT_NEAR(before - alpha(), 0.2f, 1e-4f);
}

// A zero-length tween shows its end value on the first frame and stays enabled, although its style
// is Once; a timed Once tween switches itself off.
TEST_F(Tweens, ZeroDurationAppliesTheEndAtOnceAndStays) {
  QTweenAlpha* t = Fade(0.0f);
  Step(1);
  EXPECT_EQ(alpha(), 0.0f);
  Step(10);
  EXPECT_EQ(alpha(), 0.0f);
  EXPECT_TRUE(t->enabled());
}

TEST_F(Tweens, OnceDisablesItselfAndReplaysFromTheStartWhenEnabled) {
  QTweenAlpha* t = Fade(0.5f);
  Step(30, 0.02f);
  EXPECT_EQ(alpha(), 0.0f);
  EXPECT_FALSE(t->enabled());
  EXPECT_FALSE(t->playing);
  // The delay is set before enabling because enabling restarts the run. The restart also writes
  // the start alpha at once, before a frame has passed.
  t->startDelay = 0.2f;
  t->set_enabled(true);
  EXPECT_EQ(alpha(), 1.0f);  // back to the start value at once
  Step(10, 0.02f);           // the delay
  EXPECT_EQ(alpha(), 1.0f);
  // 13 frames are 0.26 s of a 0.5 s fade, so the alpha is near 0.48. The 20 frames after that take
  // it past the end.
  Step(13, 0.02f);
  EXPECT_NEAR(alpha(), 0.5f, 0.05f);
  Step(20, 0.02f);
  EXPECT_EQ(alpha(), 0.0f);
  EXPECT_FALSE(t->enabled());
}

TEST_F(Tweens, PingPongAlternatesEachRunAndReturnsExactlyToTheStart) {
  QTweenAlpha* t = Fade(1.0f, QTweener::Style::PingPong);
  // An eighth of a second is exact in binary, so eight of them make exactly one second, and it
  // stays under the 0.2 s limit on a frame.
  Step(8, 0.125f);  // one second: the forward run ends
  EXPECT_EQ(t->reverse, -1);
  EXPECT_EQ(alpha(), 0.0f);
  Step(4, 0.125f);
  // Half a second into the return the alpha is 0.51, not 0.5: the return leg runs a hundredth
  // ahead of the plain elapsed time. Its last frame must therefore stop at 1 and not overshoot to
  // 1.01.
  EXPECT_NEAR(alpha(), 0.51f, 1e-4f);
  Step(4, 0.125f);  // the return leg ends
  EXPECT_EQ(t->reverse, 1);
  EXPECT_EQ(alpha(), 1.0f);  // exactly the start value
  Step(9, 0.125f);
  EXPECT_EQ(t->reverse, -1);
  EXPECT_TRUE(t->enabled());
}

// With count 0 the blink stops playing at its first toggle, and deactivateWhenDone decides whether
// the image is left off or on.
TEST_F(Tweens, BlinkWithCountZeroEndsAtTheFirstToggle) {
  for (bool deactivate : {true, false}) {
    GameObject* go = GameObject::Create("Blink");
    Image* img = go->AddComponent<Image>();
    QTweenBlink* b = go->AddComponent<QTweenBlink>();
    b->count = 0;
    b->deactivateWhenDone = deactivate;
    Step(40, 0.02f);  // past the 0.5 s on time
    EXPECT_FALSE(b->playing);
    EXPECT_EQ(img->enabled(), !deactivate) << deactivate;
  }
}

TEST_F(Tweens, BlinkForeverTogglesOnItsOnAndOffTimes) {
  GameObject* go = GameObject::Create("Blink");
  Image* img = go->AddComponent<Image>();
  GameObject* child = GameObject::Create("Label", go);
  Text* label = child->AddComponent<Text>();
  go->AddComponent<QTweenBlink>();
  int toggles = 0;
  bool last = true;
  for (int i = 0; i < 510; ++i) {  // a little over 10 s
    Step(1, 0.02f);
    // The comma keeps both steps under the if: a change is counted and remembered together.
    if (img->enabled() != last) ++toggles, last = img->enabled();
    // The label on the child object has to switch in the same frame as the image on the parent.
    ASSERT_EQ(label->enabled(), img->enabled());
  }
  // 0.5 s on, 0.75 s off: eight toggles in ten seconds.
  EXPECT_EQ(toggles, 16);
}

TEST_F(Tweens, AlphaWithoutAGraphicRunsAndChangesNothing) {
  GameObject* go = GameObject::Create("Empty");
  QTweenAlpha* t = go->AddComponent<QTweenAlpha>();
  // 1.2 s of frames. The value still runs to its end and the tween still disables itself, with no
  // graphic there to write to.
  Step(60, 0.02f);
  EXPECT_EQ(t->value, 0.0f);
  EXPECT_FALSE(t->enabled());
}

TEST_F(Tweens, AlphaReachesEveryGraphicBelowWithIncludeChildren) {
  QTweenAlpha* t = Fade(1.0f);
  GameObject* child = GameObject::Create("Label", t->gameObject());
  Text* label = child->AddComponent<Text>();
  // The child is inactive on purpose: the tween must reach graphics on inactive objects too.
  child->SetActive(false);
  t->Sample(0.25f);
  EXPECT_FLOAT_EQ(alpha(), 0.75f);
  EXPECT_FLOAT_EQ(label->color.a, 0.75f);
  t->includeChildren = false;
  // With the children excluded the label keeps the 0.75 of the earlier sample, though the tween is
  // now at its end.
  t->Sample(1.0f);
  EXPECT_FLOAT_EQ(label->color.a, 0.75f);
}

TEST_F(Tweens, PlayReverseRunsBackToFrom) {
  QTweenAlpha* t = Fade(1.0f);
  Step(1, 0.1f);
  Step(5, 0.1f);  // halfway
  t->PlayReverse();
  Step(12, 0.1f);
  EXPECT_EQ(alpha(), 1.0f);
}

TEST_F(Tweens, FovWithoutACameraLogsAndLeavesThingsAlone) {
  GameObject* go = GameObject::Create("NoCam");
  go->AddComponent<QTweenFOV>();
  Step(3);
  // Three frames but one message, so the complaint must not repeat per frame. The text has to
  // match the logged one letter for letter.
  EXPECT_EQ(log.Count("NoCam is missing a Camera, Tween requires Camera component to do it's job."), 1);
}

TEST_F(Tweens, RelativePositionOffsetsFromWhereTheObjectStoodOnce) {
  GameObject* go = GameObject::Create("Slide");
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchoredPosition = {100, 50};
  auto* t = go->AddComponent<QTweenPosition>();
  t->relativeToObject = true;
  t->to = {200, 0, 0};
  // Switching off and on before the first frame must not make the tween take its reference
  // position twice. The end is (100, 50) plus (200, 0), which is (300, 50).
  t->set_enabled(false);  // a panel restarting it
  t->set_enabled(true);
  Step(60, 0.02f);
  EXPECT_EQ(rt->anchoredPosition, Vector2(300, 50));
  EXPECT_FALSE(t->enabled());
  t->set_enabled(true);
  EXPECT_EQ(rt->anchoredPosition, Vector2(100, 50));
  Step(60, 0.02f);
  EXPECT_EQ(rt->anchoredPosition, Vector2(300, 50));  // not 500: the offset is added once
}

TEST_F(Tweens, GradientRunsFromBottomToTopAndFollowsTheAlphaTween) {
  QTweenAlpha* t = Fade(1.0f);
  auto* g = t->gameObject()->AddComponent<QGradient>();
  // The alpha is sampled before the quads are built, since ModifyQuads works the image's current
  // alpha of 0.5 into the strips.
  t->Sample(0.5f);
  std::vector<Quad2D> quads{Quad2D{}};
  quads[0].rect = {0, 0, 10, 80};
  g->ModifyQuads(quads, quads[0].rect);
  ASSERT_EQ(quads.size(), size_t(QGradient::kStrips));
  // These pointers are taken only after ModifyQuads, because growing the vector can move its
  // elements. The loop finds the lowest and highest strip by position, so the order of the strips
  // does not matter.
  const Quad2D* bottom = &quads[0];
  const Quad2D* top = &quads[0];
  for (const auto& q : quads) {
    if (q.rect.y < bottom->rect.y) bottom = &q;
    if (q.rect.y > top->rect.y) top = &q;
  }
  EXPECT_LT(bottom->color.r, 0.1f);
  EXPECT_GT(top->color.r, 0.9f);
  EXPECT_FLOAT_EQ(top->color.a, 0.5f);
  EXPECT_FLOAT_EQ(bottom->color.a, 0.5f);
}
