/*
 * Lays out the three areas that break the block pattern: the park, the quay with its piers and
 * cranes, and the walled base. Each builder gathers fixed shapes into a few meshes under the
 * ground group and places loose props in the street or misc group. Each seeds its own CityRandom,
 * so changing one area's draws leaves the others alone, while an added or removed draw shifts what
 * is scattered after it in the same area. The base also makes buildings and returns their count.
 */
#include "content/city/CityAreas.h"

#include "content/city/CityBuildings.h"
#include "content/city/CityLayout.h"
#include "content/city/CityMaterials.h"
#include "content/city/CityMesh.h"
#include "content/city/CityProps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace content::city {
using namespace engine;

namespace {
// The collider is one box round the mesh's whole bounds, gaps included; a caller whose mesh has
// parts sticking out has to reset it, as the piers do.
GameObject* StaticMesh(World& world, GameObject* parent, const char* name, MeshPtr mesh, const MaterialPtr& mat,
                       int layer = 0) {
  GameObject* go = world.CreateObject(name, parent);
  go->layer = layer;
  go->AddComponent<MeshRenderer>(mesh, mat);
  auto* box = go->AddComponent<BoxCollider>();
  box->set_center(mesh->bounds().center);
  box->set_size(mesh->bounds().size());
  return go;
}
}  // namespace

void BuildPark(World& world, const CityGroups& g) {
  const int bx = 2, bz = 3;
  Vector3 c{BlockCentre(bx), kKerbHeight, BlockCentre(bz)};
  float h = kLotHalf;
  MeshBuilder lawn("ParkLawn");
  // The lawn lies 0.01 above the kerb height and the paths 0.02, so that the layers do not flicker
  // through each other. The texture runs h / 2 over a width of 2h, one unit per 4 m.
  lawn.Quad(c + Vector3(-h, 0.01f, -h), c + Vector3(h, 0.01f, -h), c + Vector3(h, 0.01f, h), c + Vector3(-h, 0.01f, h),
            Color::White(), {{0, 0}, {h / 2.0f, h / 2.0f}});
  GameObject* grass = world.CreateObject("ParkLawn", g.ground);
  grass->AddComponent<MeshRenderer>(lawn.Finish(), Materials().grass);
  // Cross-shaped paths meeting at the fountain.
  MeshBuilder paths("ParkPaths");
  paths.Quad(c + Vector3(-1.8f, 0.02f, -h), c + Vector3(1.8f, 0.02f, -h), c + Vector3(1.8f, 0.02f, h),
             c + Vector3(-1.8f, 0.02f, h), Color::White(), {{0, 0}, {1.2f, h / 1.5f}});
  paths.Quad(c + Vector3(-h, 0.02f, -1.8f), c + Vector3(h, 0.02f, -1.8f), c + Vector3(h, 0.02f, 1.8f),
             c + Vector3(-h, 0.02f, 1.8f), Color::White(), {{0, 0}, {h / 1.5f, 1.2f}});
  GameObject* p = world.CreateObject("ParkPaths", g.ground);
  p->AddComponent<MeshRenderer>(paths.Finish(), Materials().pavement);
  AddProp(world, g.street, Prop::Fountain, c, 0.0f);
  CityRandom r(99);
  // 26 tries, not 26 trees: a spot within 4 m of either path's centre line is dropped without a
  // retry. It has used up its two position draws by then, so widening the clear strip also changes
  // the trees that follow.
  for (int i = 0; i < 26; ++i) {
    Vector3 at = c + Vector3(r.Range(-h + 2, h - 2), 0, r.Range(-h + 2, h - 2));
    if (std::abs(at.x - c.x) < 4.0f || std::abs(at.z - c.z) < 4.0f) continue;  // keep the paths clear
    AddProp(world, g.street, r.Chance(0.35f) ? Prop::TreePine : Prop::Tree, at, r.Range(0.0f, 360.0f));
  }
  // The offsets of 2.6 to 3.2 m fall between the path's edge at 1.8 m and the nearest tree at 4 m,
  // so the furniture blocks neither walkers nor trunks.
  for (float t : {-12.0f, 12.0f}) {
    AddProp(world, g.street, Prop::Bench, c + Vector3(3.2f, 0, t), -90.0f);
    AddProp(world, g.street, Prop::Bench, c + Vector3(t, 0, -3.2f), 0.0f);
    AddProp(world, g.street, Prop::Lamp, c + Vector3(-2.6f, 0, t), 90.0f);
  }
  AddProp(world, g.street, Prop::Bin, c + Vector3(3.0f, 0, 7.0f), 0.0f);
}

