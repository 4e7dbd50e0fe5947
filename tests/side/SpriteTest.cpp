// The sprite animator: frame timing, triggers, the play calls and facing.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/side/sprites/SpriteAnimator.h"
#include "tests/side/SideFixture.h"

using namespace engine;
using namespace gorsan;

namespace {

// Counts the trigger messages that reach the parent.
struct Listener final : Behaviour {
  GORSAN_CLONEABLE(Listener)
  int step = 0, wrap = 0, never = 0;
  // Unlisted names are accepted too: the method answers true whatever arrives, and the argument is
  // ignored because the tests only count names.
  bool OnMessage(std::string_view name, const MessageArg&) override {
    if (name == "Step") ++step;
    if (name == "Wrap") ++wrap;
    if (name == "Never") ++never;
    return true;
  }
};

class Sprites : public gorsan_test::SideFixture {
 protected:
  Sprites() {
    root = world->CreateObject("Hero");
    listener = root->AddComponent<Listener>();
    GameObject* go = world->CreateObject("Sprite", root);
    // The object stays inactive while it is put together, and is switched on only after the
    // animator has its list of animations.
    go->SetActive(false);
    go->AddComponent<SpriteRenderer>();
    anim = go->AddComponent<SpriteAnimator>();
    // Run has frames 0 to 5, so its trigger on 6 names no frame and can fire only when the cycle
    // wraps. Frozen has frames but a rate of 0, to be refused.
    anim->animations = {Animation("Run", 10, 6, {{0, "Never"}, {2, "Step"}, {6, "Wrap"}}), Animation("Idle", 4, 4),
                        Animation("Short", 10, 2), Animation("Frozen", 0, 3)};
    go->SetActive(true);
    // The frame time is shared by the whole process; zeroing it keeps a step left by an earlier
    // test out of the first update.
    Time::deltaTime = 0.0f;
  }
  static SpriteAnimator::Animation Animation(const char* name, int fps, int frames,
                                             std::vector<SpriteAnimator::AnimationTrigger> triggers = {}) {
    SpriteAnimator::Animation a;
    a.name = name;
    a.fps = fps;
    for (int i = 0; i < frames; ++i) {
      auto s = std::make_shared<WorldSprite>();
      // Each sprite is named after its animation and index, such as "Run3", so one string from
      // Shown() proves both.
      s->name = std::string(name) + std::to_string(i);
      a.frames.push_back(s);
    }
    a.triggers = std::move(triggers);
    return a;
  }
  std::string Shown() const { return anim->spriteRenderer->sprite ? anim->spriteRenderer->sprite->name : ""; }
  GameObject* root = nullptr;
  Listener* listener = nullptr;
  SpriteAnimator* anim = nullptr;
};

TEST_F(Sprites, ALongFrameAdvancesSeveralFramesAndCarriesTheRest) {
  // At 10 fps a frame lasts 0.1 s, so 0.35 s is three frames with 0.05 s left over. At 4 fps 0.25
  // s is exactly one frame, and 0.05 s of Run is not yet one.
  struct Case {
    const char* name;
    float step;
    int frames;
    float carried;
  } cases[] = {{"Run", 0.35f, 3, 0.05f}, {"Idle", 0.25f, 1, 0.0f}, {"Run", 0.05f, 0, 0.05f}};
  Time::maximumDeltaTime = 1.0f;  // the hitch is longer than the frame loop's usual cap
  for (const Case& c : cases) {
    // The restart must also drop the carried time: the 0.05 s left by the first case would
    // otherwise show up in the second, which expects 0.
    anim->ForcePlay(c.name, true, 0);
    Frame(c.step);  // the time is gathered...
    Frame(0.0f);    // ...and spent on the next displayed frame
    EXPECT_EQ(anim->currentFrame(), c.frames) << c.name << " " << c.step;
    EXPECT_NEAR(anim->timer(), c.carried, 1e-5f) << c.name << " " << c.step;
    EXPECT_EQ(Shown(), std::string(c.name) + std::to_string(c.frames));
  }
}

TEST_F(Sprites, TriggersFireOnTheirFrameNeverOnFrameZeroAndAtTheFrameCountOnWrapping) {
  anim->ForcePlay("Run", true, 0);
  // Time gathered in one call is spent in the next, so 13 calls give 12 advances.
  for (int i = 0; i < 13; ++i) Frame(0.1f);  // two cycles of six frames
  EXPECT_EQ(listener->step, 2);
  EXPECT_EQ(listener->wrap, 2);
  EXPECT_EQ(listener->never, 0);
}

TEST_F(Sprites, PlayKeepsTheRunningAnimationAndForcePlayRestartsIt) {
  anim->ForcePlay("Run", true, 0);
  for (int i = 0; i < 4; ++i) Frame(0.1f);
  const int frame = anim->currentFrame();
  // A frame above 0 is needed here, or a wrongful restart at 0 would look the same as no restart.
  ASSERT_GT(frame, 0);
  // The differing loop flag and start frame are ignored as well, since Run is already playing.
  anim->Play("Run", false, 0);
  EXPECT_EQ(anim->currentFrame(), frame);
  EXPECT_TRUE(anim->loop());
  anim->ForcePlay("Run", true, 1);
  EXPECT_EQ(anim->currentFrame(), 1);
  EXPECT_EQ(Shown(), "Run1");
}

TEST_F(Sprites, AOnceOnlyAnimationStopsOnItsLastFrame) {
  anim->ForcePlay("Idle", false, 0);
  for (int i = 0; i < 30; ++i) Frame(0.1f);
  EXPECT_EQ(anim->currentFrame(), 3);
  EXPECT_EQ(Shown(), "Idle3");
  // The end clears the current animation but leaves playing() true, so playing() alone does not
  // tell that a once-only animation has finished.
  EXPECT_EQ(anim->currentAnimation(), nullptr);
  EXPECT_TRUE(anim->playing());
  // Started on its last frame it ends at once.
  anim->ForcePlay("Idle", false, 3);
  Frame(0.02f);
  EXPECT_EQ(anim->currentAnimation(), nullptr);
}

TEST_F(Sprites, SlipPlayContinuesTheCycleOfAListedAnimation) {
  // Run stands on frame 3. If it is listed, Idle goes on at 3; if not, Idle begins at the 1 passed
  // in. Short has only frames 0 and 1, so 3 cannot be kept.
  struct Case {
    std::vector<std::string> others;
    const char* to;
    int expect;
  } cases[] = {{{"Walk", "Run"}, "Idle", 3}, {{"Walk"}, "Idle", 1}, {{"Run"}, "Short", 1}};
  for (const Case& c : cases) {
    anim->ForcePlay("Run", true, 3);
    anim->SlipPlay(c.to, 1, c.others);
    EXPECT_TRUE(anim->IsPlaying(c.to));
    // Into a shorter animation the kept frame stays inside it.
    EXPECT_EQ(anim->currentFrame(), c.expect) << c.to;
  }
}

TEST_F(Sprites, UnknownNamesAndAFrameRateOfZeroChangeNothing) {
  anim->ForcePlay("Run", true, 2);
  anim->Play("Swim", true, 0);
  EXPECT_TRUE(log.Contains("could not find animation: Swim"));
  anim->ForcePlay("Swim", true, 0);
  // Frozen is found by name, yet refused before the running animation is touched.
  anim->ForcePlay("Frozen", true, 0);
  EXPECT_TRUE(log.Contains("[SpriteAnimator] Frozen cannot play: fps 0"));
  EXPECT_TRUE(anim->IsPlaying("Run"));
  EXPECT_EQ(anim->currentFrame(), 2);
  Frame(0.1f);
  Frame(0.0f);
  EXPECT_EQ(anim->currentFrame(), 3) << "the running animation carries on";
}

TEST_F(Sprites, FacingFollowsTheSignOfTheRendererScale) {
  EXPECT_EQ(anim->GetFacing(), 1);
  anim->FlipTo(-0.5f);
  EXPECT_EQ(anim->GetFacing(), -1);
  // A scale of zero has no sign and counts as facing right.
  anim->spriteRenderer->transform()->set_localScale({0, 1, 1});
  EXPECT_EQ(anim->GetFacing(), 1);
  // With the hero at x = 5, a target at 2 lies to the left and one at 7 to the right.
  root->transform()->set_position({5, 0, 0});
  anim->FlipTo(Vector3(2, 0, 0));
  EXPECT_EQ(anim->GetFacing(), -1);
  anim->FlipTo(Vector3(7, 0, 0));
  EXPECT_EQ(anim->GetFacing(), 1);
}

TEST_F(Sprites, DisablingEndsTheAnimationAndEnablingStartsTheDefaultOne) {
  // The name is set after the animator was first enabled, so it is the second enabling that has to
  // read it.
  anim->playAnimationOnStart = "Idle";
  anim->ForcePlay("Run", true, 0);
  anim->set_enabled(false);
  EXPECT_FALSE(anim->playing());
  EXPECT_EQ(anim->currentAnimation(), nullptr);
  anim->set_enabled(true);
  EXPECT_TRUE(anim->IsPlaying("Idle"));
  EXPECT_TRUE(anim->loop());
}

}  // namespace
