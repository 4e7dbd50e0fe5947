#include "content/city/CityGround.h"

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
GameObject* MeshObject(World& world, GameObject* parent, const char* name, MeshPtr mesh, const MaterialPtr& mat) {
  GameObject* go = world.CreateObject(name, parent);
  go->AddComponent<MeshRenderer>(std::move(mesh), mat);
  return go;
}

void StaticBox(World& world, GameObject* parent, const char* name, Vector3 centre, Vector3 size, int layer = 0,
               bool trigger = false) {
  GameObject* go = world.CreateObject(name, parent);
  go->layer = layer;
  go->transform()->set_position(centre);
  auto* box = go->AddComponent<BoxCollider>();
  box->set_size(size);
  box->set_isTrigger(trigger);
}

// A flat rectangle facing up from (x0, z0) to (x1, z1).
void Flat(MeshBuilder& m, float x0, float z0, float x1, float z1, float y, FaceUV uv, Color c = Color::White()) {
  m.Quad({x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}, c, uv);
}
// A strip of road between two points on one axis; the texture's lines run along its length.
void RoadStrip(MeshBuilder& m, bool alongZ, float line, float from, float to) {
  float h = kRoadHalfWidth, y = 0.01f, len = to - from;
  FaceUV uv{{0.0f, 0.0f}, {1.0f, len / 12.0f}};
  if (alongZ) {
    m.Quad({line - h, y, from}, {line + h, y, from}, {line + h, y, to}, {line - h, y, to}, Color::White(), uv);
  } else {
    // Across x the texture is turned: u along the width (z), v along x.
    m.Quad({from, y, line + h}, {from, y, line - h}, {to, y, line - h}, {to, y, line + h}, Color::White(),
           {{0.0f, 0.0f}, {1.0f, len / 12.0f}});
    (void)uv;
  }
}
}  // namespace

void BuildGround(World& world, GameObject* ground) {
  const CityMaterials& mat = Materials();
  const float far = 700.0f, edge = StreetLine(kStreets - 1) + kRoadHalfWidth;
  const float start = StreetLine(0) - kRoadHalfWidth;

  // Outskirts and the ground collider (the quay ends at the harbour edge).
  MeshBuilder grass("Outskirts");
  Flat(grass, -far, -far, far, kHarbourEdge, -0.02f, {{0, 0}, {far / 4.0f, far / 4.0f}});
  MeshObject(world, ground, "Outskirts", grass.Finish(), mat.grass);
  StaticBox(world, ground, "GroundCollider", {0, -1.0f, (kHarbourEdge - far) * 0.5f}, {2 * far, 2.0f, kHarbourEdge + far});

  // Roads: one mesh for every strip and crossing square.
  MeshBuilder roads("Roads");
  FaceUV asphalt{{0.3f, 0.3f}, {0.31f, 0.31f}};
  for (int i = 0; i < kStreets; ++i) {
    for (int j = 0; j + 1 < kStreets; ++j) {
      float a = StreetLine(j) + kRoadHalfWidth, b = StreetLine(j + 1) - kRoadHalfWidth;
      RoadStrip(roads, true, StreetLine(i), a, b);
      RoadStrip(roads, false, StreetLine(i), a, b);
    }
    for (int j = 0; j < kStreets; ++j)
      Flat(roads, StreetLine(i) - kRoadHalfWidth, StreetLine(j) - kRoadHalfWidth, StreetLine(i) + kRoadHalfWidth,
           StreetLine(j) + kRoadHalfWidth, 0.01f, asphalt);
  }
  // Roads out of town: south to the base, east and west to the country.
  RoadStrip(roads, true, StreetLine(5), -330.0f, start);
  RoadStrip(roads, false, StreetLine(3), edge, far);
  RoadStrip(roads, false, StreetLine(3), -far, start);
  MeshObject(world, ground, "Roads", roads.Finish(), mat.road);

  // Zebra crossings on every arm of every crossing.
  MeshBuilder zebra("Crossings");
  FaceUV white = AtlasWhite();
  Color paint{0.9f, 0.9f, 0.86f, 1.0f};
  for (int i = 0; i < kStreets; ++i)
    for (int j = 0; j < kStreets; ++j) {
      float cx = StreetLine(i), cz = StreetLine(j);
      for (int k = -5; k <= 5; k += 2) {
        float o = float(k) * 0.5f;
        for (float s : {-1.0f, 1.0f}) {
          float d = s * (kRoadHalfWidth + 1.6f);
          Flat(zebra, cx + o - 0.25f, cz + d - 1.2f, cx + o + 0.25f, cz + d + 1.2f, 0.02f, white, paint);
          Flat(zebra, cx + d - 1.2f, cz + o - 0.25f, cx + d + 1.2f, cz + o + 0.25f, 0.02f, white, paint);
        }
      }
    }
  MeshObject(world, ground, "Crossings", zebra.Finish(), mat.atlas);

  // Raised blocks: pavement rings around every lot, one mesh, one collider each.
  MeshBuilder slabs("Pavements");
  for (int bx = 0; bx < kBlocks; ++bx)
    for (int bz = 0; bz < kBlocks; ++bz) {
      Vector3 c{BlockCentre(bx), kKerbHeight * 0.5f, BlockCentre(bz)};
      float s = kBlockHalf * 2.0f;
      slabs.Box(c, {s, kKerbHeight, s}, Color::White(), {{0, 0}, {s / 3.0f, s / 3.0f}});
      StaticBox(world, ground, "PavementCollider", c, {s, kKerbHeight, s});
    }
  // The quay along the harbour.
  float quayFrom = edge, quayDepth = kHarbourEdge - quayFrom;
  slabs.Box({0, kKerbHeight * 0.5f, quayFrom + quayDepth * 0.5f}, {2 * far, kKerbHeight, quayDepth}, Color(0.85f, 0.85f, 0.82f),
            {{0, 0}, {2 * far / 3.0f, quayDepth / 3.0f}});
  StaticBox(world, ground, "QuayCollider", {0, kKerbHeight * 0.5f, quayFrom + quayDepth * 0.5f}, {2 * far, kKerbHeight, quayDepth});
  MeshObject(world, ground, "Pavements", slabs.Finish(), mat.pavement);

  // Quay wall and the sea.
  MeshBuilder wall("QuayWall");
  wall.Box({0, (kWaterLevel - 3.0f) * 0.5f, kHarbourEdge - 0.5f}, {2 * far, 3.0f - kWaterLevel, 1.0f},
           Color(0.5f, 0.5f, 0.48f), {{0, 0}, {2 * far / 4.0f, 1.0f}});
  MeshObject(world, ground, "QuayWall", wall.Finish(), mat.concrete);
  MeshBuilder sea("Sea");
  Flat(sea, -far * 2, kHarbourEdge - 0.5f, far * 2, far * 2, kWaterLevel, {{0, 0}, {1, 1}});
  GameObject* water = MeshObject(world, ground, "Water", sea.Finish(), mat.water);
  water->layer = gorsan::GameLayers::Water;
  auto* volume = water->AddComponent<BoxCollider>();
  volume->set_center({0, kWaterLevel - 4.0f, (kHarbourEdge + far * 2) * 0.5f});
  volume->set_size({far * 4, 8.0f, far * 2 - kHarbourEdge});
  volume->set_isTrigger(true);
  // The sea bed stops whatever falls in.
  StaticBox(world, ground, "SeaBed", {0, kWaterLevel - 12.0f, (kHarbourEdge + far * 2) * 0.5f},
            {far * 4, 2.0f, far * 2 - kHarbourEdge});
}

}  // namespace content::city