void BuildHarbour(World& world, const CityGroups& g) {
  const CityMaterials& mat = Materials();
  // Three piers out into the water, walkable and reachable by car.
  for (float x : {-120.0f, 0.0f, 120.0f}) {
    MeshBuilder pier("Pier");
    // The deck is 1 m thick and centred half a metre below kKerbHeight, so its top is level with
    // the quay and there is no step onto it.
    pier.Box({x, -0.5f + kKerbHeight, kHarbourEdge + 20.0f}, {12.0f, 1.0f, 40.0f}, Color(0.55f, 0.46f, 0.36f),
             {{0, 0}, {4.0f, 13.0f}});
    // Five posts a side, at 4, 12, 20, 28 and 36 m out. Each starts 1 m under the water and, by
    // the extra 2 m in its length, ends 1 m above the deck.
    for (float px : {-5.5f, 5.5f})
      for (float pz = 4.0f; pz < 40.0f; pz += 8.0f)
        pier.Cylinder({x + px, kWaterLevel - 1.0f, kHarbourEdge + pz}, 0.35f, 0.35f, 2.0f + kKerbHeight - kWaterLevel,
                      6, Color(0.35f, 0.28f, 0.2f), AtlasWhite());
    GameObject* deck = StaticMesh(world, g.ground, "Pier", pier.Finish(), mat.pavement);
    // People walk on the planks, not level with the tops of the posts along the edges.
    auto* deckBox = deck->GetComponent<BoxCollider>();
    // Repeats the centre and size of the deck's Box above; a change to the planks has to be made
    // in both places.
    deckBox->set_center({x, -0.5f + kKerbHeight, kHarbourEdge + 20.0f});
    deckBox->set_size({12.0f, 1.0f, 40.0f});
    AddProp(world, g.street, Prop::Bollard, {x - 5.2f, kKerbHeight, kHarbourEdge + 38.0f}, 0.0f);
    AddProp(world, g.street, Prop::Bollard, {x + 5.2f, kKerbHeight, kHarbourEdge + 38.0f}, 0.0f);
  }
  // Container stacks and loose cargo on the quay.
  const Prop containers[] = {Prop::ContainerRed, Prop::ContainerBlue, Prop::ContainerGreen};
  CityRandom r(7);
  float quayZ = StreetLine(kStreets - 1) + kRoadHalfWidth + 2.0f;
  for (float x = -200.0f; x < 200.0f; x += 14.0f) {
    // Of the 14 m steps, this drops x = -116, -4 and 122, one in front of each pier. A stack
    // exactly 10 m off, such as x = 10 or -130, stays.
    if (std::abs(x) < 10.0f || std::abs(std::abs(x) - 120.0f) < 10.0f) continue;  // pier approaches
    // The integer Range leaves out its upper end, as the index into the three containers below
    // needs, so stacks are one to three high. With 2.6 m per container the third stands 5.2 m
    // above the kerb.
    int stack = r.Range(1, 4);
    for (int s = 0; s < stack; ++s)
      AddProp(world, g.misc, containers[r.Range(0, 3)], {x, kKerbHeight + 2.6f * float(s), quayZ + 5.0f}, 90.0f);
    if (r.Chance(0.5f)) AddProp(world, g.misc, Prop::Crate, {x + 4.0f, kKerbHeight, quayZ + 1.5f}, r.Range(0.0f, 90.0f));
    if (r.Chance(0.4f)) AddProp(world, g.misc, Prop::RedBarrel, {x + 5.5f, kKerbHeight, quayZ + 2.0f}, 0.0f);
    if (r.Chance(0.3f)) AddProp(world, g.misc, Prop::Barrel, {x + 6.3f, kKerbHeight, quayZ + 1.4f}, 0.0f);
  }
  // Two dock cranes.
  for (float x : {-60.0f, 60.0f}) {
    MeshBuilder crane("Crane");
    Color yellow{0.9f, 0.66f, 0.1f};
    FaceUV w = AtlasWhite();
    for (float lx : {-4.0f, 4.0f})
      for (float lz : {-3.0f, 3.0f}) crane.Box({x + lx, 12.0f, kHarbourEdge - 4.0f + lz}, {0.8f, 24.0f, 0.8f}, yellow, w);
    // The boom reaches from 16 m inland to 28 m over the water. Its underside at 23.5 m sinks into
    // the 24 m legs, the cab rests on its top at 25.5 m, and the cable hangs from 24 m down to 4
    // m.
    crane.Box({x, 24.5f, kHarbourEdge + 6.0f}, {2.0f, 2.0f, 44.0f}, yellow, w);
    crane.Box({x, 27.0f, kHarbourEdge - 6.0f}, {5.0f, 3.0f, 5.0f}, Color(0.3f, 0.3f, 0.32f), w);
    crane.Box({x, 14.0f, kHarbourEdge + 20.0f}, {0.1f, 20.0f, 0.1f}, Color(0.1f, 0.1f, 0.1f), w);
    StaticMesh(world, g.ground, "Crane", crane.Finish(), mat.atlas);
  }
}

