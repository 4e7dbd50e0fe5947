// Animator: parameters and transitions, layers, events, Play, enabling, copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Records every message it receives.
class MessageLog final : public Component {
  GORSAN_CLONEABLE(MessageLog)
 public:
  std::vector<std::string> received;
  // Text arguments are appended after a colon, giving entries such as "PlaySFX:Left"; with any
  // other argument type only the name is kept.
  bool OnMessage(std::string_view name, const MessageArg& arg) override {
    std::string text(name);
    if (auto* s = std::any_cast<std::string>(&arg)) text += ":" + *s;
    received.push_back(text);
    return true;
  }
  int Count(const std::string& text) const {
    return int(std::count(received.begin(), received.end(), text));
  }
};

// Builds a clip that keeps each listed bone at a fixed yaw, so a bone's angle tells which clip
// drives it and with what weight.
ClipPtr Hold(const char* name, std::vector<std::pair<const char*, float>> yawPerBone,
             float length = 1.0f, bool loop = true) {
  auto clip = std::make_shared<AnimationClip>(name, length, loop);
  for (auto& [bone, yaw] : yawPerBone) clip->Rotate(bone, Constant({0, yaw, 0}));
  return clip;
}

// Maps angles above 180 to negative ones, so a bone set to -40 reads as -40 and not 320. The bone
// must exist, as the result of Find is used unchecked.
float Yaw(const GameObject* go, const char* bone) {
  Vector3 e = go->transform()->Find(bone)->localEulerAngles();
  return e.y > 180.0f ? e.y - 360.0f : e.y;
}

// A body with two bones, A and B. The message log sits on the same object as the Animator, where
// the clip events arrive.
class AnimatorTest : public gorsan_test::WorldFixture {
 protected:
  AnimatorTest() {
    body = GameObject::Create("Body");
    GameObject::Create("A", body);
    GameObject::Create("B", body);
    messages = body->AddComponent<MessageLog>();
  }
  Animator* Animate(ControllerPtr c) {
    Animator* a = body->AddComponent<Animator>();
    a->SetController(std::move(c));
    return a;
  }
  GameObject* body;
  MessageLog* messages;
};

// Idle holds bone A at 0 and Moving at 90. Only the "Go" transition uses the given fade; "Kick"
// switches at once. Moving lasts 0.1 seconds and returns to Idle after one full play, provided
// "Go" is off.
ControllerPtr TwoStates(float fade) {
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("Go").AddTrigger("Kick");
  auto& base = c->AddLayer("Base");
  base.AddState("Idle", Hold("idle", {{"A", 0}}));
  base.AddState("Moving", Hold("moving", {{"A", 90}}, 0.1f, false));
  base.states[0].AddTransition("Moving").If("Go").Duration(fade);
  base.states[0].AddTransition("Moving").If("Kick").Duration(0);
  base.states[1].AddTransition("Idle").IfNot("Go").ExitTime(1.0f).Duration(0);
  return c;
}

// A step is 0.02 seconds, so the 0.1 second fade is still running after two steps and over after
// five more. The wide bounds accept any blend that is clearly between the two poses. "Go" stays
// on, which keeps Moving from exiting.
TEST_F(AnimatorTest, BoolSwitchesStateOnceTheCrossFadeIsOver) {
  Animator* a = Animate(TwoStates(0.1f));
  Step(2);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  a->SetBool("Go", true);
  Step(2);
  EXPECT_TRUE(a->IsInTransition(0));
  EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Moving"));
  float midway = Yaw(body, "A");
  EXPECT_GT(midway, 5.0f);
  EXPECT_LT(midway, 85.0f);
  Step(5);
  EXPECT_FALSE(a->IsInTransition(0));
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Moving"));
  EXPECT_NEAR(Yaw(body, "A"), 90.0f, 0.1f);
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionItFires) {
  Animator* a = Animate(TwoStates(0.1f));
  // "Kick" has no fade, so a single step is enough to complete the switch.
  a->SetTrigger("Kick");
  Step();
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Moving"));
  EXPECT_FALSE(a->GetBool("Kick"));
  Step(10);  // Moving ends and goes back; the spent trigger must not bring it again
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_NEAR(Yaw(body, "A"), 0.0f, 0.1f);
}

// Bad names must leave a warning in the log, and the Animator has to stay in Idle.
TEST_F(AnimatorTest, UnknownParameterAndStateWarnAndChangeNothing) {
  Animator* a = Animate(TwoStates(0.1f));
  a->SetBool("Nope", true);
  a->Play("Nowhere");
  Step();
  EXPECT_TRUE(log.Contains("'Nope' does not exist"));
  EXPECT_TRUE(log.Contains("'Nowhere' does not exist"));
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, PlayRestartsTheStateFromItsBeginning) {
  auto c = std::make_shared<AnimatorController>();
  auto& base = c->AddLayer("Base");
  base.AddState("Idle", Hold("idle", {{"A", 0}}));
  base.AddState("Loop", Hold("loop", {{"A", 30}}, 1.0f, true));
  Animator* a = Animate(c);
  a->Play("Loop");
  Step(10);
  // Ten steps make 0.2 seconds of a one second clip. The restart below must show at once, before
  // another step runs.
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-3f);
  a->Play("Loop", 0, 0.0f);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-6f);
  Step(60);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.2f, 1e-3f);  // counts loops
  EXPECT_NEAR(Yaw(body, "A"), 30.0f, 0.1f);
}

