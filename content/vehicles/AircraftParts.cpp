/*
 * Supplies the geometry and object helpers for aircraft models. Hull, TubeZ and Plate append
 * coloured faces to a mesh builder owned by the caller; Part then finishes that builder into a
 * rendered child object, so all faces must be added before it is called. AddBox gives an object
 * its collision shape separately from the mesh.
 */
#include "content/vehicles/AircraftParts.h"

#include <cmath>

#include "content/city/CityMaterials.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace content::aircraft {

using namespace engine;

namespace {
city::FaceUV W() { return city::AtlasWhite(); }
}  // namespace

// Corners a belong to the back section and b to the front, numbered alike, so each side joins
// equal numbers. Corner order decides which way a face looks; keep it when editing. The x offset
// shifts both sections sideways.
void Hull(city::MeshBuilder& m, Section s0, Section s1, Color sides, Color top, Color bottom, float x) {
  const Vector3 a0{x - s0.halfWidth, s0.bottom, s0.z}, a1{x + s0.halfWidth, s0.bottom, s0.z};
  const Vector3 a2{x + s0.halfWidth, s0.top, s0.z}, a3{x - s0.halfWidth, s0.top, s0.z};
  const Vector3 b0{x - s1.halfWidth, s1.bottom, s1.z}, b1{x + s1.halfWidth, s1.bottom, s1.z};
  const Vector3 b2{x + s1.halfWidth, s1.top, s1.z}, b3{x - s1.halfWidth, s1.top, s1.z};
  m.Quad(b0, b1, b2, b3, sides, W());   // front
  m.Quad(a1, a0, a3, a2, sides, W());   // back
  m.Quad(b1, a1, a2, b2, sides, W());   // +x
  m.Quad(a0, b0, b3, a3, sides, W());   // -x
  m.Quad(a3, b3, b2, a2, top, W());     // top
  m.Quad(a0, a1, b1, b0, bottom, W());  // bottom
}

void TubeZ(city::MeshBuilder& m, Vector3 at, float radius, float z0, float z1, Color color) {
  constexpr int sides = 10;
  for (int i = 0; i < sides; ++i) {
    const float t0 = 6.2831853f * float(i) / sides, t1 = 6.2831853f * float(i + 1) / sides;
    // Neighbouring steps share the same rim points, 36 degrees apart, so the wall closes without
    // gaps. z0 and z1 are added to at.z.
    const Vector3 p0 = at + Vector3(std::cos(t0) * radius, std::sin(t0) * radius, 0.0f);
    const Vector3 p1 = at + Vector3(std::cos(t1) * radius, std::sin(t1) * radius, 0.0f);
    m.Quad(p1 + Vector3(0, 0, z0), p0 + Vector3(0, 0, z0), p0 + Vector3(0, 0, z1), p1 + Vector3(0, 0, z1), color, W());
    m.Tri(at + Vector3(0, 0, z1), p1 + Vector3(0, 0, z1), p0 + Vector3(0, 0, z1), color * 0.6f);
  }
}

void Plate(city::MeshBuilder& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
  m.Quad(a, b, c, d, color, W());
  // The reversed corner order makes this copy face the other way, slightly darker.
  m.Quad(d, c, b, a, color * 0.8f, W());
}

GameObject* Part(const std::string& name, GameObject* parent, Vector3 at, city::MeshBuilder* mesh) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetParent(parent->transform(), false);
  go->transform()->set_localPosition(at);
  // Without a mesh the part is a bare node with no renderer, useful as a pivot or mount.
  if (mesh) go->AddComponent<MeshRenderer>(mesh->Finish(), city::Materials().atlas);
  return go;
}

void AddBox(GameObject* go, Vector3 centre, Vector3 size) {
  auto* box = go->AddComponent<BoxCollider>();
  box->set_center(centre);
  box->set_size(size);
}

}  // namespace content::aircraft
