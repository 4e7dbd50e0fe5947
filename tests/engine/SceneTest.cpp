/*
 * Registers scenes as builder callbacks, loads them and checks which objects the world still
 * holds. LoadScene only records a request; LoadPendingSceneNow carries it out on the spot, while
 * Step lets it happen as part of a frame. The tests therefore set up with the immediate form and
 * use a stepped load for the change under test.
 */
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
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
  // The child's own flag is not set, so its survival has to come from the parent.
  world->CreateObject("Child", keeper);
  world->LoadScene("B");
  EXPECT_NE(world->Find("FromA"), nullptr);  // the load waits for the end of the frame
  Step(1);
  EXPECT_EQ(world->activeSceneName(), "B");
  EXPECT_EQ(world->Find("FromA"), nullptr);
  EXPECT_NE(world->Find("FromB"), nullptr);
  EXPECT_NE(world->Find("Keeper/Child"), nullptr);
}

// A menu rebuilt on every load would otherwise leave one more set of templates behind each time.
TEST_F(Scenes, ASceneTakesItsTemplatesAlongAndLoadedResourcesStay) {
  Resources::RegisterTemplate("Prefabs/Spark", [](GameObject* root) { root->world()->CreateObject("Glow", root); });
  // A Ref tests false once its object is destroyed, so both can still be asked after the load,
  // when a raw pointer would dangle.
  Ref<GameObject> row, cell;
  world->RegisterScene("Menu", 0, [&](World& w) {
    row = w.CreateTemplate("Row");
    cell = w.CreateObject("Cell", row.get());
  });
  world->RegisterScene("Level", 1, [](World&) {});
  world->LoadScene("Menu");
  world->LoadPendingSceneNow();
  ASSERT_TRUE(row && cell);
  Ref<GameObject> spark = Resources::Load("Prefabs/Spark");
  ASSERT_TRUE(spark);
  world->LoadScene("Level");
  Step(1);
  EXPECT_FALSE(row);
  EXPECT_FALSE(cell);
  ASSERT_TRUE(spark);
  EXPECT_EQ(Resources::Load("Prefabs/Spark"), spark.get());  // not built again
  GameObject* copy = world->Instantiate(spark.get());
  EXPECT_NE(copy->transform()->Find("Glow"), nullptr);
  EXPECT_FALSE(copy->dontDestroyOnLoad);  // the copies are the scene's own
}

TEST_F(Scenes, UnknownSceneIsReportedAndNothingHappens) {
  world->RegisterScene("A", 0, [](World& w) { w.CreateObject("FromA"); });
  world->LoadScene("Nowhere");
  Step(1);
  EXPECT_TRUE(log.Contains("Nowhere"));
  // No scene was loaded before, so the name stays empty: an unknown name does not fall back to
  // scene 0.
  EXPECT_TRUE(world->activeSceneName().empty());
  EXPECT_TRUE(world->IsSceneRegistered(0));
  EXPECT_FALSE(world->IsSceneRegistered(3));
}

}  // namespace
