// The grid-answered queries meet exactly the objects Bullet's tree walk meets, in the same
// order, while objects move, sleep into the still tree, teleport, come and go.
#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/physics/detail/QueryBroadphase.h"

using engine::physics_detail::QueryBroadphase;

namespace {

struct Seen final : btBroadphaseRayCallback {
  std::vector<const btBroadphaseProxy*> order;
  Seen(const btVector3& from, const btVector3& to) {
    const btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0;
    }
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* p) override {
    order.push_back(p);
    return true;
  }
};

struct SeenInBox final : btBroadphaseAabbCallback {
  std::vector<const btBroadphaseProxy*> order;
  bool process(const btBroadphaseProxy* p) override {
    order.push_back(p);
    return true;
  }
};

struct Scene {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  QueryBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  std::vector<std::unique_ptr<btBoxShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::mt19937 rng{7};
  Scene() { world.setForceUpdateAllAabbs(false); }
  ~Scene() {
    while (!objects.empty()) Remove(objects.size() - 1);
  }

  float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
  btVector3 Point(float half) { return {Uniform(-half, half), Uniform(0, 6), Uniform(-half, half)}; }

  btCollisionObject* Add(const btVector3& at, const btVector3& half) {
    shapes.push_back(std::make_unique<btBoxShape>(half));
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(shapes.back().get());
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    world.addCollisionObject(o.get());
    o->forceActivationState(ISLAND_SLEEPING);  // moved by hand, as the module moves its own
    objects.push_back(std::move(o));
    return objects.back().get();
  }
  void Move(btCollisionObject* o, const btVector3& to) {
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), to));
    world.updateSingleAabb(o);
  }
  void Remove(size_t i) {
    world.removeCollisionObject(objects[i].get());
    objects.erase(objects.begin() + long(i));
  }
};

// Rays and sweeps: the grid's answer against the trees' own walk on the same broadphase.
void ExpectSameRay(Scene& s, const btVector3& from, const btVector3& to, const btVector3& mn, const btVector3& mx,
                   long& compared) {
  Seen grid(from, to), trees(from, to);
  s.broadphase.rayTest(from, to, grid, mn, mx);
  s.broadphase.btDbvtBroadphase::rayTest(from, to, trees, mn, mx);
  ASSERT_EQ(grid.order, trees.order) << "ray from " << from.x() << "," << from.y() << "," << from.z();
  compared += trees.order.size() > 1 ? 1 : 0;
}

void ExpectSameBox(Scene& s, const btVector3& mn, const btVector3& mx, long& compared) {
  SeenInBox grid, trees;
  s.broadphase.aabbTest(mn, mx, grid);
  s.broadphase.btDbvtBroadphase::aabbTest(mn, mx, trees);
  ASSERT_EQ(grid.order, trees.order) << "box at " << mn.x() << "," << mn.z();
  compared += trees.order.size() > 1 ? 1 : 0;
}

TEST(QueryBroadphase, MeetsWhatTheTreesMeetInTheirOrder) {
  Scene s;
  s.Add({0, -1, 0}, {700, 1, 700});      // a ground larger than a query reaches: every query's
  s.Add({1500, 0, 0}, {5, 5, 5});        // off the grid
  s.Add({1020, 0, -1020}, {10, 10, 10}); // across its edge
  for (int i = 0; i < 600; ++i) s.Add(s.Point(300), {s.Uniform(0.2f, 12), s.Uniform(0.2f, 8), s.Uniform(0.2f, 12)});
  // Stacks of boxes exactly alike: a query meets several with the same box.
  for (int i = 0; i < 5; ++i) {
    const btVector3 at = s.Point(100);
    for (int k = 0; k < 4; ++k) s.Add(at, {2, 2, 2});
  }
  std::vector<btCollisionObject*> movers;
  for (int i = 0; i < 60; ++i) movers.push_back(s.Add(s.Point(200), {0.4f, 0.9f, 0.4f}));

  long rays = 0, compared = 0;  // queries, and those that met more than one object
  for (int step = 0; step < 120; ++step) {
    // Walkers drift, some stand still long enough to join the still tree, a few teleport.
    for (size_t i = 0; i < movers.size(); ++i) {
      btCollisionObject* m = movers[i];
      if ((int(i) + step / 10) % 3 == 0) continue;
      btVector3 p = m->getWorldTransform().getOrigin();
      if (s.Uniform(0, 1) < 0.02f) p = s.Point(250);
      else p += btVector3(s.Uniform(-0.6f, 0.6f), s.Uniform(-0.1f, 0.1f), s.Uniform(-0.6f, 0.6f));
      s.Move(m, p);
    }
    if (step % 15 == 7) {  // props come and go
      s.Remove(size_t(100 + step));
      s.Add(s.Point(300), {1, 1, 1});
    }
    s.world.performDiscreteCollisionDetection();
    // Rays and boxes grazing walkers a hair outside their own boxes: a moving walker's tree box
    // is grown by a margin, a still one's is not, so these tell a stale box from the right one.
    for (size_t i = 0; i < movers.size(); i += 7) {
      const btBroadphaseProxy* h = movers[i]->getBroadphaseHandle();
      const btVector3 mn = h->m_aabbMin, mx = h->m_aabbMax, zero(0, 0, 0);
      const float z = (mn.z() + mx.z()) * 0.5f;
      ExpectSameRay(s, {mn.x() - 1, mx.y() + 0.02f, z}, {mx.x() + 1, mx.y() + 0.02f, z}, zero, zero, compared);
      ExpectSameBox(s, {mn.x(), mx.y() + 0.02f, mn.z()}, {mx.x(), mx.y() + 0.5f, mx.z()}, compared);
      if (HasFatalFailure()) return;
    }
    for (int q = 0; q < 40; ++q) {
      if (q % 8 == 7) {  // a walker moved between two queries, perhaps out of the still tree
        btCollisionObject* m = movers[size_t(q + step) % movers.size()];
        s.Move(m, m->getWorldTransform().getOrigin() + btVector3(0.3f, 0, 0));
      }
      const btVector3 at = s.Point(320);
      const btVector3 zero(0, 0, 0), half(0.5f, 1.0f, 0.5f);
      ExpectSameRay(s, at, at - btVector3(0, s.Uniform(0.5f, 3), 0), zero, zero, compared);  // wheels, feet
      const btVector3 dir = btVector3(s.Uniform(-1, 1), s.Uniform(-0.3f, 0.3f), s.Uniform(-1, 1)).normalized();
      ExpectSameRay(s, at, at + dir * s.Uniform(1, 40), zero, zero, compared);  // aim, sight
      ExpectSameRay(s, at, at + dir * 800.0f, zero, zero, compared);            // to the horizon
      ExpectSameRay(s, -dir * 1600.0f, at, zero, zero, compared);               // from far off the grid
      ExpectSameRay(s, at, at + dir * s.Uniform(5, 60), -half, half, compared);  // a long sweep
      ExpectSameRay(s, at, at + dir * s.Uniform(0.01f, 2), -half, half, compared);  // a step's sweep
      ExpectSameBox(s, at - btVector3(2, 2, 2), at + btVector3(2, 2, 2), compared);
      rays += 7;
      if (HasFatalFailure()) return;
    }
  }
  EXPECT_GT(compared, rays / 10) << "the order of what a query meets should be tested";
  EXPECT_LT(s.broadphase.treeQueries(), rays / 2) << "most queries should come from the grid";
}

}  // namespace
