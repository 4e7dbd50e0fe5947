// Pools of ready objects: creation, hand-out order, forced returns, stripping on return.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/services/PoolManager.h"
#include "tests/support/GameWorld.h"

using namespace gorsan;

using namespace engine;

namespace {

// Stand-ins named like the engine's kinds that a pooled object keeps.
struct MeshFilter final : Component {
  GORSAN_CLONEABLE(MeshFilter)
};
struct MeshRenderer final : Component {
  GORSAN_CLONEABLE(MeshRenderer)
};
struct ParticleSystem final : Component {
  GORSAN_CLONEABLE(ParticleSystem)
};
// What users add while an object is out (a projectile's script, a sound...).
struct Extra final : Component {
  GORSAN_CLONEABLE(Extra)
};

// The tests share one template whose root carries the three kinds that survive a return, and whose
// child carries one that would not survive on the root. CreatePool clones it, GetObjectFromPool
// hands objects out, and ReturnObjectToPool strips them and puts them back.
class PoolTest : public gorsan_test::GameWorldFixture {
 protected:
  PoolTest() {
    // CreatePool puts the key together from its arguments: "Effects/" and "Spark" become
    // Prefabs/Effects/Spark_Prefab. A template registered under another pattern would not be
    // found.
    Resources::RegisterTemplate("Prefabs/Effects/Spark_Prefab", [](GameObject* root) {
      root->AddComponent<MeshFilter>();
      root->AddComponent<MeshRenderer>();
      root->AddComponent<ParticleSystem>();
      // The child has an Extra so that a test can show that stripping stops at the root.
      GameObject* child = GameObject::Create("Glow", root);
      child->AddComponent<Extra>();
    });
    PoolManager::Initialize();
  }
};

TEST_F(PoolTest, APoolHoldsItsAmountInactiveBelowItsHolder) {
  PoolData* pool = PoolManager::CreatePool("Effects/", "Spark", 3);
  ASSERT_NE(pool, nullptr);
  GameObject* pools = world->Find("Pools");
  ASSERT_NE(pools, nullptr);
  EXPECT_NE(pools->GetComponent<PoolVisualizer>(), nullptr);
  ASSERT_TRUE(pool->holder);
  EXPECT_EQ(pool->holder->name, "Spark_Pool");
  EXPECT_EQ(pool->holder->transform()->parent(), pools->transform());
  EXPECT_EQ(pool->holder->transform()->childCount(), 3);
  EXPECT_EQ(pool->freeObjects.size(), 3u);
  for (auto& o : pool->freeObjects) {
    EXPECT_FALSE(o->activeInHierarchy());
    EXPECT_EQ(o->name, "Spark_Prefab");
  }
  // The source stands first in the free list and the newest clone last, so an amount of 3 means
  // one source and two clones.
  EXPECT_EQ(pool->source.get(), pool->freeObjects.front().get());
  EXPECT_EQ(pool->lastClone.get(), pool->freeObjects.back().get());
  EXPECT_TRUE(PoolManager::DoesPoolExist("Spark"));
  EXPECT_FALSE(PoolManager::DoesPoolExist("Rocket"));
}

TEST_F(PoolTest, AmountsOfOneOrLessGiveJustTheSource) {
  // The source is itself a member of the pool, so zero and negative amounts still give one object
  // and no clones.
  for (int amount : {1, 0, -4}) {
    PoolData* pool = PoolManager::CreatePool("Effects/", "Spark", amount);
    EXPECT_EQ(pool->freeObjects.size(), 1u) << amount;
  }
}

TEST_F(PoolTest, GetsGoInOrderThenPullBackTheOldestInUse) {
  PoolManager::CreatePool("Effects/", "Spark", 3);
  GameObject* a = PoolManager::GetObjectFromPool("Spark");
  GameObject* b = PoolManager::GetObjectFromPool("Spark");
  GameObject* c = PoolManager::GetObjectFromPool("Spark");
  ASSERT_TRUE(a && b && c);
  EXPECT_TRUE(a != b && b != c && a != c);
  EXPECT_TRUE(a->activeInHierarchy());
  // A handed-out object is detached from the holder, so it no longer depends on the inactive pool
  // hierarchy.
  EXPECT_EQ(a->transform()->parent(), nullptr);
  // All three are out, so the pool takes back the one that has been out longest and hands it
  // straight out again.
  GameObject* again = PoolManager::GetObjectFromPool("Spark");
  EXPECT_EQ(again, a);
  EXPECT_TRUE(again->activeInHierarchy());
  // Taking a back moved it to the end of the in-use order, which was then b, c, a, so b is next.
  EXPECT_EQ(PoolManager::GetObjectFromPool("Spark"), b);
  // Returned objects queue behind the free ones.
  PoolManager::ReturnObjectToPool("Spark", c);
  EXPECT_FALSE(c->activeInHierarchy());
  EXPECT_EQ(PoolManager::GetObjectFromPool("Spark"), c);
}

TEST_F(PoolTest, AllowNewGrowsAndNoForceReturnGivesNone) {
  PoolData* pool = PoolManager::CreatePool("Effects/", "Spark", 1);
  // With allowNew set, an empty free list makes the pool clone one more object instead of pulling
  // back one in use.
  pool->allowNew = true;
  GameObject* a = pool->GetObject();
  GameObject* b = pool->GetObject();
  EXPECT_NE(a, b);
  EXPECT_EQ(pool->lastClone.get(), b);
  pool->allowNew = false;
  pool->forceReturn = false;
  // Nothing is free, growing is off and pulling back is off, so callers must be ready for null.
  EXPECT_EQ(pool->GetObject(), nullptr);
}

TEST_F(PoolTest, AForcedReturnSkipsObjectsThatOtherCodeDestroyed) {
  PoolManager::CreatePool("Effects/", "Spark", 3);
  GameObject* a = PoolManager::GetObjectFromPool("Spark");
  GameObject* b = PoolManager::GetObjectFromPool("Spark");
  PoolManager::GetObjectFromPool("Spark");
  world->Destroy(a);  // say, a grenade blown up by someone else
  // The in-use order is a, b and the third object. a would be pulled back first, but it is already
  // marked for destruction, so the pool passes on to b.
  EXPECT_EQ(PoolManager::GetObjectFromPool("Spark"), b);  // pending destruction counts as gone
  // The step completes the destruction of a, so the next request also has to cope with a reference
  // whose object is really gone.
  Step();
  GameObject* c2 = PoolManager::GetObjectFromPool("Spark");
  EXPECT_NE(c2, nullptr);
  EXPECT_TRUE(c2->IsAlive());
}

TEST_F(PoolTest, APoolWhoseObjectsAreAllDestroyedGivesNone) {
  PoolManager::CreatePool("Effects/", "Spark", 2);
  GameObject* a = PoolManager::GetObjectFromPool("Spark");
  GameObject* b = PoolManager::GetObjectFromPool("Spark");
  world->Destroy(a);
  world->Destroy(b);
  Step();
  // Both in-use entries are dead and the free list is empty. The search for something to pull back
  // must end with null, not loop or hand out a dead object.
  EXPECT_EQ(PoolManager::GetObjectFromPool("Spark"), nullptr);
}

TEST_F(PoolTest, AReturnStripsAddedComponentsButKeepsTheListedKinds) {
  PoolManager::CreatePool("Effects/", "Spark", 2);
  GameObject* o = PoolManager::GetObjectFromPool("Spark");
  o->AddComponent<Extra>();
  // The object is moved away from the origin so that the position check below proves a reset.
  o->transform()->set_position({5, 5, 5});
  PoolManager::ReturnObjectToPool("Spark", o);
  Step();
  EXPECT_EQ(o->GetComponent<Extra>(), nullptr);
  EXPECT_NE(o->GetComponent<MeshFilter>(), nullptr);
  EXPECT_NE(o->GetComponent<MeshRenderer>(), nullptr);
  EXPECT_NE(o->GetComponent<ParticleSystem>(), nullptr);
  EXPECT_NE(o->transform(), nullptr);
  // Only the object itself is stripped, not its children.
  EXPECT_NE(o->transform()->GetChild(0)->gameObject()->GetComponent<Extra>(), nullptr);
  // The return puts the object back at its holder's origin; without that, it would keep the 5, 5,
  // 5 set above.
  EXPECT_EQ(o->transform()->localPosition(), Vector3(0.0f));
  EXPECT_EQ(PoolData::ComponentKindName(*o->GetComponent<MeshRenderer>()), "MeshRenderer");
}

TEST_F(PoolTest, UnknownPoolNamesGetNoneAndReturnsDestroy) {
  // The flag is static and outlives this test, so it is switched off again further down.
  PoolManager::debug = true;
  EXPECT_EQ(PoolManager::GetObjectFromPool("Rocket"), nullptr);
  EXPECT_TRUE(log.Contains("[PoolManager] GetObjectFromPool. This is a last resort fallback! There is no pool with "
                           "this name: Rocket"));
  GameObject* stray = world->CreateObject("Stray");
  PoolManager::ReturnObjectToPool("Rocket", stray);
  EXPECT_TRUE(log.Contains("[PoolManager] ReturnObjectToPool. This is a last resort fallback! There is no pool with "
                           "this name: Rocket. This object will be destroyed instead."));
  Step();
  // An object returned under an unknown name has no pool to go to, so it is destroyed rather than
  // left in the world.
  EXPECT_EQ(world->Find("Stray"), nullptr);
  PoolManager::debug = false;
  log.Clear();
  PoolManager::GetObjectFromPool("Rocket");
  // The fallback message depends on the debug flag; with it off, the same failed request leaves
  // the log empty.
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(PoolTest, CreatingTheSamePoolTwiceKeepsTheSecond) {
  PoolData* first = PoolManager::CreatePool("Effects/", "Spark", 2);
  PoolData* second = PoolManager::CreatePool("Effects/", "Spark", 3);
  EXPECT_NE(first, second);
  GameObject* o = PoolManager::GetObjectFromPool("Spark");
  // The name now leads to the second pool: the object handed out is the first entry of its in-use
  // list.
  EXPECT_EQ(o, second->inUseObjects.front().get());
  EXPECT_TRUE(first->holder);
  // The replaced pool is not torn down. Its holder stays below Pools and the visualizer still
  // lists it, so both counts are 2.
  EXPECT_EQ(world->Find("Pools")->transform()->childCount(), 2);
  EXPECT_EQ(PoolManager::poolVisualizer->allPoolData.size(), 2u);
}

TEST_F(PoolTest, AMissingTemplateGivesAnEmptyPoolAndAnError) {
  // Even without a template CreatePool returns a PoolData, so a caller learns of the failure from
  // the log or from a null object, not from a null pool.
  PoolData* pool = PoolManager::CreatePool("Effects/", "Nothing", 5);
  EXPECT_TRUE(log.Contains("[PoolManager] No object template Prefabs/Effects/Nothing_Prefab"));
  EXPECT_EQ(pool->GetObject(), nullptr);
}

TEST_F(PoolTest, ResetReturnsEverythingAndDestroysThePools) {
  PoolData* pool = PoolManager::CreatePool("Effects/", "Spark", 2);
  // A Ref turns false once its object is destroyed, so it can be tested after the step where a raw
  // pointer could not.
  Ref<GameObject> out = PoolManager::GetObjectFromPool("Spark");
  PoolManager::Reset();
  EXPECT_FALSE(PoolManager::DoesPoolExist("Spark"));
  Step();
  // The PoolData is still read after Reset; only the objects in the world are gone, not the record
  // that pointed to them.
  EXPECT_FALSE(pool->holder);
  EXPECT_FALSE(out);  // returned to its holder first, so it went with it
}

TEST_F(PoolTest, InitializeFindsAnExistingPoolsObjectAndForgetsOldPools) {
  PoolManager::CreatePool("Effects/", "Spark", 1);
  GameObject* pools = world->Find("Pools");
  PoolManager::Initialize();
  // A second Initialize takes over the Pools object already in the world instead of making
  // another, but it clears the names, so Spark has to be created again.
  EXPECT_EQ(PoolManager::poolHolder.get(), pools);
  EXPECT_FALSE(PoolManager::DoesPoolExist("Spark"));
}

}  // namespace
