#pragma once
// Triangles with per-vertex positions, normals, uvs and colours. Built by the primitive
// recipes or at run time (skid marks, trails); the renderer uploads it again after MarkChanged.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Mesh {
 public:
  explicit Mesh(std::string name = "") : name(std::move(name)) {}

  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;     // empty: computed on upload from the faces
  std::vector<Vector2> uv;          // empty: all zero
  std::vector<Vector4> tangents;    // kept for game code; the shaders do not need them
  std::vector<Color> colors;        // empty: white
  std::vector<uint32_t> triangles;  // clockwise seen from the front (left-handed world)
  // Long-lived meshes whose vertices change every frame keep a dynamic buffer.
  bool dynamic = false;

  void Clear();
  // One normal per vertex from the faces around it.
  void RecalculateNormals();
  void RecalculateBounds();
  // Appends another mesh moved by `m` (building larger static meshes from parts).
  void Append(const Mesh& other, const Matrix4x4& m = Matrix4x4(1.0f), Color tint = Color::White());
  const Bounds& bounds() const { return bounds_; }
  void set_bounds(const Bounds& b) { bounds_ = b; }
  int vertexCount() const { return int(vertices.size()); }
  int triangleCount() const { return int(triangles.size() / 3); }

  // Call after editing so the renderer uploads the mesh again.
  void MarkChanged() { ++version_; }
  uint32_t version() const { return version_; }

  // Owned by the render back end.
  uint32_t gpuVao = 0, gpuVbo = 0, gpuIbo = 0, gpuVersion = 0;
  uint32_t gpuVertexCapacity = 0, gpuIndexCapacity = 0;
  uint32_t gpuContext = 0;  // which context the handles belong to
  ~Mesh();

 private:
  Bounds bounds_;
  uint32_t version_ = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
