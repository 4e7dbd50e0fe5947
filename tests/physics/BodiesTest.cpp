/*
 * Checks rigid bodies, colliders and triggers against a running physics world. Most tests build
 * boxes with the fixture's helpers, advance a number of fixed steps and then read positions,
 * velocities or the event counts of a Counter attached to the object. Changes made through a
 * transform reach the simulation only with the next steps, so moves are followed by Fixed before
 * anything is checked. The last test stands outside the fixture and resets the engine itself, to
 * see how the components behave with no physics module.
 */
#include "engine/world/EngineState.h"
#include "game/data/GameLayers.h"  // the numbers only; any layers do
#include "tests/physics/PhysicsFixture.h"

using namespace engine;
using gorsan::GameLayers;

namespace {

// Counts the collision and trigger messages its object receives, so a test can tell one event from
// a repeated one.
struct Counter : Behaviour {
  GORSAN_CLONEABLE(Counter)
 public:
  int enter = 0, stay = 0, exit = 0, triggerEnter = 0, triggerExit = 0;
  Vector3 lastNormal{0};
  void OnCollisionEnter(const Collision& c) override {
    ++enter;
    // The normal is read only if the collision has a contact point; otherwise the previous value
    // stays.
    if (c.contactCount() > 0) lastNormal = c.GetContact(0).normal;
  }
  void OnCollisionStay(const Collision&) override { ++stay; }
  void OnCollisionExit(const Collision&) override { ++exit; }
  void OnTriggerEnter(Collider*) override { ++triggerEnter; }
  void OnTriggerExit(Collider*) override { ++triggerExit; }
};

class Bodies : public gorsan_test::PhysicsFixture {};

TEST_F(Bodies, DroppedBoxRestsAndReportsOneEnterAndOneExit) {
  Box({0, -0.5f, 0}, {20, 1, 20});
  auto* box = Box({0, 2, 0}, {1, 1, 1});
  auto* rb = Body(box);
  auto* counter = box->AddComponent<Counter>();
  Fixed(200);
  // The floor's centre is at -0.5 and it is 1 thick, so its top is at 0 and a box of size 1 rests
  // with its centre at 0.5.
  EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.05f);
  EXPECT_LT(Vec3::Magnitude(rb->velocity()), 0.05f);
  EXPECT_EQ(counter->enter, 1);
  EXPECT_GT(counter->stay, 0);
  EXPECT_EQ(counter->exit, 0);
  EXPECT_GT(counter->lastNormal.y, 0.9f);  // from the floor towards the box
  // Made kinematic, the box stays where the transform puts it. Lifting it to 10 ends the contact,
  // which must give one exit and no new enter.
  rb->set_isKinematic(true);
  box->transform()->set_position({0, 10, 0});
  Fixed(3);
  EXPECT_EQ(counter->enter, 1);
  EXPECT_EQ(counter->exit, 1);
}

TEST_F(Bodies, KinematicBodyFollowsItsTransformAndIsNotPushed) {
  auto* wall = Box({0, 0, 0}, {1, 1, 1});
  auto* kin = Body(wall);
  kin->set_isKinematic(true);
  kin->set_useGravity(false);
  auto* ball = Box({0, 3, 0}, {1, 1, 1});
  // Fifty times the usual scale of a light box, so that any push on the kinematic body would be
  // seen in its position.
  Body(ball, 50.0f);
  for (int i = 0; i < 60; ++i) {
    wall->transform()->set_position({0.01f * float(i), 0, 0});
    Fixed(1);
  }
  // The last round has i = 59, which puts the body at 0.59.
  EXPECT_NEAR(wall->transform()->position().x, 0.59f, 1e-4f);
  EXPECT_NEAR(wall->transform()->position().y, 0.0f, 1e-4f);
  // Two half heights of 0.5 put the resting centre near 1.0; falling past the body would leave it
  // far lower.
  EXPECT_GT(ball->transform()->position().y, 0.9f);  // the heavy box rests on it
}

TEST_F(Bodies, ExplosionPushesNearBodiesHarderThanFarOnes) {
  // Without gravity, the velocities come from the explosion alone.
  Physics::gravity = Vec3::zero;
  auto* nearBox = Box({2, 0, 0}, {1, 1, 1});
  auto* farBox = Box({6, 0, 0}, {1, 1, 1});
  auto* outBox = Box({0, 0, 20}, {1, 1, 1});
  Rigidbody* n = Body(nearBox);
  Rigidbody* f = Body(farBox);
  Rigidbody* o = Body(outBox);
  // The distances of 2, 6 and 20 are set against a radius of 10: strong, weaker and no effect. The
  // impulse changes the velocity at once, so no step is run before reading it.
  for (Rigidbody* rb : {n, f, o}) rb->AddExplosionForce(100.0f, Vec3::zero, 10.0f, 0.0f, ForceMode::Impulse);
  EXPECT_GT(n->velocity().x, f->velocity().x);
  EXPECT_GT(f->velocity().x, 0.0f);
  EXPECT_EQ(Vec3::Magnitude(o->velocity()), 0.0f);
  // The upward modifier lifts what it hits.
  auto* lifted = Box({3, 0, 0}, {1, 1, 1});
  Rigidbody* l = Body(lifted);
  // The box is level with the centre of the explosion, so any upward speed has to come from the
  // modifier of 2.
  l->AddExplosionForce(100.0f, Vec3::zero, 10.0f, 2.0f, ForceMode::Impulse);
  EXPECT_GT(l->velocity().y, 0.0f);
}

