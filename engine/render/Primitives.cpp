/*
 * Builds the meshes of the basic shapes in code and creates objects that draw them. Each face goes
 * through Tri, which adds three vertices of its own and turns the triangle towards a given outward
 * direction, so the recipes may list corners in either winding. Finish then computes the bounds,
 * which Tri does not update. Shared builds each shape once at its default size, and
 * CreatePrimitive gives that mesh to a new object.
 */
#include "engine/render/Primitives.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// Appends one flat triangle; the winding is fixed up so it faces `outward`.
void Tri(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector2 ua, Vector2 ub, Vector2 uc,
         Vector3 outward) {
  Vector3 n = glm::cross(b - a, c - a);
  // A negative dot means the corners wind the wrong way. For (0,0,0), (1,0,0), (0,0,1) the cross
  // product is (0,-1,0), so with outward up the last two corners swap, together with their uvs.
  if (glm::dot(n, outward) < 0.0f) {
    std::swap(b, c);
    std::swap(ub, uc);
    n = -n;
  }
  n = Vec3::Normalized(n);
  // A triangle without area has no direction of its own, so it takes the outward one.
  if (n == Vec3::zero) n = Vec3::Normalized(outward);
  // Vertices are not shared between triangles; that keeps each face's normal flat and lets
  // neighbours have different uvs.
  uint32_t base = uint32_t(m.vertices.size());
  m.vertices.insert(m.vertices.end(), {a, b, c});
  m.normals.insert(m.normals.end(), {n, n, n});
  m.uv.insert(m.uv.end(), {ua, ub, uc});
  m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2});
}

// A quad a-b-c-d around its edge, uv (0,0) (1,0) (1,1) (0,1) scaled by `uvs`.
void QuadFace(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward,
              Vector2 uvs = {1, 1}) {
  // Both triangles share the diagonal a-c, so the corners must go round the edge, not across it.
  Tri(m, a, b, c, {0, 0}, {uvs.x, 0}, {uvs.x, uvs.y}, outward);
  Tri(m, a, c, d, {0, 0}, {uvs.x, uvs.y}, {0, uvs.y}, outward);
}

MeshPtr Finish(MeshPtr m) {
  m->RecalculateBounds();
  return m;
}

// A lat-long sphere whose upper half is lifted and lower half lowered by `stretch`.
MeshPtr RoundMesh(const char* name, float radius, float stretch, int segments, int rings) {
  auto m = std::make_shared<Mesh>(name);
  // Fewer than 3 segments or 2 rings would enclose no volume.
  segments = std::max(3, segments);
  rings = std::max(2, rings);
  if (stretch > 0.0f && rings % 2) ++rings;  // an equator row to stretch at
  auto point = [&](int ring, int seg) {
    float v = float(ring) / float(rings);
    // Theta runs from the top pole at ring 0 to the bottom pole at the last ring, while phi goes
    // once round the Y axis.
    float theta = v * Mathf::PI, phi = float(seg) / float(segments) * 2.0f * Mathf::PI;
    Vector3 p{std::sin(theta) * std::cos(phi) * radius, std::cos(theta) * radius,
              std::sin(theta) * std::sin(phi) * radius};
    if (stretch > 0.0f) p.y += (ring * 2 <= rings) ? stretch : -stretch;
    return p;
  };
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      Vector3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
      // For a sphere around the origin the middle of a quad is itself an outward direction.
      Vector3 centre = (a + b + c + d) * 0.25f;
      Vector3 out = centre;
      out.y = stretch > 0.0f ? (centre.y > 0 ? centre.y - stretch : centre.y + stretch) : centre.y;
      if (stretch > 0.0f && r * 2 + 1 == rings) out.y = 0.0f;
      // The last segment ends at u = 1 instead of wrapping to 0, so the texture does not run
      // backwards across the seam.
      Vector2 uv0{float(s) / segments, float(r) / rings}, uv1{float(s + 1) / segments, float(r + 1) / rings};
      // At a pole two corners of the quad meet, so the first and last rows get one triangle per
      // segment. A sphere of 16 segments and 8 rings has 16 * 14 = 224 triangles.
      if (r > 0) Tri(*m, a, b, c, uv0, {uv1.x, uv0.y}, uv1, out);
      if (r < rings - 1) Tri(*m, a, c, d, uv0, uv1, {uv0.x, uv1.y}, out);
    }
  }
  // The stretched band between the hemispheres.
  if (stretch > 0.0f) {
    for (int s = 0; s < segments; ++s) {
      float p0 = float(s) / segments * 2.0f * Mathf::PI, p1 = float(s + 1) / segments * 2.0f * Mathf::PI;
      Vector3 a{std::cos(p0) * radius, stretch, std::sin(p0) * radius};
      Vector3 b{std::cos(p1) * radius, stretch, std::sin(p1) * radius};
      Vector3 out{std::cos((p0 + p1) * 0.5f), 0, std::sin((p0 + p1) * 0.5f)};
      QuadFace(*m, a, b, b - Vector3(0, 2 * stretch, 0), a - Vector3(0, 2 * stretch, 0), out);
    }
  }
  return Finish(m);
}

}  // namespace

