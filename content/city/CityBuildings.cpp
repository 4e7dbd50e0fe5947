/*
 * Cuts city blocks into buildings and gives each one a mesh and matching box colliders. BuildBlock
 * asks BlockZone for the zone, draws a plan for each piece of the lot and passes it to
 * AddBuilding, which has BuildingMesh assemble facades and roofs. Two levels of random numbers are
 * used: the block's stream picks layout, style and colour, while a seed drawn from it drives the
 * details inside one building. An extra draw in the mesh code therefore leaves the neighbours
 * alone, but one in BuildBlock shifts whatever that block draws afterwards.
 */
#include "content/city/CityBuildings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/city/CityMaterials.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/GameLayers.h"

namespace content::city {
using namespace engine;

// The harbour row is tested first, since the ring rule would otherwise call it Residential; the
// park likewise takes a block out of Downtown.
Zone BlockZone(int bx, int bz) {
  if (bz == kBlocks - 1) return Zone::Harbour;
  if (bx == 2 && bz == 3) return Zone::Park;
  // Doubling the indices keeps the distance from the grid's centre in whole numbers, as the centre
  // lies between blocks 2 and 3. With six blocks a ring is 1, 3 or 5: block (1, 2) gives max(3, 1)
  // = 3, so Midtown.
  int ring = std::max(std::abs(2 * bx - (kBlocks - 1)), std::abs(2 * bz - (kBlocks - 1)));
  if (ring <= 1) return Zone::Downtown;
  if (ring <= 3) return Zone::Midtown;
  return Zone::Residential;
}

namespace {
constexpr float kGroundFloor = 4.0f;
constexpr float kFloor = 3.2f;

// One draw picks the cell through cumulative limits. For homes that means 52% dark windows, 18%
// lit, 23% blinds and 7% bare wall.
Cell UpperCell(BuildingStyle style, CityRandom& r) {
  float v = r.Value();
  switch (style) {
    case BuildingStyle::Office: return v < 0.72f ? Cell::Glass : Cell::GlassLit;
    case BuildingStyle::Warehouse: return v < 0.7f ? Cell::Wall : Cell::Window;
    case BuildingStyle::Residential: break;
  }
  if (v < 0.52f) return Cell::Window;
  if (v < 0.70f) return Cell::WindowLit;
  if (v < 0.93f) return Cell::Blinds;
  return Cell::Wall;
}

// The order of the tests matters: warehouses return before the door rule and so get no door, while
// other styles get one in the middle column, such as column 3 of 7. A facade with a single column
// is just the door.
Cell GroundCell(BuildingStyle style, int column, int columns, CityRandom& r) {
  if (style == BuildingStyle::Warehouse) return r.Chance(0.45f) ? Cell::Garage : Cell::Wall;
  if (column == columns / 2) return Cell::Door;
  if (style == BuildingStyle::Office) return Cell::Glass;
  return r.Chance(0.7f) ? Cell::Shop : Cell::Window;
}

// One side of a box of facade cells. `o` is the bottom-left corner seen from outside, `right`
// runs along the side.
void Facade(MeshBuilder& mb, Vector3 o, Vector3 right, float length, float height,
            const BuildingPlan& plan, Color tint, CityRandom& r, bool withGround) {
  // Columns are stretched to fill the side exactly: 20 m gives 6 columns of 3.33 m. The minimum of
  // one prevents a division by zero on sides shorter than half a column.
  int columns = std::max(1, int(std::lround(length / 3.2f)));
  float cw = length / float(columns);
  float ground = withGround ? std::min(kGroundFloor, height) : 0.0f;
  // Holding back 0.6 m leaves room for a ledge strip above the last whole floor. A 30 m wall with
  // a ground floor fits 7 floors, (30 - 4 - 0.6) / 3.2 rounded down, so windows end at 26.4 m and
  // the ledge covers 3.6 m.
  int floors = std::max(0, int((height - ground - 0.6f) / kFloor));
  float top = ground + float(floors) * kFloor;
  Vector3 up{0, 1, 0};
  for (int c = 0; c < columns; ++c) {
    Vector3 a = o + right * (float(c) * cw), b = o + right * (float(c + 1) * cw);
    if (ground > 0.0f) {
      FaceUV uv = AtlasCell(plan.wallColour, GroundCell(plan.style, c, columns, r));
      mb.Quad(a, b, b + up * ground, a + up * ground, tint, uv);
    }
    for (int f = 0; f < floors; ++f) {
      float y0 = ground + float(f) * kFloor;
      FaceUV uv = AtlasCell(plan.wallColour, UpperCell(plan.style, r));
      mb.Quad(a + up * y0, b + up * y0, b + up * (y0 + kFloor), a + up * (y0 + kFloor), tint, uv);
    }
    // A wall of 4 m or less is all ground floor, so nothing remains for a ledge; the tolerance
    // avoids a sliver from rounding.
    if (height > top + 0.01f)
      mb.Quad(a + up * top, b + up * top, b + up * height, a + up * height, tint,
              AtlasCell(plan.wallColour, Cell::Ledge));
  }
}

// Walks round the four sides so that each `right` vector runs left to right as seen from outside.
// Swapping a corner or a direction would turn that wall's front inwards.
void FacadeBox(MeshBuilder& mb, Vector3 base, float w, float h, float d, const BuildingPlan& plan,
               Color tint, CityRandom& r, bool withGround) {
  float x = w * 0.5f, z = d * 0.5f;
  Facade(mb, base + Vector3(-x, 0, -z), {1, 0, 0}, w, h, plan, tint, r, withGround);
  Facade(mb, base + Vector3(x, 0, -z), {0, 0, 1}, d, h, plan, tint, r, withGround);
  Facade(mb, base + Vector3(x, 0, z), {-1, 0, 0}, w, h, plan, tint, r, withGround);
  Facade(mb, base + Vector3(-x, 0, z), {0, 0, -1}, d, h, plan, tint, r, withGround);
}

// `h` is the height of this box alone, not of the whole building. For a stepped tower it is the
// part above the podium, and that is what the mast's 40 m limit is compared with.
void RoofTop(MeshBuilder& mb, Vector3 base, float w, float h, float d, const BuildingPlan& plan,
             Color tint, CityRandom& r) {
  Roof roof = plan.style == BuildingStyle::Warehouse ? Roof::Metal
              : plan.style == BuildingStyle::Office  ? Roof::Concrete
                                                     : (r.Chance(0.5f) ? Roof::Gravel : Roof::Tar);
  float x = w * 0.5f, z = d * 0.5f;
  Vector3 t = base + Vector3(0, h, 0);
  mb.Quad(t + Vector3(-x, 0, -z), t + Vector3(-x, 0, z), t + Vector3(x, 0, z), t + Vector3(x, 0, -z),
          Color::White(), AtlasRoof(roof));
  // Parapet around the roof.
  FaceUV ledge = AtlasCell(plan.wallColour, Cell::Ledge);
  const float p = 0.35f, ph = 0.7f;
  mb.Box(t + Vector3(0, ph * 0.5f, -z + p * 0.5f), {w, ph, p}, tint, ledge);
  mb.Box(t + Vector3(0, ph * 0.5f, z - p * 0.5f), {w, ph, p}, tint, ledge);
  // The side parapets are shortened by both end pieces, so the boxes meet at the corners instead
  // of overlapping there.
  mb.Box(t + Vector3(-x + p * 0.5f, ph * 0.5f, 0), {p, ph, d - 2 * p}, tint, ledge);
  mb.Box(t + Vector3(x - p * 0.5f, ph * 0.5f, 0), {p, ph, d - 2 * p}, tint, ledge);
  if (plan.style == BuildingStyle::Warehouse) return;
  FaceUV white = AtlasWhite();
  // Air conditioners, a stair hut and, on older houses, a water tank.
  int units = r.Range(1, 4);
  for (int i = 0; i < units; ++i) {
    Vector3 at = t + Vector3(r.Range(-x + 2, x - 2), 0.6f, r.Range(-z + 2, z - 2));
    mb.Box(at, {1.6f, 1.2f, 1.2f}, Color(0.72f, 0.73f, 0.74f), white);
    // The fan plate is centred 0.62 m above the unit's middle and the unit's top is at 0.6 m, so
    // about 0.045 m shows and the surfaces don't flicker.
    mb.Box(at + Vector3(0, 0.62f, 0), {1.1f, 0.05f, 0.9f}, Color(0.3f, 0.3f, 0.32f), white);
  }
  Vector3 hut = t + Vector3(x * 0.45f, 1.3f, -z * 0.4f);
  mb.Box(hut, {3.0f, 2.6f, 2.6f}, tint * 0.85f, AtlasCell(plan.wallColour, Cell::Wall));
  // The door is 0.02 m thick and starts right at the hut's front face, 1.3 m from its centre. Its
  // foot is level with the roof.
  mb.Box(hut + Vector3(0, -0.3f, -1.31f), {0.9f, 2.0f, 0.02f}, Color(0.3f, 0.22f, 0.16f), white);
  if (plan.style == BuildingStyle::Residential && r.Chance(0.5f)) {
    Vector3 tank = t + Vector3(-x * 0.4f, 0, z * 0.35f);
    for (float lx : {-0.8f, 0.8f})
      for (float lz : {-0.8f, 0.8f}) mb.Box(tank + Vector3(lx, 1.0f, lz), {0.15f, 2.0f, 0.15f}, Color(0.3f, 0.25f, 0.2f), white);
    // The barrel starts at 2 m, on top of the legs, and is 2.2 m high, which is why the cone of
    // the lid begins at 4.2 m.
    mb.Cylinder(tank + Vector3(0, 2.0f, 0), 1.2f, 1.2f, 2.2f, 8, Color(0.48f, 0.34f, 0.24f), white);
    mb.Cylinder(tank + Vector3(0, 4.2f, 0), 1.25f, 0.0f, 0.8f, 8, Color(0.36f, 0.26f, 0.2f), white);
  }
  if (plan.style == BuildingStyle::Office && h > 40.0f && r.Chance(0.6f)) {
    // Antenna mast.
    mb.Box(t + Vector3(-x * 0.3f, 5.0f, z * 0.3f), {0.25f, 10.0f, 0.25f}, Color(0.6f, 0.6f, 0.62f), white);
    mb.Box(t + Vector3(-x * 0.3f, 10.1f, z * 0.3f), {0.4f, 0.3f, 0.4f}, Color(0.9f, 0.1f, 0.1f), white);
  }
}
}  // namespace

// Builds around the origin with the footprint centred and the ground at y = 0, so the object's
// position alone places the building. The podium height is cleared first, and a plain box leaves
// it at 0.
MeshPtr BuildingMesh(const BuildingPlan& plan, float* podiumHeight) {
  if (podiumHeight) *podiumHeight = 0.0f;
  CityRandom r(plan.seed);
  MeshBuilder mb("Building");
  float w = plan.size.x, h = plan.size.y, d = plan.size.z;
  float tintK = r.Range(0.9f, 1.05f);
  Color tint{tintK, tintK, tintK * r.Range(0.97f, 1.03f), 1.0f};
  // Tall offices step back: a podium and a narrower tower on it.
  if (plan.style == BuildingStyle::Office && h > 36.0f && std::min(w, d) > 16.0f) {
    // Three floors give 4 + 3 * 3.2 = 13.6 m. Facade puts windows on two of them and turns the
    // last 3.2 m into ledge.
    float podium = kGroundFloor + kFloor * float(r.Range(2, 5));
    if (podiumHeight) *podiumHeight = podium;
    FacadeBox(mb, Vec3::zero, w, podium, d, plan, tint, r, true);
    BuildingPlan podiumRoof = plan;
    RoofTop(mb, Vec3::zero, w, podium, d, podiumRoof, tint, r);
    float tw = w * 0.7f, td = d * 0.7f;
    // The tower has no ground floor, so no doors or shops appear at podium level.
    FacadeBox(mb, Vector3(0, podium, 0), tw, h - podium, td, plan, tint, r, false);
    RoofTop(mb, Vector3(0, podium, 0), tw, h - podium, td, plan, tint, r);
  } else {
    FacadeBox(mb, Vec3::zero, w, h, d, plan, tint, r, true);
    RoofTop(mb, Vec3::zero, w, h, d, plan, tint, r);
  }
  return mb.Finish();
}

// The mesh has to be built before the colliders, because the podium height is drawn at random in
// there and comes back through `podium`.
GameObject* AddBuilding(World& world, GameObject* parent, const BuildingPlan& plan, int number) {
  GameObject* go = world.CreateObject("Building_" + std::to_string(number), parent);
  go->layer = gorsan::GameLayers::Buildings;
  go->transform()->set_position(plan.base);
  float podium = 0.0f;
  MeshPtr mesh = BuildingMesh(plan, &podium);
  go->AddComponent<MeshRenderer>(mesh, Materials().atlas);
  Vector3 s = plan.size;
  auto* box = go->AddComponent<BoxCollider>();
  if (podium <= 0.0f) {
    box->set_center({0.0f, s.y * 0.5f, 0.0f});
    box->set_size(s);
    return go;
  }
  // A stepped tower: the podium and the tower each get a box, so the podium roof is walkable.
  box->set_center({0.0f, podium * 0.5f, 0.0f});
  box->set_size({s.x, podium, s.z});
  auto* tower = go->AddComponent<BoxCollider>();
  tower->set_center({0.0f, (podium + s.y) * 0.5f, 0.0f});
  // The 0.7 must stay equal to the tower factor in BuildingMesh, or the collider no longer fits
  // the walls. With a 13.6 m podium and 50 m in all, this box is 36.4 m high around y = 31.8.
  tower->set_size({s.x * 0.7f, s.y - podium, s.z * 0.7f});
  return go;
}

// Numbers run on from `firstNumber` without gaps, so a caller can add the returned count to get
// the next free number.
int BuildBlock(World& world, GameObject* parent, int bx, int bz, int firstNumber) {
  Zone zone = BlockZone(bx, bz);
  if (zone == Zone::Park) return 0;
  // The factors 31 and 7 give every block of the 6 x 6 grid a different seed, so no two start the
  // same stream.
  CityRandom r(uint32_t(1000 + bx * 31 + bz * 7));
  Vector3 centre{BlockCentre(bx), kKerbHeight, BlockCentre(bz)};
  const float lot = kLotHalf * 2.0f;
  int made = 0;
  // Takes opposite corners relative to the block centre and turns them into a centre and a size.
  auto Add = [&](float x0, float z0, float x1, float z1, float height, BuildingStyle style) {
    BuildingPlan plan;
    plan.base = centre + Vector3((x0 + x1) * 0.5f, 0, (z0 + z1) * 0.5f);
    plan.size = {x1 - x0, height, z1 - z0};
    plan.style = style;
    plan.wallColour = style == BuildingStyle::Office ? r.Range(5, 12) : r.Range(0, kWallColours);
    if (style == BuildingStyle::Office && r.Chance(0.5f)) plan.wallColour = 11;
    plan.seed = r.Next();
    AddBuilding(world, parent, plan, firstNumber + made++);
  };
  float lo = -kLotHalf;
  if (zone == Zone::Harbour) {
    // Two long warehouses with a yard between them.
    Add(lo, lo, lo + lot * 0.45f, lo + lot * 0.8f, r.Range(8.0f, 11.0f), BuildingStyle::Warehouse);
    Add(lo + lot * 0.55f, lo + lot * 0.2f, -lo, -lo, r.Range(8.0f, 12.0f), BuildingStyle::Warehouse);
    return made;
  }
  // Split the lot into two or three strips along x, each into one to three buildings along z.
  int strips = zone == Zone::Downtown ? 2 : r.Range(2, 4);
  float x = lo;
  for (int s = 0; s < strips; ++s) {
    // The last strip takes what is left, so the strips end exactly at the lot's edge whatever was
    // drawn before. Of three strips, the first two take at most 16.1 m each, which leaves at least
    // 9.8 m. The parts along z work the same way.
    float sw = (s == strips - 1) ? (-lo - x) : lot / float(strips) * r.Range(0.85f, 1.15f);
    int parts = zone == Zone::Downtown ? r.Range(1, 3) : r.Range(2, 4);
    float z = lo;
    for (int p = 0; p < parts; ++p) {
      float pd = (p == parts - 1) ? (-lo - z) : lot / float(parts) * r.Range(0.8f, 1.2f);
      float height;
      BuildingStyle style;
      switch (zone) {
        case Zone::Downtown:
          // Style comes before height because the height range depends on it. Only offices here
          // can pass the 36 m that a stepped tower needs.
          style = r.Chance(0.75f) ? BuildingStyle::Office : BuildingStyle::Residential;
          height = style == BuildingStyle::Office ? r.Range(30.0f, 78.0f) : r.Range(18.0f, 30.0f);
          break;
        case Zone::Midtown:
          style = r.Chance(0.3f) ? BuildingStyle::Office : BuildingStyle::Residential;
          height = r.Range(11.0f, 28.0f);
          break;
        // Only Residential gets here, as the park and the harbour have already returned.
        default:
          style = BuildingStyle::Residential;
          height = r.Range(7.5f, 16.0f);
          break;
      }
      // A seam between neighbours, too narrow for anyone to squeeze into.
      const float gap = 0.4f;
      // Each neighbour gives up half the seam, 0.2 m, and only on sides that face another
      // building; outer walls stay on the lot's edge.
      Add(x + (s > 0 ? gap * 0.5f : 0), z + (p > 0 ? gap * 0.5f : 0),
          x + sw - (s < strips - 1 ? gap * 0.5f : 0), z + pd - (p < parts - 1 ? gap * 0.5f : 0), height, style);
      z += pd;
    }
    x += sw;
  }
  return made;
}

}  // namespace content::city