// The upper layer is masked to B, so A stays at 10 although the aim clip turns it too. At weight
// 0.5, B gets 10 + 0.5 * (90 - 10) = 50; weight 0 gives back the base pose and weight 1 the full
// 90.
TEST_F(AnimatorTest, UpperLayerOverridesOnlyItsMaskInProportionToItsWeight) {
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base").AddState("Base", Hold("base", {{"A", 10}, {"B", 10}}));
  auto& upper = c->AddLayer("Upper", 0.5f);
  upper.mask = {"B"};
  upper.AddState("Empty");
  upper.AddState("Aim", Hold("aim", {{"A", 90}, {"B", 90}}));
  Animator* a = Animate(c);
  Step();
  EXPECT_NEAR(Yaw(body, "B"), 10.0f, 0.1f);  // an empty state leaves the layers below
  // No layer is named, and the state is found on layer 1.
  a->Play("Aim");
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(1).nameHash, AnimatorHash("Aim"));
  Step();
  EXPECT_NEAR(Yaw(body, "A"), 10.0f, 0.1f);
  EXPECT_NEAR(Yaw(body, "B"), 50.0f, 0.1f);
  a->SetLayerWeight(1, 0.0f);
  Step();
  EXPECT_NEAR(Yaw(body, "B"), 10.0f, 0.1f);
  a->SetLayerWeight(1, 1.0f);
  Step();
  EXPECT_NEAR(Yaw(body, "B"), 90.0f, 0.1f);
}

// The upper layer first wins with 90. Once the base layer plays a state marked fullBody, B must
// show that state's -40, though the upper layer still has its Aim state.
TEST_F(AnimatorTest, FullBodyStateOnTheBaseLayerSilencesTheLayersAbove) {
  auto c = std::make_shared<AnimatorController>();
  auto& base = c->AddLayer("Base");
  base.AddState("Walk", Hold("walk", {{"B", 0}}));
  base.AddState("Death", Hold("death", {{"B", -40}}, 1.0f, false)).fullBody = true;
  c->AddLayer("Upper").AddState("Aim", Hold("aim", {{"B", 90}}));
  Animator* a = Animate(c);
  Step();
  EXPECT_NEAR(Yaw(body, "B"), 90.0f, 0.1f);
  a->Play("Death");
  Step();
  EXPECT_NEAR(Yaw(body, "B"), -40.0f, 0.1f);
}

// X stays 0 and Y moves between the two clips placed at 0 and 1, so Y = 0.5 must give the average
// of 0 and 80 degrees.
TEST_F(AnimatorTest, BlendStateMixesItsClipsByTwoParameters) {
  auto c = std::make_shared<AnimatorController>();
  c->AddFloat("X").AddFloat("Y");
  c->AddLayer("Base").AddBlendState(
      "Move", "X", "Y",
      {{Hold("still", {{"A", 0}}), {0, 0}}, {Hold("ahead", {{"A", 80}}), {0, 1}}});
  Animator* a = Animate(c);
  a->SetFloat("Y", 1.0f);
  Step();
  EXPECT_NEAR(Yaw(body, "A"), 80.0f, 0.1f);
  a->SetFloat("Y", 0.5f);
  Step();
  EXPECT_NEAR(Yaw(body, "A"), 40.0f, 0.5f);  // halfway: equal weights
  a->SetFloat("Y", 0.0f);
  Step();
  EXPECT_NEAR(Yaw(body, "A"), 0.0f, 0.1f);
}

// Events: each crossing fires exactly once, whatever the step size and across loops.
struct EventCase {
  const char* label;
  bool loop;
  std::vector<float> steps;  // seconds, handed to Advance one by one
  // How often the events at 0.25 and 0.75 seconds must fire.
  int expectedQuarter, expectedThreeQuarters;
};

class AnimatorEventTest : public AnimatorTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnimatorEventTest, FiresOncePerCrossing) {
  const EventCase& tc = GetParam();
  auto clip = std::make_shared<AnimationClip>("steps", 1.0f, tc.loop);
  clip->Rotate("A", Constant({0, 0, 0}));
  clip->AddEvent(0.25f, "PlaySFX", std::string("Left"));
  clip->AddEvent(0.75f, "PlaySFX", std::string("Right"));
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base").AddState("Walk", clip);
  Animator* a = Animate(c);
  // Advance is called directly instead of stepping the world, so the clip sees exactly the step
  // lengths from the table.
  for (float dt : tc.steps) a->Advance(dt);
  EXPECT_EQ(messages->Count("PlaySFX:Left"), tc.expectedQuarter) << tc.label;
  EXPECT_EQ(messages->Count("PlaySFX:Right"), tc.expectedThreeQuarters) << tc.label;
}

