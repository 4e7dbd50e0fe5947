/*
 * Moves an upright capsule through the Bullet world by sweeping it instead of simulating it. Move
 * first pushes the capsule out of overlaps, then sweeps up, sideways and down, and finally writes
 * the position to both the Transform and the collision object. Each sweep stops short of the
 * surface by the skin width and records what it hit. The flags left by one Move decide whether the
 * next may climb steps, so the grounded state always describes the last completed move.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/detail/BulletScene.h"
#include "engine/physics/detail/Convert.h"

namespace engine {

using namespace physics_detail;

namespace {

// Bounds the work in corners, where each slide can run into another surface.
constexpr int kSlideIterations = 4;

struct SweepHit {
  Vector3 point{0};
  Vector3 normal{0};
  Collider* collider = nullptr;
};

struct CapsuleSweep final : btCollisionWorld::ConvexResultCallback {
  const btCollisionObject* self;
  int mask;
  Collider* collider = nullptr;
  btVector3 point, normal;
  CapsuleSweep(const btCollisionObject* s, int m) : self(s), mask(m) {}
  // Replaces Bullet's group and mask test: only the capsule itself is skipped here, and layers are
  // checked in addSingleResult.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_clientObject != self;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool worldNormal) override {
    int part = (r.m_localShapeInfo && r.m_hitCollisionObject->getUserIndex() == KindBody)
                   ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = ResolveCollider(r.m_hitCollisionObject, part);
    // Returning the unchanged fraction keeps a rejected or farther hit from shortening the sweep.
    if (!QueryAccepts(c, mask, false) || r.m_hitFraction >= m_closestHitFraction)
      return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    collider = c;
    point = r.m_hitPointLocal;
    // Bullet may report the normal in the hit object's own space, so it is then rotated into world
    // space.
    normal = worldNormal ? r.m_hitNormalLocal
                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

struct Penetrations final : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* self;
  int mask;
  Vector3 push{0};
  Penetrations(const btCollisionObject* s, int m) : self(s), mask(m) {}
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    // Negative distance means overlap; up to 0.001 is tolerated so that resting contact does not
    // cause a push.
    if (cp.getDistance() >= -1e-3f) return 0;
    // Bullet may list the capsule as either object of the pair, which decides both the other
    // collider and the normal's sign.
    bool selfFirst = w0->getCollisionObject() == self;
    Collider* c = ResolveCollider(selfFirst ? w1->getCollisionObject() : w0->getCollisionObject(),
                                  selfFirst ? i1 : i0);
    if (!QueryAccepts(c, mask, false)) return 0;
    // Normal on B points from B to A; we want it pointing at us.
    Vector3 n = FromBt(cp.m_normalWorldOnB) * (selfFirst ? 1.0f : -1.0f);
    Vector3 p = n * -cp.getDistance();
    // Keeps the largest push per axis instead of a sum: contacts asking for 0.1 and 0.2 along x
    // give 0.2, not 0.3, so several contacts with one wall do not overshoot.
    for (int k = 0; k < 3; ++k)
      if (std::fabs(p[k]) > std::fabs(push[k])) push[k] = p[k];
    return 0;
  }
};

// Degrees from level: 0 for a floor, 90 for a wall, 180 for a ceiling.
float SlopeOf(Vector3 n) { return Vec3::Angle(n, Vec3::up); }

}  // namespace

int CharacterController::Move(Vector3 motion) {
  hitCount_ = 0;
  Transform* t = transform();
  Vector3 start = t->position();
  ColliderBinding* cb = binding();
  // Without a collision object there is nothing to sweep, so the motion is applied whole and the
  // controller counts as not grounded.
  if (!cb || !cb->object) {
    t->set_position(start + motion);
    collisionFlags_ = 0;
    velocity_ = Time::deltaTime > 0 ? motion / Time::deltaTime : Vec3::zero;
    return 0;
  }
  btCollisionWorld& world = cb->module->scene().world();
  btCollisionObject* self = cb->object.get();
  auto* shape = static_cast<btConvexShape*>(cb->shape.get());
  Vector3 offset = cb->syncedScale * center_;
  int mask = Physics::GetLayerCollisionMask(gameObject()->layer);

  auto place = [&](Vector3 p) {
    // The identity rotation keeps the capsule upright whatever the Transform's rotation.
    self->setWorldTransform(ToBt(p + offset, Quat::identity));
  };
  auto record = [&](const SweepHit& h, Vector3 dir, float len) {
    // Hits beyond MaxHits are dropped from the list but still stop the movement.
    if (hitCount_ < MaxHits) hits_[size_t(hitCount_++)] = {h.point, h.normal, dir, len, h.collider};
  };
  // Moves pos by delta until something is hit; true on a hit.
  auto sweep = [&](Vector3& pos, Vector3 delta, SweepHit& hit) {
    float len = Vec3::Magnitude(delta);
    if (len < 1e-6f) return false;
    Vector3 dir = delta / len;
    btTransform from = ToBt(pos + offset, Quat::identity);
    btTransform to = ToBt(pos + offset + delta, Quat::identity);
    CapsuleSweep cs(self, mask);
    world.convexSweepTest(shape, from, to, cs, 0);
    if (!cs.collider) {
      pos += delta;
      return false;
    }
    float dist = cs.m_closestHitFraction * len;
    hit = {FromBt(cs.point), Vec3::Normalized(FromBt(cs.normal)), cs.collider};
    // Keep skinWidth off the surface, measured along the surface normal.
    float along = std::max(0.05f, -Vec3::Dot(dir, hit.normal));
    // Meeting a wall head-on backs off 0.08; at 45 degrees it takes 0.08 / 0.707 = 0.113 along the
    // path for the same gap. The 0.05 floor limits this on grazing hits, and max stops the capsule
    // from moving backwards.
    pos += dir * std::max(0.0f, dist - skinWidth / along);
    record(hit, dir, len);
    return true;
  };
  // The face under a contact, not the rounded normal a capsule gets on an edge.
  auto surfaceNormal = [&](const SweepHit& h, Vector3 towards) {
    RaycastHit rh;
    // Starts 0.1 above the contact and slightly ahead, so the 0.2 ray lands on the top face behind
    // an edge.
    Vector3 o = h.point + Vec3::up * 0.1f + towards * 0.02f;
    if (h.collider && h.collider->Raycast(o, Vec3::down, rh, 0.2f)) return rh.normal;
    return h.normal;
  };

  // Out of anything that moved into us since the last move.
  Vector3 pos = start;
  // The first push may create a new overlap, so a second pass checks again.
  for (int i = 0; i < 2; ++i) {
    place(pos);
    Penetrations pen(self, mask);
    world.contactTest(self, pen);
    if (Vec3::SqrMagnitude(pen.push) < 1e-8f) break;
    pos += pen.push;
  }

  Vector3 horizontal(motion.x, 0, motion.z);
  float vertical = motion.y;
  Vector3 horizDir = Vec3::Normalized(horizontal);
  // isGrounded still reports the previous Move, because collisionFlags_ is not written until the
  // end.
  bool canStep = stepOffset > 0 && horizDir != Vec3::zero && isGrounded();
  Vector3 base = pos;
  int flags = 0;
  // The first pass may lift by stepOffset and the second runs flat. Position, flags and hits
  // restart each time, so nothing of a rejected step remains.
  for (int attempt = 0; attempt < 2; ++attempt) {
    float step = (attempt == 0 && canStep) ? stepOffset : 0.0f;
    pos = base;
    flags = 0;
    hitCount_ = 0;
    SweepHit hit;
    // Up: the rise asked for plus the step height.
    float upDist = std::max(vertical, 0.0f) + step;
    // A ceiling met by the step lift alone is not reported; the flag needs a requested rise.
    if (upDist > 0 && sweep(pos, Vec3::up * upDist, hit) && vertical > 0) flags |= CollisionFlagsAbove;
    // Sideways: collide and slide; too steep slopes act as walls.
    Vector3 rest = horizontal;
    for (int i = 0; i < kSlideIterations && Vec3::SqrMagnitude(rest) > 1e-10f; ++i) {
      Vector3 before = pos;
      if (!sweep(pos, rest, hit)) break;
      flags |= CollisionFlagsSides;
      Vector3 n = hit.normal;
      if (SlopeOf(n) > slopeLimit || n.y < 0) {
        // Flattening the normal turns a steep slope or overhang into a vertical wall, so sliding
        // cannot carry the capsule up it.
        n.y = 0;
        n = Vec3::Normalized(n);
        if (n == Vec3::zero) break;
      }
      float done = Vec3::Magnitude(pos - before);
      float len = Vec3::Magnitude(rest);
      // Keeps the untravelled share: after 0.4 of 1.0, 0.6 remains. The next line removes the part
      // pointing into the surface.
      rest = rest * std::max(0.0f, 1.0f - done / len);
      rest -= n * Vec3::Dot(rest, n);
      // Stops once sliding no longer makes headway in the requested direction, so a corner cannot
      // turn the capsule back.
      if (Vec3::Dot(Vector3(rest.x, 0, rest.z), horizontal) <= 0 && rest.y <= 0) break;
    }
    // Down: the fall asked for plus the step back down.
    float downDist = std::max(-vertical, 0.0f) + step;
    bool landedSteep = false;
    if (downDist > 0 && sweep(pos, Vec3::down * downDist, hit)) {
      if (hit.normal.y > 0) flags |= CollisionFlagsBelow;
      // Uses the face below, since a capsule resting on a step's edge reports a tilted normal that
      // could look too steep.
      landedSteep = SlopeOf(surfaceNormal(hit, horizDir)) > slopeLimit;
    }
    if (step > 0 && landedSteep) continue;  // no stepping onto what is too steep: retry flat
    break;
  }

  t->set_position(pos);
  place(pos);
  // Refreshes the broadphase box at once, so queries later in the frame find the capsule at its
  // new place.
  world.updateSingleAabb(self);
  cb->syncedPosition = t->position();
  cb->syncedRotation = t->rotation();
  collisionFlags_ = flags;
  // Measured from the real displacement, so a blocked move reads slower than requested and a push
  // out of an overlap is included.
  velocity_ = Time::deltaTime > 0 ? (pos - start) / Time::deltaTime : Vec3::zero;
  return flags;
}

bool CharacterController::SimpleMove(Vector3 speed) {
  // speed.y is ignored; the vertical motion comes from Physics::gravity.
  Move(Vector3(speed.x, 0, speed.z) * Time::deltaTime + Physics::gravity * Time::deltaTime);
  return isGrounded();
}

}  // namespace engine
