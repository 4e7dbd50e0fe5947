// The pools the game creates at mission set-up build from their templates.
#include <gtest/gtest.h>

#include "content/prefabs/pools/PoolPrefabs.h"
#include "engine/resources/Resources.h"
#include "game/services/PoolManager.h"
#include "tests/support/GameWorld.h"

using namespace gorsan;

namespace {

// The templates are registered before PoolManager::Initialize, so each CreatePool call in the test
// finds its template by path and name. Googletest builds the fixture anew for each test.
class GamePools : public gorsan_test::GameWorldFixture {
 protected:
  GamePools() {
    content::RegisterPoolPrefabs();
    PoolManager::Initialize();
  }
};

TEST_F(GamePools, EveryPoolOfTheGameBuildsItsAmount) {
  struct Pool {
    const char* path;
    const char* name;
    int amount;
  } pools[] = {{"Projectiles/", "DefaultBullet", 100}, {"Projectiles/", "Grenade", 15},
               {"Projectiles/", "RpgRocket", 20},      {"Effects/", "ExplosionSmall", 15},
               {"Effects/", "ExplosionDefault", 20},   {"Effects/", "ExplosionDeluxe", 30},
               {"Effects/", "Ricochet", 15},           {"Effects/", "BloodSplatsLQ", 10},
               {"Effects/", "VehicleCollision", 3}};
  for (const Pool& p : pools) {
    PoolData* pool = PoolManager::CreatePool(p.path, p.name, p.amount);
    // The amount counts the source object itself, so 100 means the source plus 99 clones.
    EXPECT_EQ(pool->freeObjects.size(), size_t(p.amount)) << p.name;
    engine::GameObject* o = pool->GetObject();
    ASSERT_NE(o, nullptr) << p.name;
    // A template needs at least two components; a bare object would still fill its pool but fail
    // here.
    EXPECT_FALSE(o->components().size() < 2u) << p.name << " has nothing to show";
    pool->ReturnObject(o);
    // What a pooled template is made of survives its own return.
    EXPECT_EQ(o->components().size(), pool->source->components().size()) << p.name;
  }
  // One look after the loop covers all the pools, since a missing template is logged rather than
  // thrown.
  EXPECT_FALSE(log.Contains("No object template"));
}

}  // namespace