// For the single step of 2.6 seconds the first event is due at 0.25, 1.25 and 2.25, the second at
// 0.75 and 1.75, hence 3 and 2. A hundred steps of 0.021 make 2.1 seconds, so both fire twice. The
// clip that does not loop runs for 5 seconds and still fires each event once.
INSTANTIATE_TEST_SUITE_P(
    Crossings, AnimatorEventTest,
    ::testing::Values(
        EventCase{"small steps, one cycle", true, std::vector<float>(50, 0.02f), 1, 1},
        EventCase{"landing exactly on the event", true, {0.25f, 0.5f}, 1, 1},
        EventCase{"one step over both", true, {0.9f}, 1, 1},
        EventCase{"one step over several cycles", true, {2.6f}, 3, 2},
        EventCase{"small steps, over a loop", true, std::vector<float>(100, 0.021f), 2, 2},
        EventCase{"once-only clip played long", false, std::vector<float>(100, 0.05f), 1, 1},
        EventCase{"standing still", true, {0.0f, 0.0f}, 0, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// An event at time 0 has no earlier moment to be crossed from, so it needs its own check. Nothing
// may fire while Idle plays, and restarting Hit1 partway through must fire it a second time.
TEST_F(AnimatorTest, EventAtTheStartFiresWhenTheStateBegins) {
  auto clip = std::make_shared<AnimationClip>("hit", 0.5f, false);
  clip->Rotate("A", Constant({0, 0, 0}));
  clip->AddEvent(0.0f, "ResetAnimation", std::string("Hit1"));
  auto c = std::make_shared<AnimatorController>();
  auto& base = c->AddLayer("Base");
  base.AddState("Idle", Hold("idle", {{"A", 0}}));
  base.AddState("Hit1", clip);
  Animator* a = Animate(c);
  Step(3);
  EXPECT_TRUE(messages->received.empty());
  a->Play("Hit1");
  Step(3);
  a->Play("Hit1");
  Step(3);
  EXPECT_EQ(messages->Count("ResetAnimation:Hit1"), 2);
}

// Disabling the Animator or deactivating its object takes it out of the module's count. The state
// chosen by Play survives being disabled, so the first step after enabling shows Moving's 90
// degrees.
TEST_F(AnimatorTest, DisabledAnimatorLeavesTheBonesAlone) {
  Animator* a = Animate(TwoStates(0.0f));
  a->Play("Moving");
  a->set_enabled(false);
  Step(3);
  EXPECT_NEAR(Yaw(body, "A"), 0.0f, 0.1f);
  EXPECT_EQ(AnimationModule::Of(*world).AnimatorCount(), 0u);
  a->set_enabled(true);
  // One step only: "Go" is off, so Moving would return to Idle after its 0.1 seconds.
  Step();
  EXPECT_NEAR(Yaw(body, "A"), 90.0f, 0.1f);
  body->SetActive(false);
  EXPECT_EQ(AnimationModule::Of(*world).AnimatorCount(), 0u);
}

// The controller is shared, while parameters and bones belong to each Animator: setting "Go" on
// the copy must not move or change the original.
TEST_F(AnimatorTest, CopyHasItsOwnAnimatorDrivingItsOwnBones) {
  Animator* a = Animate(TwoStates(0.0f));
  Step();
  GameObject* copy = world->Instantiate(body);
  Animator* b = copy->GetComponent<Animator>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->controller(), a->controller());  // shared description
  b->SetBool("Go", true);
  Step(2);
  EXPECT_NEAR(Yaw(copy, "A"), 90.0f, 0.1f);
  EXPECT_NEAR(Yaw(body, "A"), 0.0f, 0.1f);
  EXPECT_FALSE(a->GetBool("Go"));
  world->DestroyImmediate(body);
  Step(2);  // the copy keeps playing after its original is gone
  EXPECT_NEAR(Yaw(copy, "A"), 90.0f, 0.1f);
}

// At time scale 0.1, ten steps advance the clip by 10 * 0.02 * 0.1 = 0.02. At normal scale and
// double speed, ten more add 0.4, giving 0.42.
TEST_F(AnimatorTest, AnimationFollowsScaledTime) {
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base").AddState("Loop", Hold("loop", {{"A", 0}}, 1.0f));
  Animator* a = Animate(c);
  Time::timeScale = 0.1f;
  Step(10);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.02f, 1e-4f);
  a->speed = 2.0f;
  // The time scale is global, so it has to be back at 1 before other tests run.
  Time::timeScale = 1.0f;
  Step(10);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.42f, 1e-3f);
}

}  // namespace
