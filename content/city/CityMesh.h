#pragma once
// Builds flat-shaded, vertex-coloured meshes from boxes, prisms and cylinders, so a whole prop
// or building is one mesh with one shared material.
#include <cstdint>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace content::city {

// Texture coordinates of one face: bottom-left and top-right corners.
struct FaceUV {
  engine::Vector2 min{0.0f, 0.0f};
  engine::Vector2 max{1.0f, 1.0f};
};

class MeshBuilder {
 public:
  MeshBuilder() : mesh_(std::make_shared<engine::Mesh>()) {}
  explicit MeshBuilder(const char* name) : mesh_(std::make_shared<engine::Mesh>(name)) {}

  // One quad, corners counter-clockwise seen from the front: a (bottom-left), b, c, d.
  void Quad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
            engine::Color color, FaceUV uv = {});
  // One triangle, clockwise seen from the front.
  void Tri(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Color color,
           engine::Vector2 uv = {0.0f, 0.0f});
  // An axis-aligned box; every face uses `uv` (a solid-colour spot for untextured parts).
  void Box(engine::Vector3 center, engine::Vector3 size, engine::Color color, FaceUV uv = {});
  // A box turned about the vertical axis by `yaw` degrees.
  void Box(engine::Vector3 center, engine::Vector3 size, float yaw, engine::Color color, FaceUV uv = {});
  // Upright cylinder (or cone when topRadius is 0) standing on `base`.
  void Cylinder(engine::Vector3 base, float radius, float topRadius, float height, int sides,
                engine::Color color, FaceUV uv = {});
  // Appends another mesh at an offset (used to merge shared parts).
  void Append(const engine::Mesh& other, engine::Vector3 offset, engine::Color tint = engine::Color::White());

  int vertexCount() const { return mesh_->vertexCount(); }
  // Finishes bounds and hands the mesh over.
  engine::MeshPtr Finish();

 private:
  engine::MeshPtr mesh_;
};

// A small deterministic generator, so the city is the same every run.
class CityRandom {
 public:
  explicit CityRandom(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  float Value() { return float(Next() & 0xffffff) / float(0xffffff); }
  float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }
  int Range(int lo, int hiExclusive) { return lo + int(Next() % uint32_t(hiExclusive - lo)); }
  bool Chance(float p) { return Value() < p; }

 private:
  uint32_t state_;
};

}  // namespace content::city
