/*
 * Builds two emplacement prefabs from meshes made in code and registers their builders by resource
 * path. Both start from the same base, hang a head on it and hang the guns or pods on the head, so
 * turning the head carries the weapons and muzzle points while the base stays still. Shapes are
 * gathered in a MeshBuilder, and Part then turns them into an object drawn with the city atlas
 * material.
 */
#include "content/vehicles/TurretModels.h"

#include <cmath>
#include <string>

#include "content/city/CityMaterials.h"
#include "content/city/CityMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"

namespace content {

using namespace engine;
using city::MeshBuilder;

namespace {

const Color kConcrete{0.52f, 0.51f, 0.48f}, kOlive{0.30f, 0.34f, 0.20f}, kOliveDark{0.22f, 0.25f, 0.15f};
const Color kGunMetal{0.16f, 0.17f, 0.18f}, kSteel{0.38f, 0.39f, 0.41f}, kHazard{0.85f, 0.66f, 0.1f};
const Color kTip{0.8f, 0.12f, 0.08f}, kLens{0.2f, 0.55f, 0.75f};

// Points a shape at the white area of the atlas, so the colour passed with the shape is what
// shows.
city::FaceUV W() { return city::AtlasWhite(); }

// A tube lying along +z from z0 to z1.
void TubeZ(MeshBuilder& m, Vector3 at, float radius, float z0, float z1, Color color) {
  // Ten flat sides of 36 degrees each, the first running from 0 to 36. Raising the count makes the
  // tube rounder at the cost of one quad and one triangle per side.
  constexpr int sides = 10;
  for (int i = 0; i < sides; ++i) {
    const float a0 = 6.2831853f * float(i) / sides, a1 = 6.2831853f * float(i + 1) / sides;
    const Vector3 p0 = at + Vector3(std::cos(a0) * radius, std::sin(a0) * radius, 0.0f);
    const Vector3 p1 = at + Vector3(std::cos(a1) * radius, std::sin(a1) * radius, 0.0f);
    m.Quad(p1 + Vector3(0, 0, z0), p0 + Vector3(0, 0, z0), p0 + Vector3(0, 0, z1), p1 + Vector3(0, 0, z1), color, W());
    // Only the z1 end is closed, with dark gun metal whatever the tube's colour. The z0 end stays
    // open, so the barrels start at 0.3, inside a receiver that reaches 0.4.
    m.Tri(at + Vector3(0, 0, z1), p1 + Vector3(0, 0, z1), p0 + Vector3(0, 0, z1), kGunMetal * 0.5f);
  }
}

// The position is local to the parent. A null mesh gives an object without a renderer, which
// serves as a plain mounting point.
GameObject* Part(const std::string& name, GameObject* parent, Vector3 at, MeshBuilder* mesh) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetParent(parent->transform(), false);
  go->transform()->set_localPosition(at);
  if (mesh) go->AddComponent<MeshRenderer>(mesh->Finish(), city::Materials().atlas);
  return go;
}

// Each call adds one more collider, so an object can be covered by several boxes.
void AddBox(GameObject* go, Vector3 centre, Vector3 size) {
  auto* box = go->AddComponent<BoxCollider>();
  box->set_center(centre);
  box->set_size(size);
}

// A concrete pad with hazard stripes and a steel post; the head turns on top of it.
GameObject* Base(GameObject* root, const std::string& name) {
  MeshBuilder m(name.c_str());
  // The pieces are stacked by hand: 0.45, then 0.51, 0.63 and 1.25 at the top of the post. The
  // collar starts at 1.22, slightly sunk into the post, and ends at 1.32, the height at which both
  // heads are mounted. Changing one height means moving everything above it.
  m.Cylinder({0, 0, 0}, 1.5f, 1.3f, 0.45f, 8, kConcrete);
  m.Cylinder({0, 0.45f, 0}, 1.32f, 1.32f, 0.06f, 8, kHazard);
  m.Cylinder({0, 0.51f, 0}, 1.25f, 1.1f, 0.12f, 8, kConcrete * 0.9f);
  m.Cylinder({0, 0.63f, 0}, 0.42f, 0.34f, 0.62f, 10, kSteel);
  m.Cylinder({0, 1.22f, 0}, 0.6f, 0.6f, 0.1f, 12, kGunMetal);
  GameObject* body = Part(name, root, Vec3::zero, &m);
  AddBox(body, {0, 0.32f, 0}, {2.6f, 0.64f, 2.6f});
  // Spans 0.625 to 1.275 and so overlaps the lower box, which ends at 0.64, leaving no gap between
  // them.
  AddBox(body, {0, 0.95f, 0}, {0.8f, 0.65f, 0.8f});
  return body;
}

void BuildGunTurret(GameObject* root) {
  GameObject* body = Base(root, "Turret");
  MeshBuilder h("TurretTurret");
  h.Box({0, 0.35f, -0.1f}, {1.2f, 0.7f, 1.3f}, kOlive, W());
  h.Box({0, 0.74f, -0.2f}, {0.9f, 0.1f, 0.9f}, kOliveDark, W());
  // The gun shield, leaning back, and the sight on top.
  h.Quad({-0.85f, 0.0f, 0.62f}, {0.85f, 0.0f, 0.62f}, {0.75f, 0.95f, 0.5f}, {-0.75f, 0.95f, 0.5f}, kOliveDark, W());
  // The same shield seen from behind: the corners run the other way round and lie 2 cm further
  // back, so the plate shows from both sides.
  h.Quad({0.85f, 0.0f, 0.6f}, {-0.85f, 0.0f, 0.6f}, {-0.75f, 0.95f, 0.48f}, {0.75f, 0.95f, 0.48f}, kOliveDark, W());
  h.Box({0.32f, 0.9f, 0.1f}, {0.18f, 0.2f, 0.4f}, kGunMetal, W());
  h.Box({0.32f, 0.92f, 0.31f}, {0.12f, 0.1f, 0.02f}, kLens, W());
  GameObject* head = Part("TurretTurret", body, {0, 1.32f, 0}, &h);
  AddBox(head, {0, 0.4f, 0}, {1.6f, 0.9f, 1.5f});

  MeshBuilder g("TurretGuns");
  for (float x : {-0.36f, 0.36f}) {
    g.Box({x, 0, 0.1f}, {0.22f, 0.24f, 0.6f}, kGunMetal, W());   // receiver
    TubeZ(g, {x, 0, 0}, 0.06f, 0.3f, 1.75f, kGunMetal);          // barrel
    TubeZ(g, {x, 0, 0}, 0.09f, 1.6f, 1.85f, kSteel);             // muzzle brake
    g.Box({x, -0.18f, 0.05f}, {0.12f, 0.14f, 0.3f}, kOliveDark, W());  // ammo box
  }
  GameObject* guns = Part("TurretGuns", head, {0, 0.42f, 0.45f}, &g);
  // Just ahead of the muzzle brake, which ends at 1.85. With the head unturned this is 1.74 above
  // the root, from 1.32 + 0.42.
  Part("TurretMuzzleFlash1", guns, {-0.36f, 0, 1.9f}, nullptr);
  Part("TurretMuzzleFlash2", guns, {0.36f, 0, 1.9f}, nullptr);
  // Hangs on the root rather than the head, so it does not turn with the guns.
  Part("Spawners", root, {0, 0.5f, 0}, nullptr);
}

void BuildMissileTurret(GameObject* root) {
  GameObject* body = Base(root, "MissileTurret");
  MeshBuilder h("MissileTurretTurret");
  h.Box({0, 0.4f, 0}, {0.8f, 0.8f, 1.1f}, kOlive, W());
  h.Box({0, 0.86f, -0.1f}, {0.4f, 0.14f, 0.5f}, kGunMetal, W());  // radar housing
  h.Cylinder({0, 0.93f, -0.1f}, 0.05f, 0.05f, 0.35f, 6, kSteel);
  h.Box({0, 1.3f, -0.1f}, {0.7f, 0.3f, 0.04f}, kSteel, W());       // radar dish
  GameObject* head = Part("MissileTurretTurret", body, {0, 1.32f, 0}, &h);
  // One box covers the head and the width of the pods: they reach 0.78 + 0.31 = 1.09 to each side,
  // the box 1.15.
  AddBox(head, {0, 0.45f, 0}, {2.3f, 1.0f, 1.4f});

  MeshBuilder p("MissileTurretPods");
  for (float x : {-0.78f, 0.78f}) {
    p.Box({x, 0, 0}, {0.62f, 0.62f, 1.3f}, kOliveDark, W());
    p.Box({x * 0.7f, 0, 0}, {0.2f, 0.18f, 0.3f}, kGunMetal, W());  // pod arm
    for (float dx : {-0.14f, 0.14f})
      for (float dy : {-0.14f, 0.14f}) {
        // The pod's front face is at 0.65 and this plate spans 0.645 to 0.665, so it stands proud
        // of the face instead of flickering against it.
        p.Box({x + dx, dy, 0.655f}, {0.2f, 0.2f, 0.02f}, kGunMetal * 0.4f, W());  // tube mouth
        p.Box({x + dx, dy, 0.6f}, {0.1f, 0.1f, 0.1f}, kTip, W());                   // warhead inside
      }
  }
  GameObject* pods = Part("MissileTurretPods", head, {0, 0.45f, 0.1f}, &p);
  Part("MissileTurretMuzzleFlash1", pods, {-0.78f, 0, 0.9f}, nullptr);
  Part("MissileTurretMuzzleFlash2", pods, {0.78f, 0, 0.9f}, nullptr);
  Part("Spawners", root, {0, 0.5f, 0}, nullptr);
}

}  // namespace

void RegisterTurretModels() {
  Resources::RegisterTemplate("Prefabs/Vehicles/Turret_Prefab", BuildGunTurret);
  Resources::RegisterTemplate("Prefabs/Vehicles/MissileTurret_Prefab", BuildMissileTurret);
}

}  // namespace content
