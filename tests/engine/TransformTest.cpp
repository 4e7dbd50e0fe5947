/*
 * Builds small object hierarchies and checks how poses, scales and the active state pass from
 * parents to children. Each change goes through a transform's setters or SetParent and is read
 * back from another object, so the tests cover the recomputation of world poses as well as the
 * stored values. A pose version is checked too, as the sign by which a reader notices that a world
 * pose moved.
 */
#include <functional>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class Transforms : public gorsan_test::WorldFixture {};

// The tolerance absorbs float rounding from rotations, where an exact comparison would fail.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(Transforms, ChildFollowsParentPoseAndScale) {
  GameObject* car = world->CreateObject("Car");
  GameObject* wheel = world->CreateObject("Wheel", car);
  wheel->transform()->set_localPosition({1, 0, 2});
  car->transform()->set_position({10, 0, 0});
  car->transform()->set_rotation(Quat::Euler(0, 90, 0));  // forward turns to +X
  ExpectNear(car->transform()->forward(), {1, 0, 0});
  // A yaw of 90 degrees maps (x, y, z) to (z, y, -x), so the local (1, 0, 2) becomes (2, 0, -1),
  // and adding the car's (10, 0, 0) gives (12, 0, -1).
  ExpectNear(wheel->transform()->position(), {12, 0, -1});
  car->transform()->set_localScale({2, 2, 2});
  // Scale applies before rotation and position: (2, 0, 4) turns to (4, 0, -2) and lands at (14, 0,
  // -2).
  ExpectNear(wheel->transform()->position(), {14, 0, -2});
  ExpectNear(car->transform()->InverseTransformPoint(wheel->transform()->position()), {1, 0, 2});
}

// Engine layers sync only transforms whose pose version moved since they last read the pose.
TEST_F(Transforms, PoseVersionMovesWithEveryChangeOfTheWorldPose) {
  GameObject* root = world->CreateObject("Root");
  GameObject* mid = world->CreateObject("Mid", root);
  GameObject* leaf = world->CreateObject("Leaf", mid);
  GameObject* other = world->CreateObject("Other");
  // The order matters, as each case works on what the earlier ones left. After the re-parenting
  // the leaf hangs under Other, so moving Mid or Root must no longer reach it.
  struct Case {
    const char* change;
    std::function<void()> apply;
    bool leafChanges;
  } cases[] = {
      {"own position", [&] { leaf->transform()->set_localPosition({1, 0, 0}); }, true},
      {"parent rotation", [&] { mid->transform()->set_localRotation(Quat::Euler(0, 30, 0)); }, true},
      {"grandparent scale", [&] { root->transform()->set_localScale({2, 2, 2}); }, true},
      {"grandparent twice, leaf unread", [&] {
         root->transform()->set_position({1, 0, 0});
         root->transform()->position();  // read above the leaf only
         root->transform()->set_position({2, 0, 0});
       }, true},
      {"re-parenting", [&] { leaf->transform()->SetParent(other->transform(), false); }, true},
      {"the old parent moves", [&] { mid->transform()->set_position({0, 9, 0}); }, false},
      {"another object", [&] { root->transform()->set_position({5, 5, 5}); }, false},
      {"reading", [&] { leaf->transform()->localToWorldMatrix(); }, false},
  };
  for (const Case& c : cases) {
    uint32_t before = leaf->transform()->poseVersion();
    leaf->transform()->position();  // a layer reads the pose when it stores the version
    c.apply();
    // Only a difference counts, not its size, so one change may raise the version more than once.
    EXPECT_EQ(leaf->transform()->poseVersion() != before, c.leafChanges) << c.change;
  }
}

TEST_F(Transforms, ReparentingKeepsOrDropsTheWorldPose) {
  GameObject* a = world->CreateObject("A");
  GameObject* b = world->CreateObject("B");
  a->transform()->set_position({5, 0, 0});
  b->transform()->set_position({1, 2, 3});
  b->transform()->SetParent(a->transform(), true);
  ExpectNear(b->transform()->position(), {1, 2, 3});
  // Keeping the world pose means a new local one: 1 - 5 = -4 on x.
  ExpectNear(b->transform()->localPosition(), {-4, 2, 3});
  // Detaching first makes the local position (1, 2, 3) again; attaching without keeping the world
  // pose then adds the parent's 5 to x.
  b->transform()->SetParent(nullptr, true);
  b->transform()->SetParent(a->transform(), false);
  ExpectNear(b->transform()->position(), {6, 2, 3});
}

TEST_F(Transforms, ParentCannotBecomeItsOwnDescendant) {
  GameObject* a = world->CreateObject("A");
  GameObject* b = world->CreateObject("B", a);
  a->transform()->SetParent(b->transform());
  // The call is refused and A stays a root; a cycle would leave any walk up the parents without an
  // end.
  EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST_F(Transforms, DeactivatingAParentHidesChildren) {
  GameObject* a = world->CreateObject("A");
  GameObject* b = world->CreateObject("B", a);
  a->SetActive(false);
  // The object's own flag is untouched, which is why B comes back by itself when A does.
  EXPECT_TRUE(b->activeSelf());
  EXPECT_FALSE(b->activeInHierarchy());
  a->SetActive(true);
  EXPECT_TRUE(b->activeInHierarchy());
}

}  // namespace
