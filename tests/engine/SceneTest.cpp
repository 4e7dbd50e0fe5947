#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class Scenes : public gorsan_test::WorldFixture {};

TEST_F(Scenes, LoadingReplacesAllButSurvivors) {
  world->RegisterScene("A", 0, [](World& w) { w.CreateObject("FromA"); });
  world->RegisterScene("B", 1, [](World& w) { w.CreateObject("FromB"); });
  world->LoadScene("A");
  world->LoadPendingSceneNow();
  GameObject* keeper = world->CreateObject("Keeper");
  keeper->dontDestroyOnLoad = true;
  world->CreateObject("Child", keeper);
  world->LoadScene("B");
  EXPECT_NE(world->Find("FromA"), nullptr);  // the load waits for the end of the frame
  Step(1);
  EXPECT_EQ(world->activeSceneName(), "B");
  EXPECT_EQ(world->Find("FromA"), nullptr);
  EXPECT_NE(world->Find("FromB"), nullptr);
  EXPECT_NE(world->Find("Keeper/Child"), nullptr);
}

TEST_F(Scenes, UnknownSceneIsReportedAndNothingHappens) {
  world->RegisterScene("A", 0, [](World& w) { w.CreateObject("FromA"); });
  world->LoadScene("Nowhere");
  Step(1);
  EXPECT_TRUE(log.Contains("Nowhere"));
  EXPECT_TRUE(world->activeSceneName().empty());
  EXPECT_TRUE(world->IsSceneRegistered(0));
  EXPECT_FALSE(world->IsSceneRegistered(3));
}

}  // namespace
