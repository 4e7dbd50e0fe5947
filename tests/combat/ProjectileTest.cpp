/*
 * Follows shots from launch to their end: instant hits, flying bodies, homing, damage by layer,
 * explosions and the return of bodies to their pool. AddProjectile either settles a near shot at
 * once and returns null, or launches a body that Frames then moves until it hits, expires or goes
 * off. The tests compare counters read before and after, such as free pool bodies, impacts and
 * explosions, because the managers keep these in statics. The second fixture adds a ground plane
 * on top of the first one's setup, for shots that fall.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/projectiles/DefaultBullet.h"
#include "game/combat/projectiles/Missile.h"
#include "game/combat/projectiles/Rocket.h"
#include "game/data/GameLayers.h"
#include "tests/combat/CombatFixture.h"

using namespace gorsan;

using namespace engine;
using gorsan_test::CombatFixture;
using gorsan_test::TestEnemy;
using gorsan_test::TestReceiver;

namespace {

class Projectiles : public CombatFixture {
 protected:
  Projectiles() {
    PoolManager::Initialize();
    ProjectileManager::Initialize();
    ExplosionManager::Initialize();
    ImpactManager::Initialize();
    AreaDamageManager::Initialize();
    // AddProjectile judges whether a shot lands within one frame before a frame has run, so the
    // frame time must already be set here.
    Time::deltaTime = 1.0f / 60.0f;
  }
  int FreeBullets() { return int(PoolManager::availablePools->Find("DefaultBullet")->freeObjects.size()); }
};

TEST_F(Projectiles, ShotNearerThanOneFrameHitsAtOnceFartherOneFlies) {
  struct Case {
    float distance;
    bool instant;
  } cases[] = {{5.0f, true}, {6.6f, true}, {6.8f, false}, {40.0f, false}};
  // The limit lies between 6.6 and 6.8 units. At 1/60 s a frame that means a bullet speed between
  // 6.6 * 60 = 396 and 6.8 * 60 = 408 units a second. An instant hit returns null and takes no
  // body from the pool, so null is a success here.
  for (const Case& c : cases) {
    TestEnemy* enemy = Enemy({0, 0, c.distance});
    const int before = FreeBullets();
    GameObject* body = ProjectileManager::AddProjectile("DefaultBullet", {0, 0, 0}, {0, 0, 1},
                                                        AimAt(enemy->gameObject(), c.distance));
    EXPECT_EQ(enemy->hits, c.instant ? 1 : 0) << c.distance;
    EXPECT_EQ(body == nullptr, c.instant) << c.distance;
    EXPECT_EQ(FreeBullets(), before - (c.instant ? 0 : 1)) << c.distance;
    // The next enemy stands farther out on the same line, so this one would stop its bullet if it
    // stayed.
    world->DestroyImmediate(enemy->gameObject());
    Frames(100);
  }
}

TEST_F(Projectiles, FlyingBulletHitsTheEnemyAndGoesBackToItsPool) {
  TestEnemy* enemy = Enemy({0, 0, 30});
  const int before = FreeBullets();
  GameObject* body = ProjectileManager::AddProjectile("DefaultBullet", {0, 0, 0}, {0, 0, 1}, AimAt(enemy->gameObject(), 30));
  ASSERT_NE(body, nullptr);
  EXPECT_NEAR(Vec3::Dot(body->transform()->up(), Vector3(0, 0, 1)), 1.0f, 1e-4f);  // bodies fly along local up
  Frames(10);
  EXPECT_EQ(enemy->hits, 1);
  EXPECT_EQ(enemy->lastDamage, 10.0f);
  EXPECT_EQ(FreeBullets(), before);
  EXPECT_FALSE(body->activeSelf());
}

TEST_F(Projectiles, BulletThatNeverHitsFadesAndIsReused) {
  GameObject* first = ProjectileManager::AddProjectile("DefaultBullet", {0, 50, 0}, {0, 0, 1}, HitData());
  ASSERT_NE(first, nullptr);
  auto* bullet = first->GetComponent<DefaultBullet>();
  float lastStrength = 1.0f;
  for (int i = 0; i < 200 && first->activeSelf(); ++i) {
    // Read before the frame runs, so after the loop it holds the strength from the start of the
    // bullet's last active frame. It starts at 1, so a bullet that was never active would fail the
    // check below.
    lastStrength = bullet->projectileData.strength;
    Frames(1);
  }
  EXPECT_FALSE(first->activeSelf());
  EXPECT_LT(lastStrength, 0.05f);
  // Handed out again from the front... eventually; every pooled body is one of the hundred.
  std::vector<GameObject*> seen;
  // No frame runs between these shots, so none of the bodies can come back early: a hundred shots
  // empty the pool, and the first bullet's body has to be among them.
  for (int i = 0; i < 100; ++i) seen.push_back(ProjectileManager::AddProjectile("DefaultBullet", {0, 50, 0}, {0, 0, 1}, HitData()));
  EXPECT_NE(std::find(seen.begin(), seen.end(), first), seen.end());
  EXPECT_EQ(FreeBullets(), 0);
}

TEST_F(Projectiles, HitInTheLastFrameOfLifeReturnsTheBodyOnce) {
  // Lifetime runs out in the same frame the bullet reaches the enemy.
  TestEnemy* enemy = Enemy({0, 0, 8});
  const int before = FreeBullets();
  GameObject* body = ProjectileManager::AddProjectile("DefaultBullet", {0, 0, 0}, {0, 0, 1}, HitData());
  ASSERT_NE(body, nullptr);
  // 0.01 s is less than the frame of 1/60 s, about 0.0167 s, so the life ends within the next
  // frame, the one in which the hit happens. Both endings want to give the body back. If both did,
  // it would stand in the free list twice and two later shots would share it, which the check on a
  // and b rules out.
  body->GetComponent<DefaultBullet>()->projectileData.lifetime = 0.01f;
  Frames(1);
  EXPECT_EQ(enemy->hits, 1);
  EXPECT_EQ(FreeBullets(), before);  // once, not twice
  GameObject* a = ProjectileManager::AddProjectile("DefaultBullet", {0, 60, 0}, {0, 0, 1}, HitData());
  GameObject* b = ProjectileManager::AddProjectile("DefaultBullet", {0, 60, 0}, {0, 0, 1}, HitData());
  EXPECT_NE(a, b);
}

TEST_F(Projectiles, HitsAreRoutedByTheLayerOfWhatWasHit) {
  GameObject* hero = Target("Gorsan_Prefab", {0, 0, 10}, gorsan::GameLayers::Gorsan);
  auto* heroCharacter = hero->AddComponent<TestEnemy>();
  GameObject* heroGun = Target("Weapon", {0, 0, 12}, gorsan::GameLayers::Gorsan);
  auto* gunCharacter = heroGun->AddComponent<TestEnemy>();
  TestEnemy* enemy = Enemy({0, 0, 14});
  GameObject* vehicle = Target("Car", {0, 0, 16}, gorsan::GameLayers::Vehicles);
  auto* car = vehicle->AddComponent<TestReceiver>(DamageReceiver::Kind::Vehicle);
  GameObject* wheel = Target("Wheel", {0, 0, 18}, gorsan::GameLayers::Vehicles);
  wheel->transform()->SetParent(vehicle->transform(), true);
  GameObject* prop = Target("Bin", {0, 0, 20}, gorsan::GameLayers::Destructibles);
  auto* bin = prop->AddComponent<TestReceiver>(DamageReceiver::Kind::Destructible);
  GameObject* house = Target("House", {0, 0, 22}, gorsan::GameLayers::Buildings);
  auto* building = house->AddComponent<TestReceiver>(DamageReceiver::Kind::Destructible);
  GameObject* wall = Target("Wall", {0, 0, 24}, Layers::Default);
  GameObject* pickUp = Target("Cash", {0, 0, 26}, gorsan::GameLayers::PickUps);

  ProjectileData shot;
  ProjectileManager::FillProjectileData("AK47", shot);
  // Applies the damage directly, without a flight, and returns how many impacts that one hit
  // added. Objects standing in front of each other on the z axis therefore do not matter.
  auto hitOn = [&](GameObject* go) {
    const int impacts = ImpactManager::impactCounter;
    ProjectileManager::ProjectileDamage(shot, AimAt(go, 1));
    return ImpactManager::impactCounter - impacts;
  };
  EXPECT_EQ(hitOn(hero), 1);
  EXPECT_EQ(heroCharacter->hits, 1);
  // The weapon is on the same layer as the hero and has a character too, yet it takes no damage
  // and shows no impact. The layer alone does not make an object the hero.
  EXPECT_EQ(hitOn(heroGun), 0);
  EXPECT_EQ(gunCharacter->hits, 0);
  EXPECT_EQ(hitOn(enemy->gameObject()), 1);
  EXPECT_EQ(enemy->hits, 1);
  EXPECT_EQ(hitOn(wheel), 1);  // the wheel's topmost parent on the layer takes it
  EXPECT_EQ(car->hits, 1);
  EXPECT_EQ(hitOn(prop), 1);
  EXPECT_EQ(bin->hits, 1);
  EXPECT_EQ(hitOn(house), 1);
  EXPECT_EQ(building->hits, 1);
  EXPECT_EQ(hitOn(wall), 1);  // a ricochet
  EXPECT_EQ(hitOn(pickUp), 0);
  ProjectileManager::ProjectileDamage(shot, HitData());  // no object: nothing
}

TEST_F(Projectiles, KillingHitShowsTheDeathImpact) {
  TestEnemy* enemy = Enemy({0, 0, 5}, 5.0f);
  ProjectileData shot;
  ProjectileManager::FillProjectileData("Magnum", shot);
  ProjectileManager::ProjectileDamage(shot, AimAt(enemy->gameObject(), 5));
  ASSERT_TRUE(enemy->IsDead());
  EXPECT_EQ(enemy->GetImpactType(shot.damage), "EnemyDie");
  GameObject* effects = GameObject::Find("Effects");
  ASSERT_NE(effects, nullptr);
  bool large = false;
  // Looks at the start of the name, so an instance with something appended to it still counts. The
  // |= keeps an earlier match when later children do not fit.
  for (Transform* t : effects->transform()->children()) large |= t->gameObject()->name.rfind("BloodSplatsLarge", 0) == 0;
  EXPECT_TRUE(large);
}

TEST_F(Projectiles, BadTypesAndMissingBodiesAreLoggedNotFatal) {
  EXPECT_EQ(ProjectileManager::AddProjectile("Laser", {0, 0, 0}, {0, 0, 1}, HitData()), nullptr);
  EXPECT_TRUE(log.Contains("No entry \"Laser\""));
  // A shot whose body has no template.
  Data::SharedDict("Projectiles")->GetDict("Missile")->At("prefab").s("NoSuchBody");
  EXPECT_EQ(ProjectileManager::AddProjectile("Missile", {0, 0, 0}, {0, 0, 1}, HitData()), nullptr);
  EXPECT_TRUE(log.Contains("Prefabs/Projectiles/NoSuchBody_Prefab"));
  // A failed launch must not leave anything behind that breaks a later update, so two frames run
  // after it.
  Frames(2);
}

TEST_F(Projectiles, UnaimedRocketFliesStraightAndSpins) {
  GameObject* body = ProjectileManager::AddProjectile("RpgRocket", {0, 20, 0}, {0, 0, 1}, HitData());
  ASSERT_NE(body, nullptr);
  auto* rocket = body->GetComponent<Rocket>();
  ASSERT_NE(rocket, nullptr);
  EXPECT_FALSE(rocket->homeTo);
  // Taken by value, since the body's own rotation changes during the flight. The spin must show in
  // the rotation while the flight direction and x stay as they were.
  const Quaternion start = body->transform()->rotation();
  Frames(30);
  EXPECT_NEAR(Vec3::Dot(rocket->projectileData.direction, {0, 0, 1}), 1.0f, 1e-5f);
  EXPECT_NEAR(body->transform()->position().x, 0.0f, 1e-3f);
  EXPECT_GT(Quat::Angle(start, body->transform()->rotation()), 10.0f);
  ASSERT_NE(rocket->trail.get(), nullptr);
}

TEST_F(Projectiles, MissileHomesOnlyOnHeroBuildingsAndVehicles) {
  struct Case {
    int layer;
    bool homes;
  } cases[] = {{gorsan::GameLayers::Enemies, false}, {Layers::Default, false}, {gorsan::GameLayers::Gorsan, true},
               {gorsan::GameLayers::Buildings, true}, {gorsan::GameLayers::Vehicles, true}};
  for (const Case& c : cases) {
    GameObject* target = Target("Aim", {30, 0, 60}, c.layer);
    GameObject* body = ProjectileManager::AddProjectile("Missile", {0, 0, 0}, {0, 0, 1}, HitData(), target);
    ASSERT_NE(body, nullptr);
    // Homing is settled during AddProjectile from the target's layer, so it can be read before a
    // frame has run.
    EXPECT_EQ(body->GetComponent<Missile>()->homeTo, c.homes) << c.layer;
    world->DestroyImmediate(body);
    world->DestroyImmediate(target);
  }
}

TEST_F(Projectiles, HomingRocketAimedFarAwayFliesOnUntilItPassesThePoint) {
  // Aimed 800 units ahead, high above anything it could hit.
  GameObject* aim = Target("FarAim", {0, 50, 800}, Layers::Default);
  GameObject* body =
      ProjectileManager::AddProjectile("RpgRocket", {0, 50, 0}, {0, 0, 1}, AimAt(aim, 800), aim);
  ASSERT_NE(body, nullptr);
  const int explosions = ExplosionManager::explosionCounter;
  Frames(5);
  EXPECT_EQ(ExplosionManager::explosionCounter, explosions) << "went off at the launcher";
  EXPECT_GT(body->transform()->position().z, 1.0f);
}

TEST_F(Projectiles, RocketExplodesOnImpactWithEffectsAndAreaDamage) {
  TestEnemy* enemy = Enemy({0, 0, 20});
  // Stands 1.5 to the side of the flight line, so the rocket reaches the enemy and the crate is
  // moved by the blast.
  GameObject* crate = Target("Crate", {1.5f, 0, 20}, gorsan::GameLayers::Destructibles);
  auto* body = crate->AddComponent<Rigidbody>();
  GameObject* rocket = ProjectileManager::AddProjectile("RpgRocket", {0, 0, 0}, {0, 0, 1}, AimAt(enemy->gameObject(), 20),
                                                        enemy->gameObject());
  ASSERT_NE(rocket, nullptr);
  const int explosions = ExplosionManager::explosionCounter;
  Frames(60);
  EXPECT_EQ(ExplosionManager::explosionCounter, explosions + 1);
  // At least one, because the enemy can take both the direct hit and the area damage. The
  // explosion itself must happen exactly once.
  EXPECT_GE(enemy->hits, 1);
  EXPECT_GT(Vec3::Magnitude(body->velocity()), 0.1f);  // the blast pushed the crate
}

}  // namespace

namespace {

class EveryKind : public Projectiles {
 protected:
  EveryKind() {
    // The box is 1 high and centred at y = -0.5, so its upper face lies at y = 0.
    ground = Target("Ground", {0, -0.5f, 0}, Layers::Default);
    ground->GetComponent<BoxCollider>()->set_size({400, 1, 400});
  }
  GameObject* ground;
};

TEST_F(EveryKind, EveryShotFliesAndEndsCleanly) {
  const char* types[] = {"DefaultBullet", "EnemyBullet", "Missile", "F22Missile", "RpgRocket",
                         "TankShell",     "ApacheRocket", "Shell",  "Bomb",       "Grenade"};
  for (const char* type : types) {
    GameObject* wall = Target("Wall", {0, 2, 40}, Layers::Default);
    // 12 high around y = 2, the wall spans y = -4 to 8. It reaches below the ground's surface, so
    // a falling shot cannot slip under it.
    wall->GetComponent<BoxCollider>()->set_size({40, 12, 1});
    // Held in a Ref because a body may end by being destroyed or by being switched off in its
    // pool; the loop and the check accept both.
    Ref<GameObject> body = ProjectileManager::AddProjectile(type, {0, 2, 0}, {0, 0, 1}, AimAt(wall, 40), wall);
    ASSERT_TRUE(body) << type;
    const int explosions = ExplosionManager::explosionCounter;
    for (int i = 0; i < 900 && body && body->activeSelf(); ++i) Frames(1);
    EXPECT_TRUE(!body || !body->activeSelf()) << type << " still flying";
    ProjectileData shot;
    ProjectileManager::FillProjectileData(type, shot);
    if (shot.explosion != "None") {
      EXPECT_GT(ExplosionManager::explosionCounter, explosions) << type << " made no explosion";
    }
    world->DestroyImmediate(wall);
    Frames(200);  // trails and effects run out
  }
}

TEST_F(EveryKind, GrenadeAimedAtTheSkyLandsAheadOfTheCamera) {
  GameObject* camera = world->CreateObject("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<Camera>();
  camera->transform()->set_position({0, 1.6f, 0});
  Ref<GameObject> body = ProjectileManager::AddProjectile("Grenade", {0, 1.6f, 1}, {0, 0, 1}, HitData());
  ASSERT_TRUE(body);
  Vector3 last = body->transform()->position();
  for (int i = 0; i < 400 && body && body->activeSelf(); ++i) {
    // Noted before each frame, because the body may be gone after it. The last value is the
    // position one frame before the grenade ended.
    last = body->transform()->position();
    Frames(1);
  }
  EXPECT_NEAR(last.z, 35.0f, 5.0f);
  EXPECT_NEAR(last.x, 0.0f, 1.0f);
}

}  // namespace