namespace Primitives {

MeshPtr Box(Vector3 size, Vector3 c) {
  auto m = std::make_shared<Mesh>("Cube");
  Vector3 h = size * 0.5f;
  // Turns signs into corners: with size (2,4,6) around the origin, P(1,-1,1) is (1,-2,3).
  auto P = [&](float x, float y, float z) { return c + Vector3(x * h.x, y * h.y, z * h.z); };
  QuadFace(*m, P(-1, -1, 1), P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1), Vec3::forward);
  QuadFace(*m, P(1, -1, -1), P(-1, -1, -1), P(-1, 1, -1), P(1, 1, -1), Vec3::back);
  QuadFace(*m, P(1, -1, 1), P(1, -1, -1), P(1, 1, -1), P(1, 1, 1), Vec3::right);
  QuadFace(*m, P(-1, -1, -1), P(-1, -1, 1), P(-1, 1, 1), P(-1, 1, -1), Vec3::left);
  QuadFace(*m, P(-1, 1, -1), P(-1, 1, 1), P(1, 1, 1), P(1, 1, -1), Vec3::up);
  QuadFace(*m, P(-1, -1, 1), P(-1, -1, -1), P(1, -1, -1), P(1, -1, 1), Vec3::down);
  return Finish(m);
}

MeshPtr Sphere(float radius, int segments, int rings) {
  return RoundMesh("Sphere", radius, 0.0f, segments, rings);
}

MeshPtr Capsule(float radius, float height, int segments) {
  // The height includes the round ends: radius 0.5 and height 2 give a stretch of 0.5, putting the
  // poles at y = 1 and -1. A height below the diameter gives a plain sphere.
  float stretch = std::max(0.0f, height * 0.5f - radius);
  auto m = RoundMesh("Capsule", radius, stretch, segments, 8);
  return m;
}

MeshPtr Cylinder(float radius, float height, int segments) {
  auto m = std::make_shared<Mesh>("Cylinder");
  segments = std::max(3, segments);
  float hy = height * 0.5f;
  for (int s = 0; s < segments; ++s) {
    float p0 = float(s) / segments * 2.0f * Mathf::PI, p1 = float(s + 1) / segments * 2.0f * Mathf::PI;
    Vector3 a{std::cos(p0) * radius, 0, std::sin(p0) * radius};
    Vector3 b{std::cos(p1) * radius, 0, std::sin(p1) * radius};
    Vector3 out{std::cos((p0 + p1) * 0.5f), 0, std::sin((p0 + p1) * 0.5f)};
    // Each side quad has uvs from 0 to 1, so a texture repeats once per segment.
    QuadFace(*m, a + Vector3(0, -hy, 0), b + Vector3(0, -hy, 0), b + Vector3(0, hy, 0),
             a + Vector3(0, hy, 0), out);
    // Maps -radius..radius to 0..1, so the caps show a disc cut from the middle of the texture.
    Vector2 ua = Vector2(a.x, a.z) / (2 * radius) + 0.5f, ub = Vector2(b.x, b.z) / (2 * radius) + 0.5f;
    Tri(*m, Vector3(0, hy, 0), a + Vector3(0, hy, 0), b + Vector3(0, hy, 0), {0.5f, 0.5f}, ua, ub, Vec3::up);
    Tri(*m, Vector3(0, -hy, 0), a - Vector3(0, hy, 0), b - Vector3(0, hy, 0), {0.5f, 0.5f}, ua, ub, Vec3::down);
  }
  return Finish(m);
}

