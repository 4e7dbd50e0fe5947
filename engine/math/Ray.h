#pragma once
// A half-line in world space: what a camera turns a screen point into, and what rays are cast along.
#include "engine/math/Math.h"

namespace engine {

struct Ray {
  Vector3 origin{0};
  Vector3 direction{0, 0, 1};  // unit length
  Ray() = default;
  Ray(Vector3 o, Vector3 d) : origin(o), direction(Vec3::Normalized(d)) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
