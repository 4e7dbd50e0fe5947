/*
 * Finds where a collider's shape stands in the world and which point of its surface lies nearest a
 * given point. The pose comes from the collider's own Bullet object or from its child slot in a
 * body's compound. Convex shapes go to Bullet's GJK/EPA solver, while concave ones feed their
 * triangles to a callback that keeps the nearest point.
 */
#include "engine/physics/detail/ShapeQueries.h"

#include <algorithm>
#include <limits>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Bindings.h"
#include "engine/physics/detail/Convert.h"

namespace engine::physics_detail {
namespace {

// Closest point on triangle abc to p (Ericson, Real-Time Collision Detection 5.1.5).
btVector3 ClosestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b,
                            const btVector3& c) {
  btVector3 ab = b - a, ac = c - a, ap = p - a;
  btScalar d1 = ab.dot(ap), d2 = ac.dot(ap);
  if (d1 <= 0 && d2 <= 0) return a;
  btVector3 bp = p - b;
  btScalar d3 = ab.dot(bp), d4 = ac.dot(bp);
  if (d3 >= 0 && d4 <= d3) return b;
  btScalar vc = d1 * d4 - d3 * d2;
  // Nearest to edge ab. With a (0, 0, 0), b (2, 0, 0), c (0, 0, 2) and p (1, 5, -1), d1 is 2, d3
  // is -2 and vc is -8, which gives a + ab * 0.5 = (1, 0, 0).
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  btVector3 cp = p - c;
  btScalar d5 = ab.dot(cp), d6 = ac.dot(cp);
  if (d6 >= 0 && d5 <= d6) return c;
  btScalar vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  btScalar va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
    return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  btScalar denom = 1 / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

struct NearestTriangle final : btTriangleCallback {
  btVector3 p;
  btVector3 best;
  btScalar bestSq = std::numeric_limits<btScalar>::max();
  void processTriangle(btVector3* tri, int, int) override {
    btVector3 q = ClosestOnTriangle(p, tri[0], tri[1], tri[2]);
    btScalar d = (q - p).length2();
    if (d < bestSq) bestSq = d, best = q;
  }
};

}  // namespace

bool ShapeWorldTransform(const Collider* c, btTransform& out) {
  ColliderBinding* cb = c->binding();
  if (!cb) return false;
  if (cb->object) {
    out = cb->object->getWorldTransform();
    return true;
  }
  // Inside a body the collider needs a child index of 1 or more; index 0 counts as not simulated.
  if (cb->body && cb->body->binding() && cb->childIndex > 0) {
    BodyBinding& bb = *cb->body->binding();
    out = bb.rigid->getWorldTransform() * bb.compound->getChildTransform(cb->childIndex);
    return true;
  }
  return false;
}

Vector3 ClosestOnSurface(const btCollisionShape* shape, const btTransform& pose, Vector3 point,
                         bool& inside) {
  inside = false;
  btVector3 p = ToBt(point);
  if (shape->isConvex()) {
    btGjkEpaSolver2::sResults r;
    btScalar d = btGjkEpaSolver2::SignedDistance(p, 0, static_cast<const btConvexShape*>(shape),
                                                 pose, r);
    if (r.status == btGjkEpaSolver2::sResults::Separated ||
        r.status == btGjkEpaSolver2::sResults::Penetrating) {
      inside = d < 0;
      return FromBt(r.witnesses[0]);
    }
    return point;
  }
  if (shape->isConcave()) {
    auto* concave = static_cast<const btConcaveShape*>(shape);
    btTransform inv = pose.inverse();
    NearestTriangle cb;
    // The triangles come in the shape's local space, so the point goes in through the inverse pose
    // and the answer returns through pose.
    cb.p = inv * p;
    btVector3 mn, mx;
    concave->getAabb(btTransform::getIdentity(), mn, mx);
    btVector3 clamped = cb.p;
    clamped.setMax(mn);
    clamped.setMin(mx);
    // Grow a box around the point until the nearest triangle found lies inside it.
    btScalar h = std::max<btScalar>((clamped - cb.p).length(), 0.5f);
    for (int i = 0; i < 24; ++i) {
      btVector3 e(h, h, h);
      const_cast<btConcaveShape*>(concave)->processAllTriangles(&cb, cb.p - e, cb.p + e);
      // Only a hit within h is final. With h = 1, a triangle met near a box corner may be 1.5 away
      // while another, 1.1 away along an axis, is still outside the box; 2.25 > 1 forces a wider
      // pass.
      if (cb.bestSq <= h * h) break;
      h *= 2;
    }
    if (cb.bestSq == std::numeric_limits<btScalar>::max()) return Vec3::zero;
    return FromBt(pose * cb.best);
  }
  return point;
}

}  // namespace engine::physics_detail
