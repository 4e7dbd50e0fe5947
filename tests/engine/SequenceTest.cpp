/*
 * Runs coroutines on a component and drives them frame by frame with Step, reading their progress
 * from a list of strings that the coroutine bodies append to. StartCoroutine runs a body at once
 * up to its first wait; later steps resume it when the wait is over. The tests cover wait order,
 * time scale, the ways a sequence can be stopped, timed invokes and exceptions.
 */
#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class Runner : public Behaviour {
  GORSAN_CLONEABLE(Runner)
 public:
  std::vector<std::string> steps;
  bool flag = false;
  // Each wait has a marker on both sides, so the last entry tells which wait the sequence is
  // standing at.
  Sequence Timed() {
    steps.push_back("start");
    co_await Wait(0.1f);
    steps.push_back("after wait");
    co_await NextFrame();
    steps.push_back("next frame");
    co_await Until([this] { return flag; });
    steps.push_back("flag");
    co_await Run(Inner());
    steps.push_back("after inner");
  }
  Sequence Inner() {
    steps.push_back("inner");
    co_await NextFrame();
    steps.push_back("inner done");
  }
  // Never finishes by itself, so any end to the ticks comes from outside.
  Sequence Forever() {
    while (true) {
      steps.push_back("tick");
      co_await NextFrame();
    }
  }
};

class Sequences : public gorsan_test::WorldFixture {};

TEST_F(Sequences, WaitsResumeInOrder) {
  auto* r = world->CreateObject("R")->AddComponent<Runner>();
  r->StartCoroutine(r->Timed());
  EXPECT_EQ(r->steps, (std::vector<std::string>{"start"}));  // ran at once to its first wait
  // Four frames make 0.08 s, still short of the 0.1 s wait; the fifth reaches it.
  Step(4, 0.02f);
  EXPECT_EQ(r->steps.size(), 1u);
  Step(1, 0.02f);  // 0.1 s reached
  EXPECT_EQ(r->steps.back(), "after wait");
  Step(1);
  EXPECT_EQ(r->steps.back(), "next frame");
  Step(3);
  EXPECT_EQ(r->steps.back(), "next frame");
  r->flag = true;
  Step(1);
  // One frame carries the sequence through two markers: the condition holds, "flag" is added, and
  // the inner sequence starts at once and adds "inner".
  EXPECT_EQ(r->steps.back(), "inner");
  Step(1);
  // The outer sequence goes on in the same frame in which the inner one ends, without a frame lost
  // between them.
  EXPECT_EQ(r->steps.back(), "after inner");
  EXPECT_EQ(world->RunningSequenceCount(), 0u);
}

TEST_F(Sequences, ScaledWaitsFreezeAtTimeScaleZero) {
  auto* r = world->CreateObject("R")->AddComponent<Runner>();
  Time::timeScale = 0.0f;
  r->StartCoroutine(r->Timed());
  // A full second of unscaled frames, ten times the wait, must not move it.
  Step(50, 0.02f);
  EXPECT_EQ(r->steps.size(), 1u);
  Time::timeScale = 1.0f;
  Step(6, 0.02f);
  EXPECT_GE(r->steps.size(), 2u);
}

TEST_F(Sequences, StopWhenTheObjectIsDeactivatedOrDestroyed) {
  GameObject* go = world->CreateObject("R");
  auto* r = go->AddComponent<Runner>();
  r->StartCoroutine(r->Forever());
  Step(2);
  size_t ticks = r->steps.size();
  go->SetActive(false);
  Step(3);
  EXPECT_EQ(r->steps.size(), ticks);
  go->SetActive(true);  // a deactivated object's sequences do not come back
  Step(2);
  EXPECT_EQ(r->steps.size(), ticks);
  // Starts a fresh sequence, since the first is already gone and Destroy needs a running one to
  // end.
  r->StartCoroutine(r->Forever());
  world->Destroy(go);
  Step(3);
  EXPECT_EQ(world->RunningSequenceCount(), 0u);
}

TEST_F(Sequences, StopByHandleAndInvokes) {
  auto* r = world->CreateObject("R")->AddComponent<Runner>();
  SequenceHandle h = r->StartCoroutine(r->Forever());
  Step(1);
  r->StopCoroutine(h);
  size_t ticks = r->steps.size();
  Step(2);
  EXPECT_EQ(r->steps.size(), ticks);

  int calls = 0;
  r->Invoke("Boom", 0.1f, [&] { ++calls; });
  EXPECT_TRUE(r->IsInvoking("Boom"));
  Step(4, 0.02f);
  EXPECT_EQ(calls, 0);
  Step(1, 0.02f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(r->IsInvoking("Boom"));
  r->InvokeRepeating("Tick", 0.0f, 0.05f, [&] { ++calls; });
  Step(10, 0.02f);
  r->CancelInvoke("Tick");
  int after = calls;
  Step(10, 0.02f);
  EXPECT_EQ(calls, after);
  // The total includes the one call from "Boom", so this asks for at least three repeats within
  // 0.2 s at a 0.05 s interval.
  EXPECT_GE(after, 4);
}

TEST_F(Sequences, AnExceptionEndsOnlyThatSequence) {
  struct Thrower : Behaviour {
    GORSAN_CLONEABLE(Thrower)
    Sequence Bad() {
      co_await NextFrame();
      throw std::runtime_error("boom");
    }
  };
  auto* t = world->CreateObject("T")->AddComponent<Thrower>();
  t->StartCoroutine(t->Bad());
  Step(2);
  EXPECT_TRUE(log.Contains("Exception in a sequence: boom"));
  EXPECT_EQ(world->RunningSequenceCount(), 0u);
}

}  // namespace
