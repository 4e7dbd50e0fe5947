/*
 * Collects coloured, textured faces into one mesh, from single quads up to boxes and cylinders.
 * The solids are built from Quad and Tri, which add fresh vertices for each face, so edges stay
 * sharp and every face has its own UVs. Call Finish after the last shape, as it computes the
 * bounds.
 */
#include "content/city/CityMesh.h"

#include <cmath>

namespace content::city {
using namespace engine;

// Corners go bottom-left, bottom-right, top-right, top-left as seen from the front, which is also
// how the UV corners are assigned.
void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color, FaceUV uv) {
  Mesh& m = *mesh_;
  auto base = uint32_t(m.vertices.size());
  // Uses `d` rather than `c`, so a side that narrows to a point at the top, where `c` equals `d`,
  // still gets a proper normal.
  Vector3 n = Vec3::Normalized(glm::cross(b - a, d - a));
  // Left-handed world: the front is the side the corners turn clockwise on.
  n = -n;
  m.vertices.insert(m.vertices.end(), {a, b, c, d});
  m.normals.insert(m.normals.end(), {n, n, n, n});
  m.uv.insert(m.uv.end(), {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}});
  m.colors.insert(m.colors.end(), {color, color, color, color});
  // The indices run against the corner order to match the flipped normal; change both or neither.
  m.triangles.insert(m.triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

// Unlike Quad, the normal isn't flipped and the indices keep the given order, so corners are
// passed the other way round.
void MeshBuilder::Tri(Vector3 p0, Vector3 p1, Vector3 p2, Color color, Vector2 uv) {
  Mesh& m = *mesh_;
  auto base = uint32_t(m.vertices.size());
  Vector3 n = Vec3::Normalized(glm::cross(p1 - p0, p2 - p0));
  m.vertices.insert(m.vertices.end(), {p0, p1, p2});
  m.normals.insert(m.normals.end(), {n, n, n});
  m.uv.insert(m.uv.end(), {uv, uv, uv});
  m.colors.insert(m.colors.end(), {color, color, color});
  m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2});
}

void MeshBuilder::Box(Vector3 c, Vector3 s, Color color, FaceUV uv) { Box(c, s, 0.0f, color, uv); }

// Corners are given as signs, scaled by the half size and turned about the box's own centre, so
// yaw doesn't move the box.
void MeshBuilder::Box(Vector3 c, Vector3 s, float yaw, Color color, FaceUV uv) {
  Quaternion q = Quat::Euler({0.0f, yaw, 0.0f});
  Vector3 h = s * 0.5f;
  auto P = [&](float x, float y, float z) { return c + q * Vector3(x * h.x, y * h.y, z * h.z); };
  // Each face seen from outside: bottom-left, bottom-right, top-right, top-left.
  Quad(P(-1, -1, -1), P(1, -1, -1), P(1, 1, -1), P(-1, 1, -1), color, uv);  // -z
  Quad(P(1, -1, 1), P(-1, -1, 1), P(-1, 1, 1), P(1, 1, 1), color, uv);      // +z
  Quad(P(1, -1, -1), P(1, -1, 1), P(1, 1, 1), P(1, 1, -1), color, uv);      // +x
  Quad(P(-1, -1, 1), P(-1, -1, -1), P(-1, 1, -1), P(-1, 1, 1), color, uv);  // -x
  Quad(P(-1, 1, -1), P(1, 1, -1), P(1, 1, 1), P(-1, 1, 1), color, uv);      // top
  Quad(P(-1, -1, 1), P(1, -1, 1), P(1, -1, -1), P(-1, -1, -1), color, uv);  // bottom
}

// A `topR` of 0 makes a cone and skips the cap, which would have no area. The underside stays
// open, so the base should rest on something.
void MeshBuilder::Cylinder(Vector3 base, float r, float topR, float height, int sides, Color color, FaceUV uv) {
  Vector3 top = base + Vector3(0, height, 0);
  for (int i = 0; i < sides; ++i) {
    float a0 = float(i) / float(sides) * 6.2831853f, a1 = float(i + 1) / float(sides) * 6.2831853f;
    Vector3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
    // Seen from outside, going round with decreasing angle is left to right.
    Quad(base + d0 * r, base + d1 * r, top + d1 * topR, top + d0 * topR, color, uv);
    if (topR > 0.0f) Tri(top, top + d1 * topR, top + d0 * topR, color, uv.min);
  }
}

// Only moves the other mesh; it is neither turned nor scaled.
void MeshBuilder::Append(const Mesh& other, Vector3 offset, Color tint) {
  Matrix4x4 m = glm::translate(Matrix4x4(1.0f), offset);
  mesh_->Append(other, m, tint);
}

MeshPtr MeshBuilder::Finish() {
  mesh_->RecalculateBounds();
  return mesh_;
}

}  // namespace content::city
