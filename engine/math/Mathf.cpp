/*
 * Implements the longer scalar, vector, quaternion and bounds helpers declared in Math.h. Most are
 * built from a few basics: Repeat carries the angle functions, Clamp01 limits the interpolations,
 * and Normalized turns tiny vectors into zero so that callers can test for them. Degenerate input
 * such as zero-length vectors mostly yields a neutral result, zero or identity, rather than a
 * division by zero. Angles are converted to radians just around the trigonometric calls. The
 * define must come before the gtx include, which glm refuses without it.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include "engine/math/Math.h"

#include <glm/gtx/quaternion.hpp>

namespace engine {

Color Color::Lerp(const Color& a, const Color& b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void Bounds::Encapsulate(Vector3 p) {
  // Both corners are computed before center changes, because min() and max() derive from center
  // and extents.
  Vector3 lo = glm::min(min(), p), hi = glm::max(max(), p);
  center = (lo + hi) * 0.5f;
  extents = (hi - lo) * 0.5f;
}

void Bounds::Encapsulate(const Bounds& b) {
  // Two opposite corners are enough, since both boxes are axis-aligned.
  Encapsulate(b.min());
  Encapsulate(b.max());
}

bool Bounds::Contains(Vector3 p) const {
  Vector3 d = glm::abs(p - center);
  return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& b) const {
  // Boxes overlap when the centre distance is within the summed half sizes on every axis. Touching
  // counts: extents 1 and 2 with centres 3 apart intersect.
  Vector3 d = glm::abs(b.center - center), e = extents + b.extents;
  return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

Vector3 Bounds::ClosestPoint(Vector3 p) const { return glm::clamp(p, min(), max()); }

namespace Mathf {

float InverseLerp(float a, float b, float v) {
  // An empty range would divide by zero. A reversed one works: from 10 to 0, the value 2.5 gives
  // -7.5 / -10 = 0.75.
  if (a == b) return 0.0f;
  return Clamp01((v - a) / (b - a));
}

float Repeat(float t, float length) {
  if (length == 0.0f) return 0.0f;
  // floor makes negative input wrap upwards: Repeat(-10, 360) is -10 + 360 = 350. The clamp
  // catches rounding that lands just outside the range.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  // One cycle is there and back, hence twice the length: for length 2, t = 3 stays 3 and gives 2 -
  // |3 - 2| = 1.
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float DeltaAngle(float current, float target) {
  // Yields the shortest signed turn, above -180 and up to 180: from 350 to 10 the difference -340
  // wraps to 20, and from 10 to 350 it wraps to 340, then -20.
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
  float d = DeltaAngle(current, target);
  if (-maxDelta < d && d < maxDelta) return target;
  // Aims at current + d rather than target so the move takes the short way round: from 350 to 10
  // by 5 it heads for 370 and returns 355. Results are not wrapped back into 0..360.
  return MoveTowards(current, current + d, maxDelta);
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // A rational approximation of e^-x, the decay of a critically damped spring over this step.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float original = target;
  // Limiting the gap limits the speed: with maxSpeed 10 and smoothTime 0.5, the spring sees a gap
  // of at most 5.
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // True when the result has passed the real target; it then snaps there and the velocity becomes
  // zero, so the value does not oscillate.
  if ((original - current > 0.0f) == (out > original)) {
    out = original;
    velocity = deltaTime > 0 ? (out - original) / deltaTime : 0.0f;
  }
  return out;
}

}  // namespace Mathf

namespace Vec3 {

Vector3 Normalized(Vector3 v) {
  float m = glm::length(v);
  return m > 1e-5f ? v / m : Vector3(0);
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
  Vector3 d = target - current;
  float m = glm::length(d);
  // The zero test matters when maxDistance is negative, where the first test would let a zero
  // length through to the division.
  if (m <= maxDistance || m == 0.0f) return target;
  return current + d / m * maxDistance;
}

Vector3 ClampMagnitude(Vector3 v, float maxLength) {
  float m2 = glm::dot(v, v);
  if (m2 > maxLength * maxLength) return v / std::sqrt(m2) * maxLength;
  return v;
}

Vector3 Project(Vector3 v, Vector3 n) {
  float d = glm::dot(n, n);
  if (d < Mathf::Epsilon) return Vector3(0);
  // Dividing by the squared length of n means it need not be unit length.
  return n * glm::dot(v, n) / d;
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 n) { return v - Project(v, n); }

// Unlike Project, this needs a unit normal, or the result is scaled wrongly.
Vector3 Reflect(Vector3 dir, Vector3 n) { return dir - 2.0f * glm::dot(dir, n) * n; }

float Angle(Vector3 from, Vector3 to) {
  float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine just past 1, where acos returns NaN.
  float c = Mathf::Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(c) * Mathf::Rad2Deg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  float a = Angle(from, to);
  // The cross product gives the sense of the turn about axis: from forward to right about up it
  // points up, so the angle is +90.
  float s = glm::dot(axis, glm::cross(from, to));
  return s < 0 ? -a : a;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
  // Each axis is damped separately, so maxSpeed applies per component and not to the vector's
  // length.
  return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, deltaTime),
          Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, deltaTime),
          Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, maxSpeed, deltaTime)};
}

Vector3 Slerp(Vector3 a, Vector3 b, float t) {
  t = Mathf::Clamp01(t);
  float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
  Vector3 na = a / la, nb = b / lb;
  float dot = Mathf::Clamp(glm::dot(na, nb), -1.0f, 1.0f);
  float theta = std::acos(dot) * t;
  // The part of nb perpendicular to na; with na it spans the plane of the turn. Direction and
  // length blend apart: (2,0,0) to (0,4,0) at 0.5 points 45 degrees between them with length 3.
  Vector3 rel = nb - na * dot;
  float rl = glm::length(rel);
  Vector3 dir = rl > 1e-6f ? na * std::cos(theta) + rel / rl * std::sin(theta) : na;
  return dir * (la + (lb - la) * t);
}

Vector3 Scale(Vector3 a, Vector3 b) { return a * b; }

}  // namespace Vec3

namespace Quat {

Quaternion AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = Vec3::Normalized(axis);
  if (n == Vector3(0)) return identity;
  return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

Quaternion Euler(float x, float y, float z) {
  // The axes are unit already: AngleAxis would normalise them to themselves.
  return glm::angleAxis(y * Mathf::Deg2Rad, Vec3::up) * glm::angleAxis(x * Mathf::Deg2Rad, Vec3::right) *
         glm::angleAxis(z * Mathf::Deg2Rad, Vec3::forward);
}

Vector3 ToEuler(const Quaternion& q) {
  // Inverse of Y * X * Z.
  Matrix4x4 m = glm::mat4_cast(q);
  // m[col][row]
  float sx = -m[2][1];
  // Rounding may leave the sine slightly beyond 1, which asin cannot take.
  sx = Mathf::Clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down, Y and Z turn about the same line, so only their combination is
    // known. It all goes into y, and z is set to 0.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  auto wrap = [](float r) { return Mathf::Repeat(r * Mathf::Rad2Deg, 360.0f); };
  return {wrap(x), wrap(y), wrap(z)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = Vec3::Normalized(forward);
  if (f == Vector3(0)) return identity;
  Vector3 r = glm::cross(up, f);
  // up is nearly parallel to f here, so the cross product has no usable direction. The substitute
  // is picked by f.y so that it cannot be parallel too.
  if (glm::dot(r, r) < 1e-10f) r = glm::cross(std::fabs(f.y) < 0.9f ? Vec3::up : Vec3::right, f);
  r = glm::normalize(r);
  Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = Vec3::Normalized(from), b = Vec3::Normalized(to);
  if (a == Vector3(0) || b == Vector3(0)) return identity;
  return glm::rotation(a, b);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  // q and -q are the same rotation; flipping the sign when the dot is negative blends along the
  // shorter arc.
  Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
  return glm::normalize(a * (1 - t) + bb * t);
}

float Angle(const Quaternion& a, const Quaternion& b) {
  float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
  // Differences below roughly 0.16 degrees read as 0, which makes RotateTowards finish exactly on
  // its target.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // Turns the step into a fraction of the whole: 30 of 90 degrees is t = 1/3.
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }

}  // namespace Quat
}  // namespace engine