MeshPtr Cone(float radius, float height, int segments) {
  auto m = std::make_shared<Mesh>("Cone");
  segments = std::max(3, segments);
  // The base lies at y = 0 and the tip at the full height, unlike the cylinder, which is centred
  // on the origin.
  Vector3 tip{0, height, 0};
  for (int s = 0; s < segments; ++s) {
    float p0 = float(s) / segments * 2.0f * Mathf::PI, p1 = float(s + 1) / segments * 2.0f * Mathf::PI;
    Vector3 a{std::cos(p0) * radius, 0, std::sin(p0) * radius};
    Vector3 b{std::cos(p1) * radius, 0, std::sin(p1) * radius};
    // Radius over height is the upward lean of the side's normal: with radius 1 and height 2 it is
    // 0.5, at right angles to the slope (-1, 2). The floor avoids dividing by zero for a flat
    // cone.
    Vector3 mid{std::cos((p0 + p1) * 0.5f), radius / std::max(height, 1e-3f), std::sin((p0 + p1) * 0.5f)};
    Tri(*m, a, b, tip, {0, 0}, {1, 0}, {0.5f, 1}, mid);
    Tri(*m, Vec3::zero, a, b, {0.5f, 0.5f}, {0, 0}, {1, 0}, Vec3::down);
  }
  return Finish(m);
}

MeshPtr Plane(float sizeX, float sizeZ, int cellsX, int cellsZ, float uvScale) {
  auto m = std::make_shared<Mesh>("Plane");
  cellsX = std::max(1, cellsX);
  cellsZ = std::max(1, cellsZ);
  float cx = sizeX / cellsX, cz = sizeZ / cellsZ;
  for (int z = 0; z < cellsZ; ++z)
    for (int x = 0; x < cellsX; ++x) {
      // The plane is centred on the origin: with size 10 and 10 cells, cell 3 starts at -5 + 3 =
      // -2.
      float x0 = -sizeX * 0.5f + x * cx, z0 = -sizeZ * 0.5f + z * cz;
      // The uvs run from 0 to uvScale over the whole plane, so the cell count does not change how
      // often a texture repeats.
      Vector2 u0 = Vector2(float(x) / cellsX, float(z) / cellsZ) * uvScale;
      Vector2 u1 = Vector2(float(x + 1) / cellsX, float(z + 1) / cellsZ) * uvScale;
      Tri(*m, {x0, 0, z0}, {x0 + cx, 0, z0}, {x0 + cx, 0, z0 + cz}, u0, {u1.x, u0.y}, u1, Vec3::up);
      Tri(*m, {x0, 0, z0}, {x0 + cx, 0, z0 + cz}, {x0, 0, z0 + cz}, u0, u1, {u0.x, u1.y}, Vec3::up);
    }
  return Finish(m);
}

MeshPtr Quad(float w, float h) {
  auto m = std::make_shared<Mesh>("Quad");
  float x = w * 0.5f, y = h * 0.5f;
  // Faces towards -Z, so it is seen from the front by a viewer looking along +Z.
  QuadFace(*m, {-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}, Vec3::back);
  return Finish(m);
}

MeshPtr Shared(PrimitiveType type) {
  static std::array<MeshPtr, 7> cache;
  // Every caller gets the same mesh, so an edit shows on all objects using it; build a separate
  // one to change it. The array needs one slot per enum value.
  MeshPtr& slot = cache[size_t(type)];
  if (!slot) {
    switch (type) {
      case PrimitiveType::Sphere: slot = Sphere(); break;
      case PrimitiveType::Capsule: slot = Capsule(); break;
      case PrimitiveType::Cylinder: slot = Cylinder(); break;
      case PrimitiveType::Cube: slot = Box(); break;
      case PrimitiveType::Plane: slot = Plane(); break;
      case PrimitiveType::Quad: slot = Quad(); break;
      case PrimitiveType::Cone: slot = Cone(); break;
    }
  }
  return slot;
}

}  // namespace Primitives

GameObject* CreatePrimitive(PrimitiveType type, const char* name) {
  // Indexed by the enum's value, so the names must keep the order of PrimitiveType.
  static const char* names[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad", "Cone"};
  GameObject* go = GameObject::Create(name ? name : names[int(type)]);
  // No material is passed, so the renderer keeps the one it starts with.
  go->AddComponent<MeshRenderer>(Primitives::Shared(type));
  return go;
}

}  // namespace engine
