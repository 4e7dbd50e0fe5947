/*
 * Answers rays, sweeps, overlaps and penetration tests against the current world's Bullet scene,
 * and keeps the global physics settings and layer masks. A query turns its input into Bullet
 * types, runs a callback that collects hits, and hands back engine colliders. Rays go through
 * RayTest, which walks the broadphase and tests boxes itself; sweeps and overlaps use Bullet's own
 * world queries through Sweep and RunOverlap. A scene query without a module finds nothing.
 * ClosestPoint needs no scene, since it works on one shape at a given pose.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletScene.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/ShapeQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine {

using namespace physics_detail;

namespace physics_detail {
bool& MissingModuleLogged();
}

namespace {

// Ray and sweep ends are computed as origin plus direction times length, so an infinite distance
// has to be cut to a finite one first.
constexpr float kLongest = 1e5f;  // "infinite" rays and sweeps

// Filtering takes two steps because a body can carry several colliders on different layers: Proxy
// sorts out whole objects early, and Accept decides once the part that was hit is known.
struct QueryFilter {
  int mask;
  bool triggers;
  bool Proxy(const btBroadphaseProxy* proxy) const {
    auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (obj->getUserIndex() == KindCollider)
      return QueryAccepts(static_cast<ColliderBinding*>(obj->getUserPointer())->collider, mask,
                          triggers);
    return obj->getUserIndex() == KindBody;  // parts are tested one by one
  }
  Collider* Accept(const btCollisionObject* obj, int part) const {
    Collider* c = ResolveCollider(obj, part);
    return QueryAccepts(c, mask, triggers) ? c : nullptr;
  }
};

// Bullet uses one index field for two things: the child of a compound on a body, and the triangle
// on a standalone mesh. PartOf reads it in the first case and TriangleOf in the second, and each
// gives -1 in the other's case.
int PartOf(const btCollisionObject* obj, const btCollisionWorld::LocalShapeInfo* info) {
  return (info && obj->getUserIndex() == KindBody) ? info->m_triangleIndex : -1;
}
int TriangleOf(const btCollisionObject* obj, const btCollisionWorld::LocalShapeInfo* info) {
  return (info && obj->getUserIndex() == KindCollider) ? info->m_triangleIndex : -1;
}

void Fill(RaycastHit& hit, Collider* c, Vector3 point, Vector3 normal, float distance, int tri) {
  hit.point = point;
  hit.normal = Vec3::Normalized(normal);
  hit.distance = distance;
  hit.collider = c;
  hit.rigidbody = c->attachedRigidbody();
  hit.triangleIndex = tri;
}

// Bullet's default ray test against boxes and other convex shapes loses centimetres on large
// shapes (a city-sized ground box); the GJK cast keeps a hit where it is.
constexpr unsigned kPreciseRays = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;

struct ClosestRay final : btCollisionWorld::RayResultCallback {
  QueryFilter filter;
  btVector3 from, to;
  Collider* collider = nullptr;
  btVector3 normal;
  int triangle = -1;
  ClosestRay(QueryFilter f, btVector3 a, btVector3 b) : filter(f), from(a), to(b) { m_flags |= kPreciseRays; }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Proxy(proxy); }
  // Lowering m_closestHitFraction lets Bullet skip what lies farther away. Of two hits at the same
  // fraction, the first one reported stays.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool worldNormal) override {
    Collider* c = filter.Accept(r.m_collisionObject, PartOf(r.m_collisionObject, r.m_localShapeInfo));
    if (!c || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    collider = c;
    triangle = TriangleOf(r.m_collisionObject, r.m_localShapeInfo);
    normal = worldNormal ? r.m_hitNormalLocal
                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

// Every hit into a caller's store; F is called with (collider, fraction, normal, triangle).
template <class F>
struct AllRays final : btCollisionWorld::RayResultCallback {
  QueryFilter filter;
  F sink;
  AllRays(QueryFilter f, F s) : filter(f), sink(std::move(s)) { m_flags |= kPreciseRays; }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Proxy(proxy); }
  // m_closestHitFraction stays as it started, so a nearer hit does not hide farther ones. Hits
  // arrive unsorted, and a mesh can be reported once for each triangle the ray crosses.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool worldNormal) override {
    Collider* c = filter.Accept(r.m_collisionObject, PartOf(r.m_collisionObject, r.m_localShapeInfo));
    if (!c) return m_closestHitFraction;
    btVector3 n = worldNormal ? r.m_hitNormalLocal
                              : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    m_collisionObject = r.m_collisionObject;
    sink(c, r.m_hitFraction, n, TriangleOf(r.m_collisionObject, r.m_localShapeInfo));
    return m_closestHitFraction;  // keep looking
  }
};

struct ClosestSweep final : btCollisionWorld::ConvexResultCallback {
  QueryFilter filter;
  const btCollisionObject* ignore = nullptr;
  Collider* collider = nullptr;
  btVector3 point, normal;
  explicit ClosestSweep(QueryFilter f) : filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (proxy->m_clientObject == ignore) return false;
    return filter.Proxy(proxy);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool worldNormal) override {
    Collider* c = filter.Accept(r.m_hitCollisionObject,
                                PartOf(r.m_hitCollisionObject, r.m_localShapeInfo));
    if (!c || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    collider = c;
    // For sweeps Bullet gives the hit point in world space despite the field's name, so only the
    // normal may need rotating.
    point = r.m_hitPointLocal;
    normal = worldNormal ? r.m_hitNormalLocal
                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

struct Overlap final : btCollisionWorld::ContactResultCallback {
  QueryFilter filter;
  const btCollisionObject* probe;
  Collider** out;
  int capacity;
  int count = 0;
  std::vector<Collider*>* grow = nullptr;
  Overlap(QueryFilter f, const btCollisionObject* p, Collider** o, int cap)
      : filter(f), probe(p), out(o), capacity(cap) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (grow == nullptr && count >= capacity) return false;
    return filter.Proxy(proxy);
  }
  // A collider can touch the probe at several points, and each is reported separately; without
  // this search it would be listed more than once.
  bool Has(Collider* c) const {
    if (grow) return std::find(grow->begin(), grow->end(), c) != grow->end();
    return std::find(out, out + count, c) != out + count;
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    // A positive distance is a gap. Bullet can also report near misses, and those more than 0.0001
    // apart do not count as overlap.
    if (cp.getDistance() > 1e-4f) return 0;
    // Bullet may pass the pair in either order, so the probe is found by address, and the part
    // index must come from the same side as the other object.
    bool probeFirst = w0->getCollisionObject() == probe;
    const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    Collider* c = filter.Accept(other, probeFirst ? i1 : i0);
    if (!c || Has(c)) return 0;
    if (grow) {
      grow->push_back(c);
      ++count;
    } else if (count < capacity) {
      out[count++] = c;
    }
    return 0;
  }
};

// A ray through a box, in the box's own frame, as the slab test: exact on the city's large
// boxes and far cheaper than the convex cast Bullet uses for every shape. A ray that starts
// inside answers as that cast does: within the collision margin of a face and not heading out
// through it, a hit where it starts; deeper inside, no hit.
bool InsideBox(const btVector3& p, const btVector3& half) {
  return btFabs(p[0]) <= half[0] && btFabs(p[1]) <= half[1] && btFabs(p[2]) <= half[2];
}

// Each axis gives the fractions where the ray enters and leaves the slab between two faces; the
// box is hit when the latest entry comes no later than the earliest exit. With half size 1 and a
// ray from x -3 to 5, the x axis gives 0.25 and 0.5, so the hit is at fraction 0.25, where x is
// -1.
bool RayThroughBox(const btBoxShape& box, const btTransform& pose, const btVector3& from, const btVector3& to,
                   btScalar& fraction, btVector3& worldNormal) {
  const btTransform inverse = pose.inverse();
  // The pose only rotates and moves, so a fraction found in the box's frame holds for the world
  // ray as well.
  const btVector3 a = inverse(from);
  const btVector3 d = inverse(to) - a;
  const btVector3 half = box.getHalfExtentsWithMargin();
  // leave starts at 1, the ray's end, so a box beyond it fails. enter may end up negative, which
  // marks a start already past the near faces.
  btScalar enter = -BT_LARGE_FLOAT, leave = 1.0f;
  int axis = -1;
  btScalar side = 0.0f;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of faces: the ray either lies between them for its whole length or
    // misses, and a division by nearly zero is avoided.
    if (btFabs(d[i]) < btScalar(1e-12)) {
      if (a[i] < -half[i] || a[i] > half[i]) return false;
      continue;
    }
    const btScalar inv = btScalar(1) / d[i];
    btScalar t0 = (-half[i] - a[i]) * inv, t1 = (half[i] - a[i]) * inv;
    btScalar s = btScalar(-1);
    // Travelling toward negative, the ray meets the positive face first, so the fractions swap and
    // the normal turns to +1.
    if (t0 > t1) {
      std::swap(t0, t1);
      s = btScalar(1);
    }
    if (t0 > enter) {
      enter = t0;
      axis = i;
      side = s;
    }
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  // No entry ahead: the ray has next to no length, starts inside, or has the box behind it.
  // InsideBox tells the last case apart.
  if (axis < 0 || enter < 0) {
    if (!InsideBox(a, half)) return false;
    int face = 0;
    for (int i = 1; i < 3; ++i)
      if (half[i] - btFabs(a[i]) < half[face] - btFabs(a[face])) face = i;
    const btScalar out = a[face] < 0 ? btScalar(-1) : btScalar(1);
    // With half size 1 and margin 0.04, a start at x 0.98 near the middle of that face and heading
    // inward hits at fraction 0 with normal +x. The same start heading outward, or one at x 0.5,
    // finds nothing.
    if (half[face] - btFabs(a[face]) > box.getMargin() || d[face] * out > 0) return false;
    axis = face;
    side = out;
    enter = 0;
  }
  btVector3 n(0, 0, 0);
  n[axis] = side;
  fraction = enter;
  worldNormal = pose.getBasis() * n;
  return true;
}

// One part of a body for Bullet's own ray test: its hits name the part, as Bullet's compound
// test does.
struct PartHits final : btCollisionWorld::RayResultCallback {
  btCollisionWorld::RayResultCallback& result;
  int part;
  // The limit and flags are copied so that Bullet prunes against the best hit so far and keeps the
  // precise ray mode.
  PartHits(btCollisionWorld::RayResultCallback& r, int aPart) : result(r), part(aPart) {
    m_closestHitFraction = r.m_closestHitFraction;
    m_flags = r.m_flags;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool worldNormal) override {
    // The part number goes into the index field that PartOf reads. info lives on the stack, so the
    // result must not keep the pointer.
    btCollisionWorld::LocalShapeInfo info{-1, part};
    r.m_localShapeInfo = &info;
    result.addSingleResult(r, worldNormal);
    // Taken back from the wrapped result, which decides whether a hit narrows the search: the
    // closest-ray callback does so, the collecting one does not.
    m_closestHitFraction = result.m_closestHitFraction;
    return m_closestHitFraction;
  }
};

// Bullet's own walk through the broadphase (btCollisionWorld::rayTest), with boxes answered by
// the slab test above and a body's parts filtered by layer before any shape is tested (a car's
// wheel rays start inside its own body).
struct RayWalk final : btBroadphaseRayCallback {
  btVector3 from, to;
  btTransform fromPose, toPose;
  const QueryFilter& filter;
  btCollisionWorld::RayResultCallback& result;
  RayWalk(const btVector3& a, const btVector3& b, const QueryFilter& f, btCollisionWorld::RayResultCallback& r)
      : from(a), to(b), fromPose(btQuaternion::getIdentity(), a), toPose(btQuaternion::getIdentity(), b),
        filter(f), result(r) {
    // from and to must differ, as a zero vector cannot be normalized; the callers turn away zero
    // directions before starting a walk.
    btVector3 dir = (b - a).normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0;
    }
    m_lambda_max = dir.dot(b - a);
  }
  void Test(const btCollisionObject* obj, const btCollisionShape* shape, const btTransform& pose, int part) {
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      btScalar t;
      btVector3 n;
      if (RayThroughBox(*static_cast<const btBoxShape*>(shape), pose, from, to, t, n) &&
          t < result.m_closestHitFraction) {
        btCollisionWorld::LocalShapeInfo info{-1, part};
        // The normal is already in world space, hence the true below. Without a part the info
        // pointer is null, so neither PartOf nor TriangleOf yields an index.
        btCollisionWorld::LocalRayResult hit(obj, part >= 0 ? &info : nullptr, n, t);
        result.addSingleResult(hit, true);
      }
      return;
    }
    if (part < 0) {
      btCollisionWorld::rayTestSingle(fromPose, toPose, const_cast<btCollisionObject*>(obj), shape, pose, result);
      return;
    }
    PartHits hits(result, part);
    btCollisionWorld::rayTestSingle(fromPose, toPose, const_cast<btCollisionObject*>(obj), shape, pose, hits);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    // Fraction 0 is the start of the ray; nothing can be nearer.
    if (result.m_closestHitFraction == btScalar(0)) return false;
    auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!result.needsCollision(obj->getBroadphaseHandle())) return true;
    const btCollisionShape* shape = obj->getCollisionShape();
    if (obj->getUserIndex() == KindBody && shape->isCompound()) {
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      // Child transforms are used directly here, which suits an unscaled compound; a scaled one
      // goes to Bullet whole, below.
      if (compound->getLocalScaling() == btVector3(1, 1, 1)) {
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
          if (filter.Accept(obj, i))
            Test(obj, compound->getChildShape(i), obj->getWorldTransform() * compound->getChildTransform(i), i);
        return true;
      }
    }
    Test(obj, shape, obj->getWorldTransform(), -1);
    return true;
  }
};

void RayTest(btDiscreteDynamicsWorld& w, const btVector3& from, const btVector3& to, const QueryFilter& filter,
             btCollisionWorld::RayResultCallback& result) {
  // filter is the callback's own, passed apart because the walk sees the callback through its
  // Bullet base class. The zero extents below make the walk a plain ray without thickness.
  RayWalk walk(from, to, filter, result);
  w.getBroadphase()->rayTest(from, to, walk, btVector3(0, 0, 0), btVector3(0, 0, 0));
}

btDiscreteDynamicsWorld* BulletWorld() {
  PhysicsModule* m = Physics::Module();
  return m ? &m->scene().world() : nullptr;
}

int RunOverlap(const btCollisionShape& shape, const btTransform& pose, QueryFilter f,
               Collider** out, int capacity, std::vector<Collider*>* grow) {
  // Cleared before the world check, so that a query without a module leaves an empty list and not
  // old results.
  if (grow) grow->clear();
  btDiscreteDynamicsWorld* w = BulletWorld();
  if (!w) return 0;
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  probe.setWorldTransform(pose);
  Overlap cb(f, &probe, out, capacity);
  cb.grow = grow;
  w->contactTest(&probe, cb);
  return cb.count;
}

btTransform CapsulePose(Vector3 p0, Vector3 p1, float& height) {
  // The points are the centres of the capsule's caps, and Bullet's capsule runs along y with its
  // height measured between them. Points (0, 0, 0) and (0, 0, 2) give height 2 centred at (0, 0,
  // 1); with radius 0.5 the capsule is 3 long. Points that coincide keep the identity rotation and
  // make a ball.
  Vector3 axis = p1 - p0;
  height = Vec3::Magnitude(axis);
  Quaternion q = height > 1e-6f ? Quat::FromToRotation(Vec3::up, axis / height) : Quat::identity;
  return ToBt((p0 + p1) * 0.5f, q);
}

bool Sweep(const btConvexShape& shape, const btTransform& from, Vector3 direction,
           float maxDistance, QueryFilter f, RaycastHit& hit) {
  btDiscreteDynamicsWorld* w = BulletWorld();
  Vector3 dir = Vec3::Normalized(direction);
  if (!w || dir == Vec3::zero) return false;
  float len = std::min(maxDistance, kLongest);
  btTransform to = from;
  to.setOrigin(from.getOrigin() + ToBt(dir * len));
  ClosestSweep cb(f);
  w->convexSweepTest(&shape, from, to, cb);
  if (!cb.collider) return false;
  // The distance is how far the shape travelled before touching, not how far the contact point is
  // from the start.
  Fill(hit, cb.collider, FromBt(cb.point), FromBt(cb.normal), cb.m_closestHitFraction * len, -1);
  return true;
}

}  // namespace

PhysicsModule* Physics::Module() { return PhysicsModule::Of(World::Current()); }

void Physics::Reset() {
  gravity = {0.0f, -9.81f, 0.0f};
  queriesHitTriggers = true;
  sleepThreshold = 0.005f;
  bounceThreshold = 2.0f;
  collisionMasks_.fill(AllLayers);
  ++matrixVersion_;
  MissingModuleLogged() = false;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= Layers::Count || b < 0 || b >= Layers::Count) return;
  // Both directions are written to keep the table symmetric: ignoring 3 and 5 clears bit 5 in mask
  // 3 and bit 3 in mask 5. GetIgnoreLayerCollision relies on this and reads one side.
  auto set = [&](int x, int y) {
    if (ignore) collisionMasks_[size_t(x)] &= ~Layers::Bit(y);
    else collisionMasks_[size_t(x)] |= Layers::Bit(y);
  };
  set(a, b);
  set(b, a);
  ++matrixVersion_;
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  if (a < 0 || a >= Layers::Count || b < 0 || b >= Layers::Count) return false;
  return (collisionMasks_[size_t(a)] & Layers::Bit(b)) == 0;
}

int Physics::GetLayerCollisionMask(int layer) {
  if (layer < 0 || layer >= Layers::Count) return 0;
  return collisionMasks_[size_t(layer)];
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
  btDiscreteDynamicsWorld* w = BulletWorld();
  Vector3 dir = Vec3::Normalized(direction);
  // The negated comparison refuses NaN along with zero and negative distances.
  if (!w || dir == Vec3::zero || !(maxDistance > 0.0f)) return false;
  float len = std::min(maxDistance, kLongest);
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * len);
  ClosestRay cb({layerMask, HitTriggers(q)}, from, to);
  RayTest(*w, from, to, cb.filter, cb);
  if (!cb.collider) return false;
  float t = cb.m_closestHitFraction;
  Fill(hit, cb.collider, FromBt(from.lerp(to, t)), FromBt(cb.normal), t * len, cb.triangle);
  return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, q);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction q) {
  // Raycast normalizes the direction, so the plain difference will do; equal ends give a zero
  // distance and no hit.
  return Raycast(start, end - start, hit, Vec3::Distance(start, end), layerMask, q);
}

namespace {
template <class Push>
void AllHits(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
             QueryTriggerInteraction q, Push push) {
  btDiscreteDynamicsWorld* w = BulletWorld();
  Vector3 dir = Vec3::Normalized(direction);
  if (!w || dir == Vec3::zero || !(maxDistance > 0.0f)) return;
  float len = std::min(maxDistance, kLongest);
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * len);
  auto sink = [&](Collider* c, btScalar t, const btVector3& n, int tri) {
    RaycastHit h;
    Fill(h, c, FromBt(from.lerp(to, t)), FromBt(n), t * len, tri);
    push(h);
  };
  AllRays<decltype(sink)> cb({layerMask, HitTriggers(q)}, sink);
  RayTest(*w, from, to, cb.filter, cb);
}
bool Nearer(const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; }
}  // namespace

int Physics::RaycastAll(Vector3 origin, Vector3 direction, std::vector<RaycastHit>& hits,
                        float maxDistance, int layerMask, QueryTriggerInteraction q) {
  hits.clear();
  AllHits(origin, direction, maxDistance, layerMask, q,
          [&](const RaycastHit& h) { hits.push_back(h); });
  std::sort(hits.begin(), hits.end(), Nearer);
  return int(hits.size());
}

int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, RaycastHit* results,
                             int capacity, float maxDistance, int layerMask,
                             QueryTriggerInteraction q) {
  int n = 0;
  AllHits(origin, direction, maxDistance, layerMask, q, [&](const RaycastHit& h) {
    if (n < capacity) {
      results[n++] = h;
      return;
    }
    // Full: keep the nearest ones.
    auto far = std::max_element(results, results + n, Nearer);
    // With capacity 2 and hits at 9, 4 and 6, the 6 replaces the 9 and the sorted result is 4, 6.
    // With capacity 0 there is no farthest entry, and the first test prevents reading one.
    if (far != results + n && h.distance < far->distance) *far = h;
  });
  std::sort(results, results + n, Nearer);
  return n;
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction q) {
  btSphereShape sphere(std::max(radius, 1e-4f));
  return Sweep(sphere, ToBt(origin, Quat::identity), direction, maxDistance,
               {layerMask, HitTriggers(q)}, hit);
}

bool Physics::CapsuleCast(Vector3 p1, Vector3 p2, float radius, Vector3 direction,
                          RaycastHit& hit, float maxDistance, int layerMask,
                          QueryTriggerInteraction q) {
  float h = 0;
  btTransform pose = CapsulePose(p1, p2, h);
  btCapsuleShape capsule(std::max(radius, 1e-4f), h);
  return Sweep(capsule, pose, direction, maxDistance, {layerMask, HitTriggers(q)}, hit);
}

int Physics::OverlapSphere(Vector3 position, float radius, std::vector<Collider*>& results,
                           int layerMask, QueryTriggerInteraction q) {
  btSphereShape sphere(std::max(radius, 1e-4f));
  return RunOverlap(sphere, ToBt(position, Quat::identity), {layerMask, HitTriggers(q)}, nullptr,
                    0, &results);
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, Collider** results,
                                   int capacity, int layerMask, QueryTriggerInteraction q) {
  btSphereShape sphere(std::max(radius, 1e-4f));
  // Once the array is full no more are taken, so these are the first colliders found, in no order
  // of distance.
  return RunOverlap(sphere, ToBt(position, Quat::identity), {layerMask, HitTriggers(q)}, results,
                    capacity, nullptr);
}

int Physics::OverlapCapsule(Vector3 p0, Vector3 p1, float radius, std::vector<Collider*>& results,
                            int layerMask, QueryTriggerInteraction q) {
  float h = 0;
  btTransform pose = CapsulePose(p0, p1, h);
  btCapsuleShape capsule(std::max(radius, 1e-4f), h);
  return RunOverlap(capsule, pose, {layerMask, HitTriggers(q)}, nullptr, 0, &results);
}

bool Physics::CheckSphere(Vector3 position, float radius, int layerMask,
                          QueryTriggerInteraction q) {
  Collider* one = nullptr;
  return OverlapSphereNonAlloc(position, radius, &one, 1, layerMask, q) > 0;
}

namespace {
// A collider's shape, its own or a fresh one when it is not simulated.
const btCollisionShape* ShapeOf(const Collider* c, std::unique_ptr<btCollisionShape>& keep,
                                Vector3& scale) {
  // keep owns a shape built here and must live as long as the returned pointer is used. The
  // callers test for null, which stands for a collider without a shape.
  scale = c->transform()->lossyScale();
  if (c->binding()) return c->binding()->shape.get();
  keep = c->BuildShape(scale);
  return keep.get();
}

struct Deepest final : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* a;
  float depth = 0;
  btVector3 normal{0, 0, 0};
  explicit Deepest(const btCollisionObject* first) : a(first) {}
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Distances are negative in overlap, so points at -0.1 and -0.3 leave depth 0.3, and mere
    // touching leaves it at 0.
    if (-cp.getDistance() > depth) {
      depth = -cp.getDistance();
      // The normal points from the second object to the first.
      normal = w0->getCollisionObject() == a ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    }
    return 0;
  }
};
}  // namespace

bool Physics::ComputePenetration(const Collider* a, Vector3 posA, Quaternion rotA,
                                 const Collider* b, Vector3 posB, Quaternion rotB,
                                 Vector3& direction, float& distance) {
  // Zeroed first, so a return of false leaves no old values behind. On success, direction points
  // the way a has to move to get out of b, and distance is the depth at the deepest contact.
  direction = Vec3::zero;
  distance = 0;
  btDiscreteDynamicsWorld* w = BulletWorld();
  if (!w || !a || !b) return false;
  std::unique_ptr<btCollisionShape> ka, kb;
  Vector3 sa, sb;
  const btCollisionShape* shA = ShapeOf(a, ka, sa);
  const btCollisionShape* shB = ShapeOf(b, kb, sb);
  if (!shA || !shB) return false;
  btCollisionObject oa, ob;
  oa.setCollisionShape(const_cast<btCollisionShape*>(shA));
  ob.setCollisionShape(const_cast<btCollisionShape*>(shB));
  // The shape's centre is in unscaled local units: with scale 2 and centre (0, 1, 0) the shape
  // sits 2 along the rotated y axis from the given position.
  oa.setWorldTransform(ToBt(posA + rotA * (sa * a->shapeCenter()), rotA));
  ob.setWorldTransform(ToBt(posB + rotB * (sb * b->shapeCenter()), rotB));
  Deepest cb(&oa);
  w->contactPairTest(&oa, &ob, cb);
  if (cb.depth <= 0) return false;
  direction = Vec3::Normalized(FromBt(cb.normal));
  distance = cb.depth;
  return true;
}

Vector3 Physics::ClosestPoint(Vector3 point, const Collider* c, Vector3 position,
                              Quaternion rotation) {
  if (!c) return point;
  std::unique_ptr<btCollisionShape> keep;
  Vector3 scale;
  const btCollisionShape* shape = ShapeOf(c, keep, scale);
  if (!shape) return point;
  bool inside = false;
  Vector3 p = ClosestOnSurface(shape, ToBt(position + rotation * (scale * c->shapeCenter()), rotation),
                               point, inside);
  // An inside point is its own closest point, so the surface point found is dropped.
  return inside ? point : p;
}

// Holds the object on another layer until the scope ends; a negative layer selects TempCast, and a
// null object does nothing. The object must outlive the scope, and the destructor writes the saved
// layer over any change made in between. Nested scopes unwind in reverse, so the first layer comes
// back last.
ScopedLayer::ScopedLayer(GameObject* object, int layer)
    : object_(object), previous_(object ? object->layer : 0),
      layer_(layer >= 0 ? layer : Layers::TempCast) {
  if (object_) object_->layer = layer_;
}

ScopedLayer::~ScopedLayer() {
  if (object_) object_->layer = previous_;
}

}  // namespace engine