int BuildMilitaryBase(World& world, const CityGroups& g, int firstNumber) {
  const CityMaterials& mat = Materials();
  // The arena of mission 29 in BossMarkers.cpp uses this same centre, written out again there;
  // moving the base means moving both.
  const Vector3 c{StreetLine(5), 0.0f, -260.0f};
  const float hx = 70.0f, hz = 50.0f;
  MeshBuilder pad("BaseApron");
  // The slab's top is at 0.1, the height at which the barrels, crates and containers below are set
  // down.
  pad.Box(c + Vector3(0, 0.05f, 0), {2 * hx, 0.1f, 2 * hz}, Color::White(), {{0, 0}, {2 * hx / 4.0f, 2 * hz / 4.0f}});
  // Helipad marking.
  GameObject* apron = world.CreateObject("BaseApron", g.ground);
  apron->AddComponent<MeshRenderer>(pad.Finish(), mat.concrete);
  MeshBuilder h("Helipad");
  Vector3 hp = c + Vector3(40.0f, 0.12f, 20.0f);
  Color paint{0.92f, 0.9f, 0.8f};
  h.Cylinder(hp, 9.0f, 9.0f, 0.02f, 16, Color(0.25f, 0.26f, 0.25f), AtlasWhite());
  h.Box(hp + Vector3(-2.0f, 0.03f, 0), {0.8f, 0.02f, 6.0f}, paint, AtlasWhite());
  h.Box(hp + Vector3(2.0f, 0.03f, 0), {0.8f, 0.02f, 6.0f}, paint, AtlasWhite());
  // The crossbar's 3.2 m is the gap between the uprights: they stand 4 m apart and each is 0.8 m
  // wide.
  h.Box(hp + Vector3(0, 0.03f, 0), {3.2f, 0.02f, 0.8f}, paint, AtlasWhite());
  GameObject* helipad = world.CreateObject("Helipad", g.ground);
  helipad->AddComponent<MeshRenderer>(h.Finish(), mat.atlas);

  // Perimeter wall with a gate towards town (north side, on the road).
  for (float x = -hx + 5.0f; x < hx; x += 10.0f) {
    AddProp(world, g.misc, Prop::FenceWall, c + Vector3(x, 0, -hz), 0.0f);
    // Pieces stand every 10 m from -65 to 65, so this leaves out those at -5 and 5 and opens a
    // gate about 20 m wide.
    if (std::abs(x) > 8.0f) AddProp(world, g.misc, Prop::FenceWall, c + Vector3(x, 0, hz), 0.0f);
  }
  for (float z = -hz + 5.0f; z < hz; z += 10.0f) {
    AddProp(world, g.misc, Prop::FenceWall, c + Vector3(-hx, 0, z), 90.0f);
    AddProp(world, g.misc, Prop::FenceWall, c + Vector3(hx, 0, z), 90.0f);
  }
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f}) AddProp(world, g.misc, Prop::WatchTower, c + Vector3(sx * (hx - 4), 0, sz * (hz - 4)), 0.0f);

  // Hangars and bunkers are buildings; they collapse like any other.
  int made = 0;
  // made is captured by reference and does two jobs: it continues the city's numbering from
  // firstNumber and picks the seed, 500 to 503. The seeds follow the order of the calls below, not
  // the number of city buildings, so reordering the calls reassigns them.
  auto Add = [&](Vector3 at, Vector3 size, int colour, BuildingStyle style) {
    BuildingPlan plan;
    plan.base = c + at;
    plan.size = size;
    plan.style = style;
    plan.wallColour = colour;
    plan.seed = uint32_t(500 + made);
    AddBuilding(world, g.buildings, plan, firstNumber + made++);
  };
  Add({-40.0f, 0, -20.0f}, {30.0f, 12.0f, 24.0f}, 7, BuildingStyle::Warehouse);
  Add({-5.0f, 0, -25.0f}, {26.0f, 11.0f, 20.0f}, 7, BuildingStyle::Warehouse);
  Add({-45.0f, 0, 25.0f}, {14.0f, 4.0f, 10.0f}, 5, BuildingStyle::Warehouse);
  Add({-20.0f, 0, 30.0f}, {16.0f, 9.0f, 12.0f}, 11, BuildingStyle::Residential);
  // Sandbag posts, fuel barrels and supply crates.
  CityRandom r(31);
  for (int i = 0; i < 8; ++i)
    AddProp(world, g.misc, Prop::Sandbags, c + Vector3(r.Range(-hx + 8, hx - 8), 0, r.Range(-hz + 8, hz - 8)), r.Range(0.0f, 180.0f));
  // Two rows of five, 0.8 m apart: i = 7 gives column 2, row 1, so x = 21.6 and z = -29.2.
  for (int i = 0; i < 10; ++i) AddProp(world, g.misc, Prop::RedBarrel, c + Vector3(20.0f + float(i % 5) * 0.8f, 0.1f, -30.0f + float(i / 5) * 0.8f), 0.0f);
  // Two layers of four: i = 5 is the second crate of the upper layer, at x = 11.1 and 1 m above
  // the lower one.
  for (int i = 0; i < 8; ++i) AddProp(world, g.misc, Prop::Crate, c + Vector3(10.0f + float(i % 4) * 1.1f, 0.1f + float(i / 4), -5.0f), 0.0f);
  AddProp(world, g.misc, Prop::ContainerGreen, c + Vector3(30.0f, 0.1f, -10.0f), 0.0f);
  // The boss of mission 29 jumps onto this container: his roof markers are at the same 33, -10,
  // and his arena lists no platforms of its own. Move it and he has nothing to stand on there.
  AddProp(world, g.misc, Prop::ContainerGreen, c + Vector3(33.0f, 0.1f, -10.0f), 0.0f);
  return made;
}

}  // namespace content::city
