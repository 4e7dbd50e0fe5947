// The wave shooter: the order of waves, one kill per ship, the shared fire cool-down.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/side/shooter/Airplane.h"
#include "game/side/shooter/Enemies.h"
#include "game/side/shooter/ShootExampleManager.h"
#include "tests/side/SideFixture.h"

using namespace engine;
using namespace gorsan;

namespace {

// Counts the copies made of a template.
struct Made final : Behaviour {
  GORSAN_CLONEABLE(Made)
  static inline int count = 0;
  void Awake() override { ++count; }
};

class Shooter : public gorsan_test::SideFixture {
 protected:
  Shooter() { Made::count = 0; }
  GameObject* Counted(const char* name) {
    GameObject* t = world->CreateTemplate(name);
    t->AddComponent<Made>();
    return t;
  }
  ShootExampleManager* Manager() {
    auto* m = world->CreateObject("Manager")->AddComponent<ShootExampleManager>();
    Transform** points[] = {&m->WavePoint01, &m->WavePoint02, &m->WavePoint03,
                            &m->WavePoint04, &m->WavePoint05, &m->WavePoint06};
    for (Transform** p : points) *p = world->CreateObject("Point")->transform();
    GameObject** enemies[] = {&m->enemyOne, &m->enemyTwo,   &m->enemyThree, &m->enemyFour, &m->enemyFive,
                              &m->enemySix, &m->enemySeven, &m->enemyEight, &m->enemyNine, &m->enemyTen};
    for (GameObject** e : enemies) *e = Counted("Enemy");
    return m;
  }
  // A trigger ball on a kinematic body, as every moving thing of the shooter is.
  GameObject* Ball(const char* tag, Vector3 at, float radius) {
    GameObject* go = world->CreateObject(tag);
    go->tag = tag;
    go->transform()->set_position(at);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->set_isKinematic(true);
    auto* c = go->AddComponent<SphereCollider>();
    c->set_radius(radius);
    c->set_isTrigger(true);
    return go;
  }
};

TEST_F(Shooter, WavesGoOneTwoThreeOneAndStartOnlyWhenNoShipIsLeft) {
  ShootExampleManager* m = Manager();
  struct Expect {
    int wave;
    int counter;
    int made;  // ships created by that wave once its sequence ran
  };
  const Expect order[] = {{1, 3, 3}, {2, 6, 6}, {3, 1, 1}, {1, 3, 3}, {2, 6, 6}};
  for (const Expect& e : order) {
    Made::count = 0;
    Frame();
    EXPECT_EQ(m->wave1, e.wave == 1);
    EXPECT_EQ(m->wave2, e.wave == 2);
    EXPECT_EQ(m->wave3, e.wave == 3);
    EXPECT_EQ(m->enemyCounter, e.counter);
    // While ships are alive nothing new starts, however long it takes.
    const int started = m->wavesStarted;
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_EQ(m->wavesStarted, started);
    EXPECT_EQ(Made::count, e.made) << "wave " << e.wave;
    EXPECT_EQ(m->enemyCounter, e.counter);
    m->enemyCounter = 0;  // the wave is cleared
  }
}

TEST_F(Shooter, AShipHitByTwoFireballsInOneStepCountsOnce) {
  ShootExampleManager* m = Manager();
  m->wave1 = true;  // keep the manager from starting a wave of its own
  m->wave2 = true;
  m->enemyCounter = 2;
  GameObject* ship = Ball("Enemy", {0, 0, 0}, 1.0f);
  const int points = ship->AddComponent<Enemy_02>()->points;
  Ref<GameObject> shipRef(ship);
  GameObject* other = Ball("Enemy", {20, 0, 0}, 1.0f);
  other->AddComponent<Enemy_02>();
  Frame();  // both start and find the manager
  Ball("Fireball", {0.3f, 0, 0}, 0.3f);
  Ball("Fireball", {-0.3f, 0, 0}, 0.3f);
  Frame();
  Frame();
  EXPECT_FALSE(shipRef);
  EXPECT_EQ(m->enemyCounter, 1) << "one ship is still flying, so the wave may not end";
  EXPECT_EQ(m->score, points);
}

TEST_F(Shooter, ALeavingShipCountsItselfOutAfterFiveSecondsAndKeepsItsDepth) {
  ShootExampleManager* m = Manager();
  m->wave1 = m->wave2 = true;
  m->enemyCounter = 1;
  GameObject* dart = Ball("Enemy", {10, 11, 3}, 1.0f);
  auto* e = dart->AddComponent<Enemy_04>();
  e->minZ = e->maxZ = 4.0f;
  e->speed = 6.0f;
  for (int i = 0; i < 200; ++i) Frame();  // 4 s
  EXPECT_FLOAT_EQ(dart->transform()->position().z, 4.0f);
  EXPECT_LT(dart->transform()->position().x, 10.0f);
  EXPECT_EQ(m->enemyCounter, 1);
  Ref<GameObject> dartRef(dart);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_FALSE(dartRef);
  EXPECT_EQ(m->enemyCounter, 0);
  EXPECT_EQ(m->score, 0) << "a ship that left was not shot down";
}

TEST_F(Shooter, FireRateFourShootsEveryQuarterSecondAndBothButtonsShareTheCoolDown) {
  GameObject* planeGo = world->CreateObject("Plane");
  auto* plane = planeGo->AddComponent<Airplane>();
  plane->fireRate = 4.0f;
  plane->weaponFireBall = Counted("Shot");
  plane->leftFire = Counted("Wing");
  plane->rightFire = Counted("Wing");
  Frame();
  Key(KeyCode::LeftControl, true);  // Fire1 held
  for (int i = 0; i < 50; ++i) Frame();  // one second
  EXPECT_EQ(Made::count, 4);
  Key(KeyCode::LeftControl, false);
  Frame();
  // Fire2 right after a Fire1 shot waits out the same cool-down...
  Made::count = 0;
  plane->timeToFire = Time::time + 0.25f;
  Key(KeyCode::LeftAlt, true);
  Frame();
  EXPECT_EQ(Made::count, 0);
  Key(KeyCode::LeftAlt, false);
  for (int i = 0; i < 13; ++i) Frame();
  // ...and fires both wings once it is over, starting a new one.
  Key(KeyCode::LeftAlt, true);
  Frame();
  EXPECT_EQ(Made::count, 2);
  EXPECT_NEAR(plane->timeToFire - Time::time, 0.25f, 0.021f);
}

}  // namespace
