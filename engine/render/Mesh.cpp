/*
 * Edits mesh data on the CPU and raises the version counter so the back end uploads it again.
 * RecalculateBounds leaves the counter alone, and code that writes the vectors directly must call
 * MarkChanged itself.
 */
#include "engine/render/Mesh.h"

#include "engine/render/GpuRelease.h"

namespace engine {

Mesh::~Mesh() {
  if ((gpuVao || gpuVbo || gpuIbo) && gpuContext == GpuRelease::context)
    GpuRelease::Mesh(gpuVao, gpuVbo, gpuIbo);
}

void Mesh::Clear() {
  vertices.clear();
  normals.clear();
  uv.clear();
  tangents.clear();
  colors.clear();
  triangles.clear();
  bounds_ = Bounds();
  MarkChanged();
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3(0));
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    // Clockwise front faces in a left-handed world: this cross product points outwards.
    Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    // The cross product is not normalised yet: its length is twice the triangle's area, so large
    // faces weigh more in a shared vertex's normal.
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (auto& n : normals) n = Vec3::Normalized(n);
  MarkChanged();
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds_ = Bounds();
    return;
  }
  Vector3 lo = vertices[0], hi = vertices[0];
  for (const auto& v : vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  bounds_ = Bounds((lo + hi) * 0.5f, hi - lo);
}

void Mesh::Append(const Mesh& o, const Matrix4x4& m, Color tint) {
  uint32_t base = uint32_t(vertices.size());
  // The inverse transpose keeps normals perpendicular to their faces when the matrix scales
  // unevenly.
  glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
  bool hadColors = !colors.empty() || !o.colors.empty() || !(tint == Color::White());
  // Once either mesh has colours or the tint is not white, older vertices are filled with white so
  // that colours stay one per vertex.
  if (hadColors && colors.size() < vertices.size()) colors.resize(vertices.size(), Color::White());
  if (!o.uv.empty() || !uv.empty()) uv.resize(vertices.size(), Vector2(0));
  bool withNormals = !o.normals.empty();
  if (withNormals) normals.resize(vertices.size(), Vector3(0, 1, 0));
  for (size_t i = 0; i < o.vertices.size(); ++i) {
    vertices.push_back(Vector3(m * Vector4(o.vertices[i], 1.0f)));
    if (withNormals) normals.push_back(Vec3::Normalized(nm * o.normals[i]));
    if (!uv.empty() || !o.uv.empty()) uv.push_back(i < o.uv.size() ? o.uv[i] : Vector2(0));
    if (hadColors) colors.push_back((i < o.colors.size() ? o.colors[i] : Color::White()) * tint);
  }
  // Indices shift past the vertices already here: with 4 present, index 2 becomes 6.
  for (uint32_t t : o.triangles) triangles.push_back(base + t);
  RecalculateBounds();
  MarkChanged();
}

}  // namespace engine
