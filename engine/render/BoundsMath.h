#pragma once
// Axis-aligned bounds through a matrix, and the frustum test used for culling.
#include "engine/math/Math.h"

namespace engine {

inline Bounds TransformBounds(const Bounds& b, const Matrix4x4& m) {
  Vector3 c = Vector3(m * Vector4(b.center, 1.0f));
  Vector3 e{0};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) e[i] += std::fabs(m[j][i]) * b.extents[j];
  Bounds r;
  r.center = c;
  r.extents = e;
  return r;
}

// Six planes (a, b, c, d) with inside where dot(n, p) + d >= 0, from a GL view-projection.
struct Frustum {
  Vector4 planes[6];
  explicit Frustum(const Matrix4x4& vp) {
    glm::mat4 t = glm::transpose(vp);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
  }
  bool Intersects(const Bounds& b) const {
    for (const auto& p : planes) {
      Vector3 n(p);
      float r = std::fabs(n.x) * b.extents.x + std::fabs(n.y) * b.extents.y +
                std::fabs(n.z) * b.extents.z;
      if (glm::dot(n, b.center) + p.w + r < 0.0f) return false;
    }
    return true;
  }
};

}  // namespace engine