TEST_F(Bodies, ForceModesScaleByMassAndStep) {
  Physics::gravity = Vec3::zero;
  struct Case { ForceMode mode; float expected; };
  // mass 2, one step of 0.02 s, push of 10
  for (Case c : {Case{ForceMode::Force, 10 * 0.02f / 2}, Case{ForceMode::Acceleration, 10 * 0.02f},
                 Case{ForceMode::Impulse, 10 / 2.0f}, Case{ForceMode::VelocityChange, 10.0f}}) {
    auto* go = Box({0, 0, 0}, {1, 1, 1});
    Rigidbody* rb = Body(go, 2.0f);
    rb->AddForce({10, 0, 0}, c.mode);
    Fixed(1);
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-3f) << int(c.mode);
    // Removed at once because the next case puts its box in the same place, and overlapping bodies
    // would push each other apart.
    world->DestroyImmediate(go);
  }
}

TEST_F(Bodies, ChildCollidersCompoundOntoTheParentBody) {
  auto* root = world->CreateObject("Car");
  auto* part = world->CreateObject("Part", root);
  part->transform()->set_localPosition({2, 0, 0});
  part->AddComponent<BoxCollider>();
  // The body is added to the root after the child already has its collider, so it must gather
  // colliders from below itself.
  Rigidbody* rb = Body(root);
  EXPECT_EQ(part->GetComponent<BoxCollider>()->attachedRigidbody(), rb);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({2, 5, 0}, Vec3::down, hit));
  // A hit names the body that moves, on the root, and the object whose collider was struck, the
  // child.
  EXPECT_EQ(hit.rigidbody, rb);
  EXPECT_EQ(hit.gameObject(), part);
  // The child's collider is the only one, so the centre of mass lies at its offset of 2 and not at
  // the root.
  EXPECT_NEAR(rb->worldCenterOfMass().x, 2.0f, 1e-4f);
}

TEST_F(Bodies, TriggersReportEnterAndExitOnce) {
  auto* zone = Box({0, 0, 0}, {4, 4, 4});
  zone->GetComponent<BoxCollider>()->set_isTrigger(true);
  auto* zoneCounter = zone->AddComponent<Counter>();
  auto* mover = Box({0, 10, 0}, {1, 1, 1});
  Rigidbody* rb = Body(mover);
  // Kinematic, so gravity does not carry the box into the zone and only the moves below cause
  // events.
  rb->set_isKinematic(true);
  auto* moverCounter = mover->AddComponent<Counter>();
  // These steps run while the box is still outside, so the enter that follows belongs to the move.
  Fixed(2);
  mover->transform()->set_position({0, 0, 0});
  Fixed(5);
  mover->transform()->set_position({0, 10, 0});
  Fixed(2);
  EXPECT_EQ(zoneCounter->triggerEnter, 1);
  EXPECT_EQ(zoneCounter->triggerExit, 1);
  EXPECT_EQ(moverCounter->triggerEnter, 1);
  EXPECT_EQ(moverCounter->triggerExit, 1);
  // A trigger reports overlaps only; an ordinary collision message here would mean it also acted
  // as a solid.
  EXPECT_EQ(zoneCounter->enter, 0);
}

TEST_F(Bodies, IgnoredLayersDoNotCollide) {
  Physics::IgnoreLayerCollision(GameLayers::Vehicles, Layers::Default);
  Box({0, -0.5f, 0}, {20, 1, 20});
  auto* box = Box({0, 2, 0}, {1, 1, 1}, GameLayers::Vehicles);
  Body(box);
  Fixed(100);
  // On a solid floor the box would stop at 0.5, so a height below -1 shows that it fell through.
  EXPECT_LT(box->transform()->position().y, -1.0f);
}

TEST(PhysicsWithoutModule, ComponentsDoNothingAndLogOnce) {
  engine::ResetEngineState();
  Physics::Reset();
  // The capture is set up before the world, so it catches the message whichever call logs it
  // first.
  LogCapture log;
  World w;
  auto* go = w.CreateObject("Lonely");
  go->AddComponent<BoxCollider>();
  go->AddComponent<Rigidbody>()->AddForce({1, 0, 0});
  w.RunFrame(0.02f);
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vec3::down));
  // Adding components, pushing, running a frame and casting a ray all meet the missing module, yet
  // the log holds a single message.
  EXPECT_EQ(log.Count("no PhysicsModule"), 1);
}

}  // namespace
