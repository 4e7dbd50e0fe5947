/*
 * Casts rays, sweeps and overlaps into small scenes of colliders and compares what they report
 * with distances worked out from the box sizes. A test places its objects, calls a static Physics
 * query and reads the RaycastHit or the list it filled; layer masks and trigger modes narrow what
 * may be found. Newly made colliders are queried at once, while later changes to a static
 * collider's pose or layer are followed by a fixed step before the next query.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "game/data/GameLayers.h"  // the numbers only; any layers do
#include "tests/physics/PhysicsFixture.h"

using namespace engine;
using gorsan::GameLayers;

namespace {

class Queries : public gorsan_test::PhysicsFixture {};

// A short ray down onto a city-sized ground box lands on its top wherever it is cast: the
// default convex ray test strayed by centimetres far from the box's centre (cars float on these).
TEST_F(Queries, ShortRaysOntoALargeBoxHitItsTop) {
  // The top face is at y = 0 and spans z = 50 to 950, so the rays below range from 200 m short of
  // the centre to 401 m past it.
  Box({0, -1, 500}, {1400, 2, 900});
  for (float z : {300.0f, 305.0f, 350.0f, 600.0f, 901.0f}) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10.0f, 0.5f, z}, Vec3::down, hit, 1.0f)) << z;
    EXPECT_NEAR(hit.distance, 0.5f, 1e-3f) << z;
  }
}

// Boxes answer rays by the slab test: turned boxes give the face they are hit on, a ray from
// just under a face (a foot sunk a centimetre) still finds it, one from deep inside does not.
TEST_F(Queries, RaysThroughBoxesFindTheFaceTheyEnter) {
  Box({0, 0, 10}, {4, 4, 4}, 0, {0, 45, 0});
  Box({0, -1, -50}, {100, 2, 100});
  struct Case { Vector3 from, direction; bool hits; float distance; Vector3 normal; };
  // Turned by 45 degrees, the cube points an edge at the origin, half a diagonal (2.83) before its
  // centre, at 7.17. Half a metre to either side the face lies half a metre further back, at 7.67,
  // and the normal is no longer ambiguous.
  const float corner = 10.0f - 2.0f * std::sqrt(2.0f);
  const Case cases[] = {
      {{0.5f, 0, 0}, Vec3::forward, true, corner + 0.5f, Vector3(0.7071f, 0, -0.7071f)},
      {{-0.5f, 0, 0}, Vec3::forward, true, corner + 0.5f, Vector3(-0.7071f, 0, -0.7071f)},
      {{0, 0.5f, -50}, Vec3::down, true, 0.5f, Vec3::up},
      {{0, -0.01f, -50}, Vec3::down, true, 0.0f, Vec3::up},   // just under the top
      {{0, -1.0f, -50}, Vec3::down, false, 0.0f, Vec3::zero},  // deep inside
      {{0, -0.01f, -50}, Vec3::up, false, 0.0f, Vec3::zero},   // heading out
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool got = Physics::Raycast(c.from, c.direction, hit, 20.0f);
    ASSERT_EQ(got, c.hits) << c.from.x << " " << c.from.y << " " << c.from.z;
    // A miss has no distance or normal to compare, so those columns are not read for the rows that
    // expect none.
    if (!got) continue;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    // The table's normals are rounded to four digits, so they are normalised first; the distance
    // between the two vectors then checks all three axes at once.
    EXPECT_NEAR(Vec3::Distance(hit.normal, Vec3::Normalized(c.normal)), 0.0f, 1e-3f);
  }
}

// A body's parts are judged one by one: a ray that must pass over one part on a layer it does
// not look for goes on to the part it does, and names that part.
TEST_F(Queries, RaysPassOverABodysPartsOfOtherLayers) {
  auto* root = world->CreateObject("Car");
  auto* cabin = world->CreateObject("Cabin", root);
  cabin->layer = GameLayers::Vehicles;
  cabin->AddComponent<BoxCollider>()->set_size({2, 2, 2});
  auto* bumper = world->CreateObject("Bumper", root);
  bumper->layer = GameLayers::Enemies;
  // Directly below the cabin, so a ray from above has to cross the cabin to reach it. The sphere's
  // top is at -3 + 0.5 = -2.5, which is 7.5 from the ray's start at 5.
  bumper->transform()->set_localPosition({0, -3, 0});
  bumper->AddComponent<SphereCollider>();
  // One body on the root makes the cabin and bumper parts of the same rigid body, though each
  // keeps its own layer.
  Body(root);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vec3::down, hit, 20.0f, Layers::Bit(GameLayers::Enemies)));
  EXPECT_EQ(hit.gameObject(), bumper);
  EXPECT_NEAR(hit.distance, 7.5f, 1e-2f);
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vec3::down, hit, 20.0f, Layers::Bit(GameLayers::Vehicles)));
  EXPECT_EQ(hit.gameObject(), cabin);
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
  // The ray crosses both parts, but neither is on the layer asked for, so the body as a whole must
  // not count as a hit.
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vec3::down, hit, 20.0f, Layers::Bit(GameLayers::Water)));
}

TEST_F(Queries, RaycastReportsTheNearestHitAndHonoursMasksAndTriggers) {
  auto* nearWall = Box({0, 0, 5}, {4, 4, 1}, GameLayers::Enemies);
  auto* trigger = Box({0, 0, 3}, {4, 4, 1});
  // The trigger's front face is at 2.5, nearer than the wall's at 4.5, so whether triggers count
  // decides which of the two is reported.
  trigger->GetComponent<BoxCollider>()->set_isTrigger(true);
  auto* farWall = Box({0, 0, 10}, {4, 4, 1}, GameLayers::Buildings);
  struct Case { int mask; QueryTriggerInteraction q; GameObject* expected; float distance; };
  const Case cases[] = {
      {Physics::AllLayers, QueryTriggerInteraction::Ignore, nearWall, 4.5f},
      {Physics::AllLayers, QueryTriggerInteraction::Collide, trigger, 2.5f},
      {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, trigger, 2.5f},
      {Layers::Bit(GameLayers::Buildings), QueryTriggerInteraction::Collide, farWall, 9.5f},
      {Layers::Bit(GameLayers::Water), QueryTriggerInteraction::Collide, nullptr, 0},
  };
  for (const Case& c : cases) {
    // Declared inside the loop so that a miss is checked on an empty hit, not on the one left by
    // the case before.
    RaycastHit hit;
    bool got = Physics::Raycast(Vec3::zero, Vec3::forward, hit, 100.0f, c.mask, c.q);
    EXPECT_EQ(got, c.expected != nullptr);
    EXPECT_EQ(hit.gameObject(), c.expected);
    if (got) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
      EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
      EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    }
  }
  RaycastHit hit;
  // The nearest solid face is at 4.5, beyond the 4 m range, and the trigger within range is
  // ignored.
  EXPECT_FALSE(Physics::Raycast(Vec3::zero, Vec3::forward, hit, 4.0f, Physics::AllLayers,
                                QueryTriggerInteraction::Ignore));
  // The next ray names no trigger mode, so it shows that the default follows this flag: the
  // trigger at 2.5 is passed over for the wall.
  Physics::queriesHitTriggers = false;
  ASSERT_TRUE(Physics::Raycast(Vec3::zero, Vec3::forward, hit));
  EXPECT_EQ(hit.gameObject(), nearWall);
}

TEST_F(Queries, RaycastAllIsSortedNearestFirst) {
  // Created in the order 10, 5, 7, so results left in creation order would fail.
  Box({0, 0, 10}, {4, 4, 1});
  Box({0, 0, 5}, {4, 4, 1});
  Box({0, 0, 7}, {4, 4, 1});
  std::vector<RaycastHit> hits;
  ASSERT_EQ(Physics::RaycastAll(Vec3::zero, Vec3::forward, hits, 100.0f), 3);
  EXPECT_NEAR(hits[0].distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hits[1].distance, 6.5f, 1e-3f);
  EXPECT_NEAR(hits[2].distance, 9.5f, 1e-3f);
  RaycastHit two[2];
  // Three boxes are in the way but the buffer holds two; it must keep the nearest two, at 4.5 and
  // 6.5, not just any two.
  ASSERT_EQ(Physics::RaycastNonAlloc(Vec3::zero, Vec3::forward, two, 2, 100.0f), 2);
  EXPECT_NEAR(two[1].distance, 6.5f, 1e-3f);
}

TEST_F(Queries, OverlapSphereFindsExactlyTheCollidersInside) {
  auto* inside = Box({1, 0, 0}, {1, 1, 1});
  auto* touching = Box({2.4f, 0, 0}, {1, 1, 1});  // face at 1.9 < radius 2
  Box({2.6f, 0, 0}, {1, 1, 1});                   // face at 2.1
  Box({0, 5, 0}, {1, 1, 1});
  auto* ball = world->CreateObject("Ball");
  ball->transform()->set_position({0, 0, -1.5f});
  ball->AddComponent<SphereCollider>();
  std::vector<Collider*> found;
  Physics::OverlapSphere(Vec3::zero, 2.0f, found);
  std::vector<GameObject*> objs;
  for (Collider* c : found) objs.push_back(c->gameObject());
  // Both lists are sorted by address, so the order of the results does not matter, while a
  // missing, extra or repeated collider still fails the comparison.
  std::sort(objs.begin(), objs.end());
  std::vector<GameObject*> expected{inside, touching, ball};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(objs, expected);
  EXPECT_EQ(Physics::OverlapSphere(Vec3::zero, 2.0f, found, Layers::Bit(GameLayers::Water)), 0);
}

TEST_F(Queries, SweepsStopAtTheFirstSurface) {
  Box({0, 0, 10}, {10, 10, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast(Vec3::zero, 1.0f, Vec3::forward, hit, 100.0f));
  // The distance is how far the sphere's centre travels, 9.5 - 1 = 8.5, while the point is the
  // contact on the face at 9.5.
  EXPECT_NEAR(hit.distance, 8.5f, 0.02f);
  EXPECT_NEAR(hit.point.z, 9.5f, 0.02f);
  ASSERT_TRUE(Physics::CapsuleCast({0, -1, 0}, {0, 1, 0}, 0.5f, Vec3::forward, hit, 100.0f));
  EXPECT_NEAR(hit.distance, 9.0f, 0.02f);
  std::vector<Collider*> found;
  // The capsule reaches 9.2 + 0.5 = 9.7, past the face at 9.5.
  EXPECT_EQ(Physics::OverlapCapsule({0, 0, 8.8f}, {0, 0, 9.2f}, 0.5f, found), 1);
}

TEST_F(Queries, ClosestPointOnEachColliderKind) {
  auto* box = Box({0, 0, 0}, {2, 2, 2});
  auto* sphere = world->CreateObject("Sphere");
  sphere->transform()->set_position({10, 0, 0});
  sphere->AddComponent<SphereCollider>()->set_radius(1.0f);
  auto* capsule = world->CreateObject("Capsule");
  capsule->transform()->set_position({20, 0, 0});
  auto* cap = capsule->AddComponent<CapsuleCollider>();
  auto* mesh = world->CreateObject("Ground");
  mesh->transform()->set_position({30, 0, 0});
  auto* mc = mesh->AddComponent<MeshCollider>();
  // Vertices are relative to the object, so this 10 by 10 square is centred on x = 30. Both
  // triangles are wound to face +y, the side the test point is on.
  mc->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
  struct Case { const Collider* c; Vector3 from; Vector3 expected; };
  const Case cases[] = {
      {box->GetComponent<BoxCollider>(), {5, 0, 0}, {1, 0, 0}},
      {sphere->GetComponent<SphereCollider>(), {10, 5, 0}, {10, 1, 0}},
      {cap, {20, 5, 0}, {20, 1, 0}},
      {cap, {23, 0, 0}, {20.5f, 0, 0}},
      {mc, {31, 2, 1}, {31, 0, 1}},
  };
  for (const Case& c : cases) {
    Vector3 p = c.c->ClosestPoint(c.from);
    EXPECT_NEAR(Vec3::Distance(p, c.expected), 0.0f, 0.02f) << c.c->gameObject()->name;
  }
  // Inside: the point itself, or the surface when asked for it.
  EXPECT_EQ(box->GetComponent<BoxCollider>()->ClosestPoint({0.5f, 0, 0}), Vector3(0.5f, 0, 0));
  // The face at x = 1 is 0.2 away and the others at least 1, so the point goes out along x.
  Vector3 s = box->GetComponent<BoxCollider>()->ClosestPointOnSurface({0.8f, 0, 0});
  EXPECT_NEAR(s.x, 1.0f, 0.02f);
}

TEST_F(Queries, PenetrationGivesTheShortestWayOut) {
  auto* a = Box({0, 0, 0}, {2, 2, 2});
  auto* b = Box({0, 0, 0}, {2, 2, 2});
  Vector3 dir;
  float dist = 0;
  // The poses passed in replace the objects' own, which coincide at the origin. Moved to x = 1.5,
  // the first box overlaps the second by 0.5 on x and by 2 on y and z, so the shortest way out
  // moves the first box along +x.
  ASSERT_TRUE(Physics::ComputePenetration(a->GetComponent<Collider>(), {1.5f, 0, 0}, Quat::identity,
                                          b->GetComponent<Collider>(), Vec3::zero, Quat::identity,
                                          dir, dist));
  EXPECT_NEAR(dir.x, 1.0f, 1e-3f);
  EXPECT_NEAR(dist, 0.5f, 0.02f);
  EXPECT_FALSE(Physics::ComputePenetration(a->GetComponent<Collider>(), {3, 0, 0}, Quat::identity,
                                           b->GetComponent<Collider>(), Vec3::zero,
                                           Quat::identity, dir, dist));
}

TEST_F(Queries, TemporaryLayerIsolatesOneColliderForOneQuery) {
  Box({0, 0, 3}, {4, 4, 1});
  auto* target = Box({0, 0, 6}, {4, 4, 1});
  RaycastHit hit;
  {
    // Moves the target to a layer of its own until the scope ends. The ray sees the new layer
    // without a fixed step in between, and passes the nearer box at z = 3.
    ScopedLayer temp(target);
    EXPECT_EQ(target->layer, Layers::TempCast);
    ASSERT_TRUE(Physics::Raycast(Vec3::zero, Vec3::forward, hit, 100.0f,
                                 Layers::Bit(Layers::TempCast)));
    EXPECT_EQ(hit.gameObject(), target);
  }
  EXPECT_EQ(target->layer, 0);
}

// Static colliders are placed again only when their pose changed; every way it can change
// (its own move, a parent's, a layer switch without a move) must reach the queries.
TEST_F(Queries, StaticCollidersFollowEveryChangeAfterTheNextStep) {
  GameObject* parent = world->CreateObject("Parent");
  GameObject* wall = Box({0, 0, 5}, {4, 4, 1});
  wall->transform()->SetParent(parent->transform(), true);
  Fixed(1);
  auto distance = [&](int mask = Physics::AllLayers) {
    RaycastHit hit;
    // A miss gives -1, which cannot be mistaken for a real distance.
    return Physics::Raycast(Vec3::zero, Vec3::forward, hit, 100.0f, mask) ? hit.distance : -1.0f;
  };
  // The cases run in order and each starts from the pose the last one left. The wall's own move
  // puts it at z = 8 (front face 7.5), the parent's adds 2 (9.5), and the parent's turn swings it
  // 8 m sideways, out of the ray.
  struct Case {
    const char* change;
    std::function<void()> apply;
    float distance;
    int mask;
  } cases[] = {
      {"unmoved", [] {}, 4.5f, Physics::AllLayers},
      {"own move", [&] { wall->transform()->set_localPosition({0, 0, 8}); }, 7.5f, Physics::AllLayers},
      {"parent move", [&] { parent->transform()->set_position({0, 0, 2}); }, 9.5f, Physics::AllLayers},
      {"parent turned away", [&] { parent->transform()->set_eulerAngles({0, 90, 0}); }, -1.0f,
       Physics::AllLayers},
      {"parent back, twice", [&] {
         parent->transform()->set_eulerAngles({0, 0, 0});
         parent->transform()->set_position({0, 0, 0});
       }, 7.5f, Physics::AllLayers},
      {"layer only", [&] { wall->layer = GameLayers::Buildings; }, -1.0f, Layers::Bit(GameLayers::Enemies)},
      {"layer back", [&] { wall->layer = GameLayers::Enemies; }, 7.5f, Layers::Bit(GameLayers::Enemies)},
  };
  for (const Case& c : cases) {
    c.apply();
    // The step is what carries the change to the collider, so it has to come between the change
    // and the query.
    Fixed(1);
    EXPECT_NEAR(distance(c.mask), c.distance, 1e-3f) << c.change;
  }
}

}  // namespace
