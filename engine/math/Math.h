/*
 * Supplies the value types and maths helpers that the rest of the engine builds on. Vectors,
 * quaternions and matrices are plain glm types, so glm functions work on them directly, while
 * Color, Rect and Bounds are small structs of their own. One-line helpers are inline here and the
 * longer ones are defined in Mathf.cpp. The functions keep no state: the SmoothDamp pair hands its
 * velocity back through a reference that the caller must keep between calls.
 */
#pragma once
// World maths on glm, with the conventions of the game: left-handed, Y up, Z forward, X right;
// degrees at every API; Euler angles applied Z, then X, then Y.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

// Channels are floats with 1 as full intensity, and the arithmetic does not clamp, so sums and
// products can leave 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static Color Lerp(const Color& a, const Color& b, float t);
  // Divides by 255 without a range check: 255 gives 1, 51 gives 0.2, and 510 would give 2.
  static Color FromBytes(int r, int g, int b, int a = 255) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  // Alpha is scaled along with the colour channels, so halving a colour also halves its opacity.
  Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  bool operator==(const Color&) const = default;
  Vector4 ToVec4() const { return {r, g, b, a}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // The low edges are inside and the high edges outside, so two rects sharing an edge never both
  // contain a point on it. With x = 0 and width = 10, 0 is in and 10 is out.
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

// An axis-aligned box kept as centre and half size. A default Bounds is a point at the origin, so
// growing one with Encapsulate keeps the origin inside; start from the first point instead when
// that is unwanted.
struct Bounds {
  Vector3 center{0};
  Vector3 extents{0};
  Bounds() = default;
  // Takes the full size and stores half: a size of 2 gives extents of 1.
  Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void Encapsulate(Vector3 p);
  void Encapsulate(const Bounds& b);
  bool Contains(Vector3 p) const;
  bool Intersects(const Bounds& b) const;
  Vector3 ClosestPoint(Vector3 p) const;
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The gap between 1 and the next float, not the smallest positive float, so it is no useful
// tolerance for large values.
inline constexpr float Epsilon = std::numeric_limits<float>::epsilon();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// Tests lo first, so if lo exceeds hi a value below lo returns lo. A NaN fails both tests and
// passes through unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// t outside 0..1 extrapolates: from 0 to 10 at t = 1.5 this gives 15, where Lerp stops at 10.
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float InverseLerp(float a, float b, float v);
float Repeat(float t, float length);
float PingPong(float t, float length);
float MoveTowards(float current, float target, float maxDelta);
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                 float maxSpeed, float deltaTime);
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline bool Approximately(float a, float b) {
  // The tolerance grows with the larger magnitude, about 0.001 at 1000, and has a fixed floor so
  // that values near zero can still match.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
inline int RoundToInt(float v) { return int(std::lround(v)); }
// A bare cast would truncate towards zero; floor first takes -0.5 to -1 rather than 0.
inline int FloorToInt(float v) { return int(std::floor(v)); }
inline int CeilToInt(float v) { return int(std::ceil(v)); }
}  // namespace Mathf

namespace Vec3 {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};
inline float Magnitude(Vector3 v) { return glm::length(v); }
// Needs no square root, so it suits comparisons, provided the limit is squared too.
inline float SqrMagnitude(Vector3 v) { return glm::dot(v, v); }
inline float Distance(Vector3 a, Vector3 b) { return glm::length(a - b); }
inline float Dot(Vector3 a, Vector3 b) { return glm::dot(a, b); }
// Left-handed cross product: Cross(right, up) == forward... in numbers the same formula as glm.
inline Vector3 Cross(Vector3 a, Vector3 b) { return glm::cross(a, b); }
Vector3 Normalized(Vector3 v);  // zero for tiny vectors
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
Vector3 ClampMagnitude(Vector3 v, float maxLength);
Vector3 Project(Vector3 v, Vector3 onNormal);
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
Vector3 Reflect(Vector3 dir, Vector3 normal);
float Angle(Vector3 from, Vector3 to);  // degrees, 0..180
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime);
Vector3 Slerp(Vector3 a, Vector3 b, float t);
Vector3 Scale(Vector3 a, Vector3 b);
}  // namespace Vec3

namespace Quat {
inline const Quaternion identity{1, 0, 0, 0};  // glm order: w, x, y, z
// Degrees, applied Z, then X, then Y.
Quaternion Euler(float x, float y, float z);
// The components are angles about X, Y and Z in that order, whatever the order of application.
inline Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
Vector3 ToEuler(const Quaternion& q);  // degrees in 0..360
Quaternion AngleAxis(float degrees, Vector3 axis);
Quaternion LookRotation(Vector3 forward, Vector3 up = Vec3::up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion Inverse(const Quaternion& q);
// The quaternion must be unit length for the vector to keep its length.
inline Vector3 Rotate(const Quaternion& q, Vector3 v) { return q * v; }
}  // namespace Quat

}  // namespace engine
