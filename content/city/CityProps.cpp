/*
 * Models street furniture, cars and loose props from boxes and cylinders and sets them out around
 * the city blocks. FurnishStreets picks kinds and spots and calls AddProp, which creates the
 * object, takes the kind's mesh from PropMesh and gives it a box collider. PropMesh has Make build
 * the mesh on first use and keeps it for later calls. Meshes are modelled with the ground at y =
 * 0, and with lamp arms, signal lights and car headlights towards +Z; the placement maths relies
 * on both. The mesh cache and the name counter are static, so they outlive a single world.
 */
#include "content/city/CityProps.h"

#include <array>
#include <string>

#include "content/city/CityLayout.h"
#include "content/city/CityMaterials.h"
#include "content/city/CityMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/GameLayers.h"

namespace content::city {
using namespace engine;

namespace {
const Color kMetalDark{0.22f, 0.24f, 0.26f}, kWood{0.55f, 0.38f, 0.22f}, kLeaf{0.25f, 0.50f, 0.22f};

void Car(MeshBuilder& m, Color paint) {
  FaceUV w = AtlasWhite();
  m.Box({0, 0.62f, 0}, {1.85f, 0.7f, 4.3f}, paint, w);
  m.Box({0, 1.22f, -0.2f}, {1.65f, 0.55f, 2.2f}, paint * 0.95f, w);
  // Wider than the cabin (1.7 against 1.65) but shorter (2.0 against 2.2), so the band shows only
  // as side windows, 0.025 proud of each side, while its ends stay inside the cabin.
  m.Box({0, 1.22f, -0.2f}, {1.7f, 0.42f, 2.0f}, Color(0.16f, 0.2f, 0.26f), w);  // glass band
  for (float x : {-0.85f, 0.85f})
    for (float z : {-1.35f, 1.35f}) m.Box({x, 0.34f, z}, {0.3f, 0.68f, 0.68f}, Color(0.08f, 0.08f, 0.09f), w);
  m.Box({0, 0.65f, 2.16f}, {1.5f, 0.18f, 0.05f}, Color(0.95f, 0.95f, 0.8f), w);   // lights
  m.Box({0, 0.7f, -2.16f}, {1.5f, 0.15f, 0.05f}, Color(0.8f, 0.1f, 0.08f), w);
}

void Container(MeshBuilder& m, Color paint) {
  FaceUV w = AtlasWhite();
  m.Box({0, 1.3f, 0}, {2.44f, 2.6f, 6.06f}, paint, w);
  // Eleven ribs from z = -2.5 to 2.5. Each is 0.06 wider than the body but 0.2 lower, so it shows
  // only on the two long sides, 0.03 proud.
  for (int i = -5; i <= 5; ++i) m.Box({0, 1.3f, float(i) * 0.5f}, {2.5f, 2.4f, 0.08f}, paint * 0.8f, w);
}

// The kind's key becomes the mesh name, so kinds that share a key, such as the three containers,
// give meshes of the same name. A new kind needs a case here; without one nothing is added to its
// mesh.
MeshPtr Make(Prop kind) {
  MeshBuilder m(PropKey(kind));
  FaceUV w = AtlasWhite();
  switch (kind) {
    case Prop::Lamp:
      m.Cylinder({0, 0, 0}, 0.16f, 0.16f, 0.4f, 6, kMetalDark, w);
      m.Cylinder({0, 0.4f, 0}, 0.09f, 0.07f, 6.2f, 6, kMetalDark, w);
      m.Box({0, 6.5f, 0.8f}, {0.12f, 0.12f, 1.7f}, kMetalDark, w);
      m.Box({0, 6.45f, 1.6f}, {0.45f, 0.2f, 0.8f}, kMetalDark, w);
      break;
    case Prop::Bench:
      m.Box({0, 0.45f, 0}, {1.8f, 0.08f, 0.5f}, kWood, w);
      m.Box({0, 0.8f, 0.24f}, {1.8f, 0.35f, 0.06f}, kWood, w);
      for (float x : {-0.75f, 0.75f}) m.Box({x, 0.22f, 0}, {0.08f, 0.45f, 0.45f}, kMetalDark, w);
      break;
    case Prop::Hydrant:
      m.Cylinder({0, 0, 0}, 0.2f, 0.2f, 0.1f, 8, Color(0.75f, 0.12f, 0.1f), w);
      m.Cylinder({0, 0.1f, 0}, 0.14f, 0.14f, 0.6f, 8, Color(0.8f, 0.14f, 0.1f), w);
      m.Cylinder({0, 0.7f, 0}, 0.16f, 0.0f, 0.18f, 8, Color(0.7f, 0.1f, 0.08f), w);
      m.Box({0, 0.5f, 0}, {0.46f, 0.1f, 0.1f}, Color(0.8f, 0.7f, 0.2f), w);
      break;
    case Prop::Bin:
      m.Cylinder({0, 0, 0}, 0.3f, 0.34f, 0.9f, 8, Color(0.16f, 0.36f, 0.2f), w);
      m.Cylinder({0, 0.9f, 0}, 0.36f, 0.1f, 0.12f, 8, Color(0.12f, 0.28f, 0.16f), w);
      break;
    case Prop::TrafficLight:
      m.Cylinder({0, 0, 0}, 0.1f, 0.1f, 4.0f, 6, kMetalDark, w);
      m.Box({0, 3.4f, 0}, {0.4f, 1.1f, 0.35f}, Color(0.12f, 0.12f, 0.12f), w);
      m.Box({0, 3.75f, 0.19f}, {0.22f, 0.22f, 0.04f}, Color(0.95f, 0.15f, 0.1f), w);
      m.Box({0, 3.4f, 0.19f}, {0.22f, 0.22f, 0.04f}, Color(0.95f, 0.75f, 0.1f), w);
      m.Box({0, 3.05f, 0.19f}, {0.22f, 0.22f, 0.04f}, Color(0.15f, 0.85f, 0.3f), w);
      break;
    case Prop::Tree:
      m.Cylinder({0, 0, 0}, 0.18f, 0.14f, 2.4f, 6, Color(0.4f, 0.28f, 0.18f), w);
      m.Cylinder({0, 2.0f, 0}, 1.5f, 1.1f, 1.4f, 7, kLeaf, w);
      m.Cylinder({0, 3.4f, 0}, 1.1f, 0.0f, 1.8f, 7, kLeaf * 1.12f, w);
      break;
    case Prop::TreePine:
      m.Cylinder({0, 0, 0}, 0.2f, 0.15f, 1.6f, 6, Color(0.36f, 0.25f, 0.16f), w);
      m.Cylinder({0, 1.4f, 0}, 1.6f, 0.0f, 2.8f, 7, Color(0.16f, 0.38f, 0.2f), w);
      m.Cylinder({0, 3.0f, 0}, 1.2f, 0.0f, 2.4f, 7, Color(0.18f, 0.42f, 0.22f), w);
      break;
    case Prop::Crate:
      m.Box({0, 0.5f, 0}, {1.0f, 1.0f, 1.0f}, kWood, w);
      // The bands stand 0.02 proud of the unit cube, which also makes the mesh bounds, and the
      // collider AddProp takes from them, 1.04 on each axis.
      m.Box({0, 0.5f, 0}, {1.04f, 0.14f, 1.04f}, kWood * 0.7f, w);
      m.Box({0, 0.5f, 0}, {0.14f, 1.04f, 1.04f}, kWood * 0.7f, w);
      break;
    case Prop::RedBarrel:
      m.Cylinder({0, 0, 0}, 0.32f, 0.32f, 0.95f, 10, Color(0.8f, 0.1f, 0.07f), w);
      m.Cylinder({0, 0.3f, 0}, 0.335f, 0.335f, 0.06f, 10, Color(0.55f, 0.06f, 0.05f), w);
      m.Cylinder({0, 0.65f, 0}, 0.335f, 0.335f, 0.06f, 10, Color(0.55f, 0.06f, 0.05f), w);
      m.Box({0, 0.6f, 0.33f}, {0.3f, 0.2f, 0.02f}, Color(0.95f, 0.85f, 0.2f), w);
      break;
    case Prop::Barrel:
      m.Cylinder({0, 0, 0}, 0.32f, 0.32f, 0.95f, 10, Color(0.2f, 0.35f, 0.55f), w);
      m.Cylinder({0, 0.45f, 0}, 0.335f, 0.335f, 0.06f, 10, Color(0.15f, 0.25f, 0.4f), w);
      break;
    case Prop::ContainerRed: Container(m, {0.62f, 0.18f, 0.14f}); break;
    case Prop::ContainerBlue: Container(m, {0.16f, 0.32f, 0.58f}); break;
    case Prop::ContainerGreen: Container(m, {0.22f, 0.45f, 0.28f}); break;
    case Prop::CarRed: Car(m, {0.72f, 0.1f, 0.08f}); break;
    case Prop::CarBlue: Car(m, {0.14f, 0.28f, 0.62f}); break;
    case Prop::CarWhite: Car(m, {0.88f, 0.88f, 0.86f}); break;
    case Prop::CarYellow: Car(m, {0.92f, 0.72f, 0.1f}); break;
    case Prop::CarBlack: Car(m, {0.12f, 0.12f, 0.14f}); break;
    case Prop::Bollard:
      m.Cylinder({0, 0, 0}, 0.12f, 0.12f, 0.9f, 6, Color(0.3f, 0.3f, 0.32f), w);
      m.Cylinder({0, 0.7f, 0}, 0.125f, 0.125f, 0.1f, 6, Color(0.9f, 0.8f, 0.2f), w);
      break;
    case Prop::Mailbox:
      m.Box({0, 0.55f, 0}, {0.5f, 1.1f, 0.45f}, Color(0.15f, 0.3f, 0.7f), w);
      m.Cylinder({0, 1.1f, 0}, 0.25f, 0.0f, 0.15f, 8, Color(0.12f, 0.25f, 0.6f), w);
      break;
    case Prop::Sandbags:
      for (int i = 0; i < 4; ++i) m.Box({-1.2f + float(i) * 0.8f, 0.2f, 0}, {0.75f, 0.4f, 0.5f}, Color(0.62f, 0.56f, 0.4f), w);
      // Three bags over four: the x positions -0.8, 0 and 0.8 lie midway between those of the row
      // below, so each bag covers a joint.
      for (int i = 0; i < 3; ++i) m.Box({-0.8f + float(i) * 0.8f, 0.6f, 0}, {0.75f, 0.4f, 0.5f}, Color(0.58f, 0.52f, 0.37f), w);
      break;
    case Prop::FenceWall:
      m.Box({0, 1.5f, 0}, {10.0f, 3.0f, 0.4f}, Color(0.55f, 0.56f, 0.5f), w);
      m.Box({0, 3.15f, 0}, {10.0f, 0.3f, 0.5f}, Color(0.4f, 0.42f, 0.38f), w);
      break;
    case Prop::WatchTower:
      for (float x : {-1.4f, 1.4f})
        for (float z : {-1.4f, 1.4f}) m.Box({x, 3.0f, z}, {0.25f, 6.0f, 0.25f}, Color(0.35f, 0.38f, 0.3f), w);
      m.Box({0, 6.1f, 0}, {3.6f, 0.25f, 3.6f}, Color(0.35f, 0.38f, 0.3f), w);
      m.Box({0, 6.8f, 1.75f}, {3.6f, 1.2f, 0.1f}, Color(0.4f, 0.44f, 0.34f), w);
      m.Box({0, 6.8f, -1.75f}, {3.6f, 1.2f, 0.1f}, Color(0.4f, 0.44f, 0.34f), w);
      m.Box({1.75f, 6.8f, 0}, {0.1f, 1.2f, 3.6f}, Color(0.4f, 0.44f, 0.34f), w);
      m.Box({-1.75f, 6.8f, 0}, {0.1f, 1.2f, 3.6f}, Color(0.4f, 0.44f, 0.34f), w);
      // With four sides and a top radius of 0 the cone becomes a pyramid roof.
      m.Cylinder({0, 8.4f, 0}, 2.6f, 0.0f, 1.2f, 4, Color(0.3f, 0.32f, 0.26f), w);
      for (float z : {-1.4f, 1.4f}) m.Box({0, 7.85f, z}, {0.2f, 1.1f, 0.2f}, Color(0.35f, 0.38f, 0.3f), w);
      break;
    case Prop::Fountain:
      m.Cylinder({0, 0, 0}, 4.0f, 4.0f, 0.6f, 12, Color(0.7f, 0.68f, 0.62f), w);
      m.Cylinder({0, 0.6f, 0}, 3.6f, 3.6f, 0.02f, 12, Color(0.25f, 0.5f, 0.62f), w);
      m.Cylinder({0, 0, 0}, 0.6f, 0.4f, 2.2f, 8, Color(0.72f, 0.7f, 0.64f), w);
      m.Cylinder({0, 2.2f, 0}, 1.4f, 1.2f, 0.3f, 10, Color(0.7f, 0.68f, 0.62f), w);
      break;
    case Prop::Count: break;
  }
  return m.Finish();
}

// Kept out of the lamp mesh because it is drawn with another material. The box spans y 6.29 to
// 6.35, so it hangs flush against the underside of the lamp head at 6.45 - 0.1 = 6.35.
MeshPtr LampGlowMesh() {
  MeshBuilder m("LampGlow");
  m.Box({0, 6.32f, 1.6f}, {0.38f, 0.06f, 0.7f}, Color::White());
  return m.Finish();
}
}  // namespace

// Entries follow the enum's order and are indexed without a check, so kind must be below Count and
// a new kind needs its entry at the matching place. Kinds may share a key: both trees give "Tree"
// and all five cars "ParkedCar".
const char* PropKey(Prop kind) {
  static constexpr std::array<const char*, size_t(Prop::Count)> keys = {
      "Lamp", "Bench", "Hydrant", "Bin", "TrafficLight", "Tree", "Tree", "Crate", "RedBarrel",
      "Barrel", "Container", "Container", "Container", "ParkedCar", "ParkedCar", "ParkedCar",
      "ParkedCar", "ParkedCar", "Bollard", "Mailbox", "Sandbags", "Fence", "WatchTower", "Fountain"};
  return keys[size_t(kind)];
}

const MeshPtr& PropMesh(Prop kind) {
  static std::array<MeshPtr, size_t(Prop::Count)> meshes;
  MeshPtr& m = meshes[size_t(kind)];
  if (!m) m = Make(kind);
  return m;
}

GameObject* AddProp(World& world, GameObject* parent, Prop kind, Vector3 position, float yaw) {
  // One counter serves all kinds, so numbers have gaps within a kind: a first lamp followed by a
  // tree gives "Lamp_1" and "Tree_2".
  static int counter = 0;
  GameObject* go = world.CreateObject(std::string(PropKey(kind)) + "_" + std::to_string(++counter), parent);
  go->layer = gorsan::GameLayers::Destructibles;
  go->transform()->set_position(position);
  go->transform()->set_eulerAngles({0.0f, yaw, 0.0f});
  const MeshPtr& mesh = PropMesh(kind);
  go->AddComponent<MeshRenderer>(mesh, Materials().atlas);
  auto* box = go->AddComponent<BoxCollider>();
  if (kind == Prop::Lamp || kind == Prop::TrafficLight) {
    // Only the post stands in the way: the arm and the lamp head hang over the road.
    const float height = mesh->bounds().max().y;
    // The post starts at y = 0, so half the height centres the box: a lamp 6.6 high gets its
    // centre at 3.3.
    box->set_center({0.0f, height * 0.5f, 0.0f});
    box->set_size({0.35f, height, 0.35f});
  } else {
    box->set_center(mesh->bounds().center);
    box->set_size(mesh->bounds().size());
  }
  if (kind == Prop::Lamp) {
    // The bulb glows at night; named so the street walk leaves it alone.
    static MeshPtr glow = LampGlowMesh();
    // Given no position of its own: the glow mesh is modelled in the lamp's coordinates, and the
    // object hangs under the lamp so that it follows the lamp's place and yaw.
    GameObject* bulb = world.CreateObject("StreetLampGlow", go);
    bulb->layer = gorsan::GameLayers::Destructibles;
    bulb->AddComponent<MeshRenderer>(glow, Materials().glow);
  }
  return go;
}

void FurnishStreets(World& world, GameObject* street, GameObject* misc) {
  // Every choice draws from this one stream in loop order, so adding, removing or moving a draw
  // changes the choices after it, in the remaining blocks too.
  CityRandom r(4242);
  const Prop cars[] = {Prop::CarRed, Prop::CarBlue, Prop::CarWhite, Prop::CarYellow, Prop::CarBlack};
  for (int bx = 0; bx < kBlocks; ++bx)
    for (int bz = 0; bz < kBlocks; ++bz) {
      Vector3 c{BlockCentre(bx), kKerbHeight, BlockCentre(bz)};
      const float kerb = kBlockHalf - 0.7f;
      // Four sides: outward normal and the direction along the kerb.
      const Vector3 normals[4] = {{0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}};
      for (int side = 0; side < 4; ++side) {
        Vector3 n = normals[side];
        Vector3 along{-n.z, 0, n.x};
        // The yaw in degrees that turns +Z to the outward normal: (1, 0, 0) gives 90 and (0, 0,
        // -1) gives 180. This is what brings a lamp's arm out over the road.
        float faceYaw = Vec3::Magnitude(n) > 0 ? std::atan2(n.x, n.z) * 57.29578f : 0.0f;
        for (float t : {-16.0f, 16.0f}) AddProp(world, street, Prop::Lamp, c + n * kerb + along * t, faceYaw);
        for (float t : {-8.0f, 0.5f, 9.0f})
          if (r.Chance(0.8f)) AddProp(world, street, Prop::Tree, c + n * (kerb - 0.6f) + along * t, r.Range(0.0f, 360.0f));
        if (r.Chance(0.6f)) {
          Vector3 at = c + n * (kerb - 1.4f) + along * 4.5f;
          // The backrest is on the bench's +Z side, so the half turn puts it towards the block and
          // the seat faces the road.
          AddProp(world, street, Prop::Bench, at, faceYaw + 180.0f);
          AddProp(world, street, Prop::Bin, at + along * 1.6f, 0.0f);
        }
        if (r.Chance(0.5f)) AddProp(world, street, Prop::Hydrant, c + n * kerb + along * -11.5f, 0.0f);
        if (r.Chance(0.3f)) AddProp(world, street, Prop::Mailbox, c + n * (kerb - 1.2f) + along * 12.0f, faceYaw);
        // Parked cars in the kerb lane.
        Vector3 lane = c + n * (kBlockHalf + 1.3f);
        // c carries the kerb height for props on the pavement; cars stand on the road, so it is
        // dropped here.
        lane.y = 0.0f;
        // The closest spots are 5.5 apart and a car is about 4.4 long, so neighbours on one side
        // do not touch. The added 90 degrees lays the car's length along the kerb, and the coin
        // toss picks which way it points.
        for (float t : {-10.0f, -4.5f, 6.0f, 11.5f})
          if (r.Chance(0.35f))
            AddProp(world, misc, cars[r.Range(0, 5)], lane + along * t, faceYaw + 90.0f + (r.Chance(0.5f) ? 180.0f : 0.0f));
      }
      // Traffic lights on each corner, facing the crossing.
      for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
          AddProp(world, street, Prop::TrafficLight, c + Vector3(sx * (kBlockHalf - 0.6f), 0, sz * (kBlockHalf - 0.6f)),
                  std::atan2(sx, sz) * 57.29578f);
    }
}

}  // namespace content::city
