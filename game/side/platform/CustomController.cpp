/*
 * Keeps a capsule character out of the world and on the ground without a rigid body solving it.
 * CollideWithWorld is the main path: it pushes the collision spheres out of colliders, probes the
 * ground, undoes climbs that are too steep, clamps, and notes a moving platform. RideGround later
 * replays that platform's motion, so it belongs before the next step's own movement. The slope
 * test also needs initialPosition to hold the place where the step began.
 */
#include "game/side/platform/CustomController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/side/platform/LayersManager.h"
#include "game/side/platform/PlatformMover.h"

namespace gorsan {

using namespace engine;

namespace {
constexpr auto kNoTriggers = QueryTriggerInteraction::Ignore;
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

Vector3 CustomController::up() const { return transform()->up(); }

void CustomController::Awake() {
  if (!myCollider) myCollider = gameObject()->GetComponent<CapsuleCollider>();
  if (!myCollider) myCollider = gameObject()->GetComponentInChildren<CapsuleCollider>(true);
  // This has to precede ProbeGround, which uses the feet sphere and radius set here.
  SetCollisionParameters();
  _temporaryLayerIndex = Layers::NameToLayer(_temporaryLayer);
  if (_temporaryLayerIndex < 0) _temporaryLayerIndex = Layers::TempCast;
  ProbeGround();
}

void CustomController::SetCollisionParameters() {
  // Clearing first lets the method run again after the capsule changes. Without a collider the
  // list stays empty and PushBack finds nothing.
  collisionSpheres.clear();
  if (!myCollider) {
    Debug::LogWarning("Please attach a capsule collider to character");
    return;
  }
  const Vector3 scale = myCollider->transform()->lossyScale();
  radius = myCollider->radius() * scale.x;
  for (int i = 0; i < numberOfSpheres; ++i) {
    sphere = CollisionSphere{};
    if (i == 0) {
      sphere.offset = radius;
      sphere.isFeet = true;
      feet = sphere;
    } else if (i == numberOfSpheres - 1) {
      // Offsets run up from the transform's position at the soles. An unscaled capsule of height 2
      // and radius 0.5 has its feet sphere at 0.5 and its head sphere at 1.5.
      sphere.offset = myCollider->height() * scale.y - radius;
      sphere.isHead = true;
    } else {
      sphere.offset = collisionSpheres.back().offset;
    }
    collisionSpheres.push_back(sphere);
  }
}

Vector3 CustomController::SpherePosition(const CollisionSphere& s) const {
  return transform()->position() + up() * s.offset;
}

void CustomController::CollideWithWorld() {
  // One push can drive the capsule into a neighbouring collider, so passes repeat until one finds
  // no contact or the limit is reached.
  for (int i = 0; i < recursivePushBack; ++i)
    if (!PushBack()) break;
  ProbeGround();
  // SlopeLimit returns true only when it moved the character, which makes the earlier probe stale.
  if (slopeLimiting && SlopeLimit()) ProbeGround();
  if (_isClamping) ClampToGround();
  // This runs last so that the stored platform point is the final position of the step.
  RememberGround();
}

bool CustomController::PushBack() {
  bool contact = false;
  const int tempMask = Layers::Bit(_temporaryLayerIndex);
  for (int s = int(collisionSpheres.size()) - 1; s >= 0; --s) {
    const Vector3 center = SpherePosition(collisionSpheres[size_t(s)]);
    Physics::OverlapSphere(center, radius, overlappingColliders, LayersManager::colLayers, kNoTriggers);
    for (Collider* col : overlappingColliders) {
      if (col == myCollider) continue;
      const Vector3 contactPoint = col->ClosestPointOnSurface(center);
      if (contactPoint == Vec3::zero) continue;
      const Vector3 v = contactPoint - center;
      const float length = Vec3::Magnitude(v);
      // With the centre exactly on the surface there is no direction to divide out.
      if (length <= 0.0f) continue;
      const Vector3 dir = v / length;
      bool outside;
      {
        // One ray against this collider alone tells whether the centre is outside it.
        ScopedLayer only(col->gameObject(), _temporaryLayerIndex);
        RaycastHit hit;
        outside = Physics::Raycast(center, dir, hit, length + _tinyTolerance, tempMask, kNoTriggers);
      }
      Vector3 push;
      if (outside) {
        if (length >= radius) continue;
        // With radius 0.5 and the surface 0.3 away, the sphere backs off by 0.2.
        push = -dir * (radius - length);
      } else {
        // A centre 0.3 inside has to pass the surface and then clear it by a full radius, so it
        // moves 0.8 towards the contact point.
        push = dir * (radius + length);
      }
      transform()->set_position(transform()->position() + push);
      contact = true;
    }
  }
  return contact;
}

void CustomController::ResetGround() {
  // Old points and normals stay in the records, so isValid must be checked before they are used.
  _currentGround.isValid = _farGround.isValid = _nearGround.isValid = _flushGround.isValid = false;
  _currentGround.collider = nullptr;
}

CustomController::GroundHit CustomController::SimulateSphereCast(const RaycastHit& hit, float smallerRadius,
                                                                 Vector3 origin, float aRadius) const {
  GroundHit out;
  out.normal = hit.normal;
  out.collider = hit.collider;
  const Vector3 u = up();
  const float cosTheta = Vec3::Dot(Vec3::Normalized(hit.normal), u);
  // A wall-like normal would divide by (nearly) zero and send the capsule to infinity.
  if (cosTheta < 1e-3f) return out;
  // Works out where a sphere of aRadius would rest on the plane that the smaller one hit. c1 is
  // the small sphere's centre, s the plane point directly below it, and c the large sphere's
  // centre above s. On flat ground at height 0, with radii 0.3 and 0.5 and an origin at 0.6, c
  // lies at 0.5 and the distance is 0.1.
  const Vector3 c1 = hit.point + hit.normal * smallerRadius;
  const Vector3 s = c1 - u * (smallerRadius / cosTheta);
  const Vector3 c = s + u * (aRadius / cosTheta);
  float distance = Vec3::Distance(c, origin);
  // Tiny gaps count as contact, so rounding noise does not shift a standing character.
  if (distance < 0.0001f) distance = 0.0f;
  const Vector3 point = c - hit.normal * aRadius;
  if (!Finite(point) || !std::isfinite(distance)) return out;
  out.SetGround(point, hit.normal, distance, true);
  return out;
}

void CustomController::ProbeGround() {
  ResetGround();
  const Vector3 u = up();
  const Vector3 down = -u;
  const Vector3 position = transform()->position();
  const Vector3 o = SpherePosition(feet);
  RaycastHit hit;
  // The probe radius is scaled by the grounding factor; below 1, that keeps it from catching walls
  // the capsule merely touches. A miss leaves all four records invalid.
  if (!Physics::SphereCast(o, radius * _groundingMaxPercentFromCenter, down, hit, castDistance, LayersManager::walk,
                           kNoTriggers))
    return;
  _currentGround = SimulateSphereCast(hit, radius * _groundingMaxPercentFromCenter, o, radius);
  if (!_currentGround.isValid) return;

  const Vector3 flat = hit.point - u * Vec3::Dot(hit.point - position, u);
  // Contact straight below the centre has no inner and outer side to compare. The far record stays
  // invalid, which IsGrounded accepts as standing.
  if (Vec3::Distance(flat, position) < _tinyTolerance) return;

  const Vector3 toCenter = Vec3::ProjectOnPlane(Vec3::Normalized(position - hit.point) * _tinyTolerance, u);
  const Vector3 axis = Vec3::Cross(toCenter, u);
  // Two more rays look on either side of the contact, to tell an edge from a continuous surface.
  // The far start is tilted 80 degrees upwards: for a full-length toCenter it lies about 1.4
  // tolerances outwards and 7.9 up, above the surface it is to test.
  const Vector3 awayFromCenter = Vec3::SqrMagnitude(axis) > 0.0f ? Quat::AngleAxis(-80.0f, axis) * (-toCenter)
                                                                 : -toCenter;
  const Vector3 nearPoint = hit.point + toCenter * 8.0f + u * _tinyTolerance;
  const Vector3 farPoint = hit.point + awayFromCenter * 8.0f;
  RaycastHit nearHit, farHit;
  if (Physics::Raycast(nearPoint, down, nearHit, castDistance, LayersManager::walk, kNoTriggers))
    _nearGround.SetGround(nearHit.point, nearHit.normal, nearHit.distance, true);
  if (Physics::Raycast(farPoint, down, farHit, castDistance, LayersManager::walk, kNoTriggers))
    _farGround.SetGround(farHit.point, farHit.normal, farHit.distance, true);

  if (Vec3::Angle(hit.normal, down) > slopeLimit) {
    const Vector3 r = Vec3::Cross(hit.normal, down);
    // The double cross product is the down direction laid into the surface, so the ray below
    // follows the slope to whatever lies at its foot.
    const Vector3 v = Vec3::Cross(r, hit.normal);
    // On flat ground the normal is straight up and there is no direction down the slope.
    if (Vec3::SqrMagnitude(v) < 1e-10f) return;
    const Vector3 flushOrigin = hit.point + hit.normal * _tinyTolerance;
    RaycastHit flushHit;
    if (Physics::Raycast(flushOrigin, v, flushHit, castDistance, LayersManager::walk, kNoTriggers))
      _flushGround = SimulateSphereCast(flushHit, 0.0f, flushOrigin, radius);
  }
}

bool CustomController::IsGrounded(float distance) const {
  if (!_currentGround.isValid || _currentGround.distance > distance) return false;
  if (!_farGround.isValid) return true;
  const Vector3 u = up();
  // A steep surface on the far side only counts as ground if the ray along the slope found
  // walkable ground close by.
  if (Vec3::Angle(_farGround.normal, u) > slopeLimit)
    return _flushGround.isValid && Vec3::Angle(_flushGround.normal, u) < slopeLimit &&
           _flushGround.distance < distance;
  // Otherwise the contact must lie near enough to the centre, or the near ray must have met ground
  // within the distance, as when standing over a ledge.
  return OnSteadyGround(_farGround.normal, _currentGround.point) ||
         (_nearGround.isValid && distance >= _nearGround.distance);
}

bool CustomController::OnSteadyGround(Vector3 normal, Vector3 point) const {
  const Vector3 u = up();
  const float angle = Vec3::Angle(normal, u);
  // A sphere on a slope touches it off centre: radius 0.5 on 30 degrees touches 0.25 to the side.
  // The allowed offset therefore grows with the angle, from the minimum to the maximum fraction of
  // the radius.
  const float f = Mathf::Lerp(_groundingMinPercentFromcenter, _groundingMaxPercentFromCenter,
                              Mathf::Clamp01(angle / _groundingUpperBoundAngle));
  const Vector3 position = transform()->position();
  const Vector3 flat = point - u * Vec3::Dot(point - position, u);
  return Vec3::Distance(flat, position) < f * radius;
}

bool CustomController::SlopeLimit() {
  const Vector3 n = _currentGround.normal;
  const Vector3 u = up();
  if (!_currentGround.isValid || Vec3::Angle(n, u) <= slopeLimit) return false;
  const Vector3 position = transform()->position();
  // Only the part of the step that lies in the slope's plane decides whether it was a climb.
  const Vector3 m = Vec3::ProjectOnPlane(position - initialPosition, n);
  if (Vec3::SqrMagnitude(m) < 1e-12f) return false;
  const Vector3 r = Vec3::Cross(n, -u);
  const Vector3 v = Vec3::Cross(r, n);
  if (Vec3::Angle(m, v) <= 90.0f) return false;  // downhill
  const Vector3 dir = Vec3::Normalized(r);
  // r runs level across the slope, so only sideways movement survives. A step of 0.3 across and
  // 0.4 up the slope ends 0.3 across.
  const Vector3 p = initialPosition + dir * Vec3::Dot(position - initialPosition, dir);
  transform()->set_position(position + Vec3::ProjectOnPlane(p - position, n));
  return true;
}

void CustomController::ClampToGround() {
  if (!_currentGround.isValid || !std::isfinite(_currentGround.distance)) return;
  // The distance is the gap between the feet sphere and its resting place, so removing it along up
  // sets the character down.
  transform()->set_position(transform()->position() - up() * _currentGround.distance);
}

void CustomController::RideGround() {
  Transform* on = carrier_.get();
  if (!on) return;
  // Converting the stored local point back to world space applies both the platform's movement and
  // its turning to the position. It overwrites any movement made since RememberGround.
  transform()->set_position(on->TransformPoint(onCarrier_));
}

void CustomController::RememberGround() {
  // Forgetting the old platform first means that jumping off or stepping onto fixed ground ends
  // the ride.
  carrier_.reset();
  Collider* ground = _currentGround.isValid ? _currentGround.collider : nullptr;
  // A valid probe can still be far below, so a character more than 0.5 above a platform is not
  // carried.
  if (!ground || !IsGrounded(0.5f)) return;
  PlatformMover* mover = ground->gameObject()->GetComponentInParent<PlatformMover>();
  if (!mover) return;
  carrier_ = mover->transform();
  onCarrier_ = mover->transform()->InverseTransformPoint(transform()->position());
}

}  // namespace gorsan
