/*
 * Checks what explosions, impacts and area damage do to the camera, pooled particle bodies,
 * enemies, props and vehicles. The fixture initialises the managers, and its helpers write a data
 * entry under a chosen name or place a camera or an area; most tests then advance time with Frames
 * and read counters, damage and velocities. Values such as lastShakeIntensity are static and keep
 * their last value between calls, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/world/EngineState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/effects/AreaDamage.h"
#include "game/combat/effects/EffectComponents.h"
#include "game/combat/effects/EffectPlacement.h"
#include "game/data/GameLayers.h"
#include "tests/combat/CombatFixture.h"

using namespace gorsan;

using namespace engine;
using gorsan_test::CombatFixture;
using gorsan_test::TestEnemy;
using gorsan_test::TestReceiver;

namespace {

class Effects : public CombatFixture {
 protected:
  Effects() {
    PoolManager::Initialize();
    ExplosionManager::Initialize();
    ImpactManager::Initialize();
    AreaDamageManager::Initialize();
  }
  // An explosion entry with chosen numbers.
  void Explosion(const char* name, float range, float shake) {
    DicEntry e = DicEntry::MakeDict();
    e.d().Set("prefab", DicEntry("ExplosionSmall"));
    e.d().Set("sound", DicEntry("None"));
    e.d().Set("range", DicEntry(range));
    e.d().Set("shake", DicEntry(shake));
    Data::SharedDict("Explosions")->Set(name, e);
  }
  GameObject* Camera(Vector3 at) {
    GameObject* go = world->CreateObject("Main Camera");
    go->tag = "MainCamera";
    go->transform()->set_position(at);
    // Inside this class the bare name Camera means the helper function, so the component type
    // needs its namespace.
    go->AddComponent<engine::Camera>();
    return go;
  }
  AreaDamage* Area(const char* set, Vector3 at, GameObject* sender = nullptr) {
    GameObject* go = AreaDamageManager::AddAreaDamage(set, at, sender);
    return go ? go->GetComponent<AreaDamage>() : nullptr;
  }
};

TEST(Shake, FallsOffWithDistanceAndNeverGoesNaN) {
  struct Case {
    float distance, range, shake, expected;
  } cases[] = {{0, 40, 2, 2.0f},  {10, 40, 2, 1.5f}, {20, 40, 2, 1.0f}, {40, 40, 2, 0.0f},
               {90, 40, 2, 0.0f}, {0, 0, 2, 0.0f},   {5, 0, 2, 0.0f}};
  // The rows follow shake * (1 - distance / range), held at 0 from the range outward: 10 of 40
  // leaves 2 * 0.75 = 1.5. With range 0 the bare formula would divide 0 by 0 and give NaN, or 5 by
  // 0 and give minus infinity, and both must come out as 0.
  for (const Case& c : cases) {
    const float s = ExplosionManager::ShakeAtDistance(c.distance, c.range, c.shake);
    EXPECT_FALSE(std::isnan(s)) << c.distance << " " << c.range;
    EXPECT_NEAR(s, c.expected, 1e-5f) << c.distance << " " << c.range;
  }
}

TEST_F(Effects, ExplosionShakesTheCameraByItsDistance) {
  Camera({0, 0, 0});
  Explosion("Test", 40.0f, 2.0f);
  ASSERT_NE(ExplosionManager::AddExplosion("Test", {0, 0, 10}), nullptr);
  EXPECT_NEAR(CombatCamera::lastShakeIntensity, 1.5f, 1e-4f);
  // 45 is beyond the range of 40. The static still holds 1.5 from the first blast, so reading 0
  // shows that a blast out of range writes its zero as well.
  ExplosionManager::AddExplosion("Test", {0, 0, 45});
  EXPECT_EQ(CombatCamera::lastShakeIntensity, 0.0f);
  Explosion("Flat", 0.0f, 3.0f);
  ExplosionManager::AddExplosion("Flat", {0, 0, 0});
  EXPECT_EQ(CombatCamera::lastShakeIntensity, 0.0f);
}

TEST_F(Effects, ExplosionWithoutEffectMakesNothing) {
  EXPECT_EQ(ExplosionManager::AddExplosion("None", {0, 0, 0}), nullptr);
  EXPECT_EQ(ImpactManager::AddImpact("None", HitData()), nullptr);
  EXPECT_EQ(ExplosionManager::AddExplosion("NoSuchSet", {0, 0, 0}), nullptr);
}

TEST_F(Effects, PooledEffectGoesBackOnceItsParticlesAreDone) {
  GameObject* effect = ExplosionManager::AddExplosion("DefaultSmall", {0, 0, 0});
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform()->parent(), ExplosionManager::explosionHolder->transform());
  std::vector<ParticleSystem*> systems;
  effect->GetComponentsInChildren(systems);
  ASSERT_FALSE(systems.empty());
  for (ParticleSystem* s : systems) EXPECT_FALSE(s->loop);
  for (int i = 0; i < 400 && effect->activeSelf(); ++i) {
    for (ParticleSystem* s : systems) s->Simulate(1.0f / 60.0f);  // no render module here
    Frames(1);
  }
  EXPECT_FALSE(effect->activeSelf());
  EXPECT_EQ(PoolManager::availablePools->Find("ExplosionSmall")->inUseObjects.size(), 0u);
}

TEST_F(Effects, SoundVariantNeverPicksTheTopNumber) {
  std::set<std::string> picked;
  // The number after the underscore is an exclusive top: Ricochet_4 gives 1 to 3, joined on
  // without the underscore. If the three are equally likely, 300 draws miss one with a chance of
  // about 3 * (2/3)^300, practically nil.
  for (int i = 0; i < 300; ++i) picked.insert(PickSoundVariant("Ricochet_4"));
  EXPECT_EQ(picked, (std::set<std::string>{"Ricochet1", "Ricochet2", "Ricochet3"}));
  EXPECT_EQ(PickSoundVariant("ExplosionSmall"), "ExplosionSmall");
  EXPECT_EQ(PickSoundVariant("Crash_"), "Crash_");
}

TEST_F(Effects, AreaGrowsWhileItsDamageFalls) {
  DicEntry e = DicEntry::MakeDict();
  for (auto [k, v] : {std::pair{"damage", 10.0f}, {"strength", 5.0f}, {"start", 3.0f}, {"end", 15.0f}, {"lifeTime", 0.3f}})
    e.d().Set(k, DicEntry(v));
  Data::SharedDict("AreaDamage")->Set("Test", e);
  AreaDamage* area = Area("Test", {0, 0, 0});
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->gameObject()->name, "AreaDamage" + std::to_string(AreaDamageManager::areaDamageCounter));
  // Half of the 0.3 s life: the radius is 3 + 0.5 * (15 - 3) = 9 and the damage 10 * (1 - 0.5) =
  // 5.
  Frames(3, 0.05f);  // 0.15 s
  EXPECT_NEAR(area->areaDamageData.radius, 9.0f, 1e-3f);
  EXPECT_NEAR(area->areaDamageData.damage, 5.0f, 1e-3f);
  // Once the object is gone the raw area pointer dangles, while the Ref reads null and can still
  // be checked.
  Ref<GameObject> object = area->gameObject();
  Frames(3, 0.05f);  // the whole life
  EXPECT_LE(area->areaDamageData.damage, 1e-4f);
  Frames(2, 0.05f);
  EXPECT_EQ(object.get(), nullptr);  // gone once its damage reached 0
}

TEST_F(Effects, AreaTouchesEveryObjectOnceWhileItGrows) {
  TestEnemy* inside = Enemy({0, 0, 1});
  TestEnemy* reached = Enemy({0, 0, 5});
  TestEnemy* outside = Enemy({0, 0, 30});
  GameObject* crate = Target("Crate", {-4, 0, 0}, gorsan::GameLayers::Destructibles);
  auto* prop = crate->AddComponent<TestReceiver>(DamageReceiver::Kind::Destructible);
  auto* body = crate->AddComponent<Rigidbody>();
  GameObject* farCrate = Target("FarCrate", {-40, 0, 0}, gorsan::GameLayers::Destructibles);
  // A body out of the blast's reach gives the vertical speed that the pushed crate is compared
  // with.
  auto* still = farCrate->AddComponent<Rigidbody>();
  ASSERT_NE(Area("Large", {0, 0, 0}), nullptr);
  Frames(40);
  EXPECT_EQ(inside->hits, 1);
  EXPECT_EQ(reached->hits, 1);
  EXPECT_EQ(outside->hits, 0);
  EXPECT_EQ(prop->hits, 1);
  EXPECT_GT(inside->lastDamage, reached->lastDamage);  // reached later, hurt less
  EXPECT_LT(body->velocity().x, -0.1f);                  // pushed outward...
  EXPECT_GT(body->velocity().y, still->velocity().y + 0.1f);  // ...and upward
}

TEST_F(Effects, VehicleIsSparedByItsOwnBlastButNotByAnothers) {
  GameObject* tank = Target("Tank", {0, 0, 0}, gorsan::GameLayers::Vehicles);
  auto* own = tank->AddComponent<TestReceiver>(DamageReceiver::Kind::Vehicle);
  GameObject* turret = Target("Turret", {0, 1.5f, 0}, gorsan::GameLayers::Vehicles);
  turret->transform()->SetParent(tank->transform(), true);
  GameObject* car = Target("Car", {3, 0, 0}, gorsan::GameLayers::Vehicles);
  auto* other = car->AddComponent<TestReceiver>(DamageReceiver::Kind::Vehicle);
  // The blast lies 1.5 from both the tank and the car, so distance cannot explain the difference;
  // the sender does. The turret is a child with its own collider and no receiver, so a hit on it
  // must not be charged to the tank either.
  ASSERT_NE(Area("Small", {1.5f, 0, 0}, tank), nullptr);
  Frames(30);
  EXPECT_EQ(own->hits, 0);
  EXPECT_EQ(other->hits, 1);
}

TEST(KnockBack, PushesUpAndAwayScaledByStrength) {
  engine::ResetEngineState();
  World world;
  engine::WorldSetup setup;
  setup.physics = true;
  engine::SetUpWorld(world, setup);
  GameObject* go = world.CreateObject("Body");
  go->AddComponent<BoxCollider>();
  auto* body = go->AddComponent<Rigidbody>();
  // The direction is level, so the upward speed checked below comes from ImpactForce itself.
  ImpactManager::ImpactForce(body, {1, 0, 0}, 2.0f);
  world.RunFixedStep();
  EXPECT_GT(body->velocity().x, 0.0f);
  EXPECT_GT(body->velocity().y, 0.0f);
  ImpactManager::ImpactForce(nullptr, {1, 0, 0}, 2.0f);
}

}  // namespace
