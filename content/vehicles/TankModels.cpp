#include "content/vehicles/TankModels.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/city/CityMaterials.h"
#include "content/city/CityMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace content {

using namespace engine;
using city::MeshBuilder;

namespace {

const Color kGunMetal{0.15f, 0.16f, 0.16f}, kRubber{0.09f, 0.09f, 0.1f}, kHub{0.42f, 0.43f, 0.4f};
const Color kLens{0.25f, 0.6f, 0.8f};

city::FaceUV W() { return city::AtlasWhite(); }

// What sets the two tanks apart.
struct TankShape {
  const char* name;        // the body, and the prefix of its parts
  const char* leftTrack;   // track names after the body's name
  const char* rightTrack;
  Color paint;
  Color dark;
  Color stripe;
  float width;             // over the tracks
  float length;
  float trackWidth;
  float trackHeight;
  float wheelRadius;
  std::vector<float> wheelZ;  // front wheel first; eight at most (four a side)
  float hullTop;
  float metresPerTexture;  // how much track one repeat of the tread texture covers
  int treadBars;
};

const TankShape kTank{"Tank", "LeftTrack", "RightTrack", Color(0.33f, 0.37f, 0.21f), Color(0.24f, 0.27f, 0.15f),
                      Color(0.9f, 0.88f, 0.8f), 3.4f, 6.8f, 0.72f, 1.05f, 0.42f, {2.35f, 0.8f, -0.8f, -2.35f},
                      1.4f, 0.555f, 4};
const TankShape kMammoth{"MammothTank", "TrackLeft", "TrackRight", Color(0.27f, 0.29f, 0.27f),
                         Color(0.18f, 0.19f, 0.18f), Color(0.72f, 0.1f, 0.08f), 4.6f, 8.8f, 1.0f, 1.35f, 0.55f,
                         {3.0f, 1.0f, -1.0f, -3.0f}, 1.8f, 1.667f, 10};

GameObject* Child(const std::string& name, GameObject* parent, Vector3 at) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetParent(parent->transform(), false);
  go->transform()->set_localPosition(at);
  return go;
}

void Draw(GameObject* go, MeshBuilder& mesh) { go->AddComponent<MeshRenderer>(mesh.Finish(), city::Materials().atlas); }

void AddBox(GameObject* go, Vector3 centre, Vector3 size) {
  auto* box = go->AddComponent<BoxCollider>();
  box->set_center(centre);
  box->set_size(size);
}

// A tube lying along +z from z0 to z1.
void TubeZ(MeshBuilder& m, Vector3 at, float radius, float z0, float z1, Color color, int sides = 12) {
  for (int i = 0; i < sides; ++i) {
    const float a0 = 6.2831853f * float(i) / float(sides), a1 = 6.2831853f * float(i + 1) / float(sides);
    const Vector3 p0 = at + Vector3(std::cos(a0) * radius, std::sin(a0) * radius, 0.0f);
    const Vector3 p1 = at + Vector3(std::cos(a1) * radius, std::sin(a1) * radius, 0.0f);
    m.Quad(p1 + Vector3(0, 0, z0), p0 + Vector3(0, 0, z0), p0 + Vector3(0, 0, z1), p1 + Vector3(0, 0, z1), color, W());
    m.Tri(at + Vector3(0, 0, z1), p1 + Vector3(0, 0, z1), p0 + Vector3(0, 0, z1), kGunMetal * 0.4f);
    m.Tri(at + Vector3(0, 0, z0), p0 + Vector3(0, 0, z0), p1 + Vector3(0, 0, z0), color * 0.8f);
  }
}

// The side profile of a track loop (y, z), in the direction the top runs when driving forward:
// along the top to the front, down the front, back along the ground, up the rear.
std::vector<Vector2> TrackProfile(const TankShape& s) {
  const float h = s.trackHeight, z = s.length * 0.5f, bottom = -0.04f;
  return {{h, -z + 0.35f}, {h, z - 0.35f}, {h * 0.5f, z}, {bottom, z - 0.6f}, {bottom, -z + 0.6f}, {h * 0.5f, -z}};
}

// The tread: one textured band round the loop, its texture running along the loop so that a
// scrolling offset moves the links forward on top and backward on the ground.
MeshPtr TrackMesh(const TankShape& s, float centreX) {
  MeshBuilder m("Track");
  const std::vector<Vector2> p = TrackProfile(s);
  const float x0 = centreX - s.trackWidth * 0.5f, x1 = centreX + s.trackWidth * 0.5f;
  float v = 0.0f;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vector2 a = p[i], b = p[(i + 1) % p.size()];
    const float v1 = v + glm::length(b - a) / s.metresPerTexture;
    const Vector3 a0{x0, a.x, a.y}, a1{x1, a.x, a.y}, b0{x0, b.x, b.y}, b1{x1, b.x, b.y};
    // Outward face: corners a (bottom-left) .. d, v along the run.
    m.Quad(a1, a0, b0, b1, Color::White(), {{0.0f, v}, {1.0f, v1}});
    v = v1;
  }
  return m.Finish();
}

// The links' inner sides, seen between the road wheels.
void TrackSides(MeshBuilder& m, const TankShape& s, float x) {
  const std::vector<Vector2> p = TrackProfile(s);
  Vector3 centre{x, s.trackHeight * 0.45f, 0.0f};
  for (size_t i = 0; i < p.size(); ++i) {
    const Vector2 a = p[i], b = p[(i + 1) % p.size()];
    const Vector3 pa{x, a.x * 0.92f + 0.03f, a.y * 0.97f}, pb{x, b.x * 0.92f + 0.03f, b.y * 0.97f};
    m.Tri(centre, pa, pb, kRubber * 1.2f);
    m.Tri(centre, pb, pa, kRubber * 1.2f);
  }
}

// A road wheel centred on the origin, axle along x, with spokes so the roll shows.
MeshPtr RoadWheel(float radius, float width, Color paint) {
  MeshBuilder m("RoadWheel");
  constexpr int sides = 14;
  const float h = width * 0.5f, hub = radius * 0.45f;
  for (int i = 0; i < sides; ++i) {
    const float a0 = 6.2831853f * float(i) / float(sides), a1 = 6.2831853f * float(i + 1) / float(sides);
    const Vector3 d0{0.0f, std::cos(a0), std::sin(a0)}, d1{0.0f, std::cos(a1), std::sin(a1)};
    const Vector3 r0 = d0 * radius, r1 = d1 * radius, c0 = d0 * hub, c1 = d1 * hub;
    m.Quad(r0 + Vector3(-h, 0, 0), r1 + Vector3(-h, 0, 0), r1 + Vector3(h, 0, 0), r0 + Vector3(h, 0, 0), kRubber, W());
    for (float side : {-1.0f, 1.0f}) {
      const Vector3 o{side * h, 0.0f, 0.0f};
      const Color disc = (i % 3 == 0) ? paint * 0.6f : paint;
      if (side > 0) {
        m.Quad(o + r0, o + c0, o + c1, o + r1, disc, W());
        m.Tri(o, o + c1, o + c0, kHub);
      } else {
        m.Quad(o + r1, o + c1, o + c0, o + r0, disc, W());
        m.Tri(o, o + c0, o + c1, kHub);
      }
    }
  }
  return m.Finish();
}

TexturePtr TreadTexture(int bars);

// Each tank copies it for itself, so its two tracks can run at different speeds.
const MaterialPtr& TrackMaterial(const TankShape& s) {
  static const MaterialPtr tank = Material::Create("TankTrack", Color::White(), TreadTexture(kTank.treadBars));
  static const MaterialPtr mammoth =
      Material::Create("MammothTankTrack", Color::White(), TreadTexture(kMammoth.treadBars));
  return &s == &kMammoth ? mammoth : tank;
}

// Hull, tracks and road wheels; returns the body.
GameObject* Hull(GameObject* root, const TankShape& s) {
  const float hw = s.width * 0.5f, hl = s.length * 0.5f, tx = hw - s.trackWidth * 0.5f;
  MeshBuilder m(s.name);
  // The hull between the tracks, the fenders over them, the sloped glacis and the engine deck.
  m.Box({0, (0.45f + s.hullTop) * 0.5f, 0}, {s.width - 2.0f * s.trackWidth + 0.1f, s.hullTop - 0.45f, s.length - 0.6f},
        s.paint, W());
  m.Box({0, s.hullTop + 0.05f, -0.1f}, {s.width + 0.06f, 0.1f, s.length - 0.2f}, s.dark, W());
  const float gz = hl - 0.1f, gy = s.hullTop + 0.1f;
  m.Quad({hw, gy, gz - 1.3f}, {-hw, gy, gz - 1.3f}, {-hw, gy - 0.5f, gz + 0.15f}, {hw, gy - 0.5f, gz + 0.15f}, s.paint * 1.08f, W());
  m.Box({0, s.hullTop + 0.3f, -0.4f}, {s.width - 0.7f, 0.4f, s.length - 2.6f}, s.paint, W());
  m.Box({0, s.hullTop + 0.52f, -hl + 1.0f}, {s.width - 1.2f, 0.06f, 1.3f}, kGunMetal, W());  // engine grille
  for (float x : {-0.5f, 0.5f}) m.Box({x * (s.width - 1.5f), s.hullTop + 0.2f, hl - 0.12f}, {0.22f, 0.14f, 0.08f}, Color(0.95f, 0.9f, 0.7f), W());
  // Side skirts over the upper run of the tracks, with a painted stripe.
  for (float side : {-1.0f, 1.0f}) {
    m.Box({side * (hw + 0.02f), s.hullTop - 0.18f, 0.0f}, {0.06f, 0.4f, s.length - 0.8f}, s.dark, W());
    m.Box({side * (hw + 0.055f), s.hullTop - 0.12f, 0.0f}, {0.01f, 0.1f, s.length - 1.2f}, s.stripe, W());
    TrackSides(m, s, side * (tx - s.trackWidth * 0.5f + 0.02f));
  }
  GameObject* body = Child(s.name, root, Vec3::zero);
  Draw(body, m);
  // Boxes above the wheel bottoms: only the wheel rays touch the road. The upper box stands in
  // for the turret, which turns and so carries no collider of its own.
  AddBox(body, {0, (0.38f + s.hullTop + 0.1f) * 0.5f, 0}, {s.width, s.hullTop + 0.1f - 0.38f, s.length});
  AddBox(body, {0, s.hullTop + 0.55f, -0.2f}, {s.width - 0.8f, 0.9f, s.length * 0.55f});

  for (float side : {-1.0f, 1.0f}) {
    GameObject* track = Child(std::string(s.name) + (side < 0 ? s.leftTrack : s.rightTrack), body, Vec3::zero);
    track->AddComponent<MeshRenderer>(TrackMesh(s, side * tx), TrackMaterial(s));
  }
  MeshPtr wheel = RoadWheel(s.wheelRadius, s.trackWidth * 0.8f, s.dark);
  const char* rear[3] = {"1", "2", "3"};
  for (size_t i = 0; i < s.wheelZ.size() && i < 4; ++i) {
    for (float side : {-1.0f, 1.0f}) {
      std::string name = std::string(s.name) + "Wheel" + (side < 0 ? "L" : "R");
      name += i == 0 ? std::string("F") : std::string("B") + rear[i - 1];
      GameObject* go = Child(name, body, {side * tx, s.wheelRadius, s.wheelZ[i]});
      go->AddComponent<MeshRenderer>(wheel, city::Materials().atlas);
    }
  }
  return body;
}

void BuildTank(GameObject* root) {
  const TankShape& s = kTank;
  GameObject* body = Hull(root, s);
  MeshBuilder t("TankTurret");
  // A low turret with a sloped front, a bustle at the back, the commander's cupola and a sight.
  t.Box({0, 0.3f, 0.0f}, {2.3f, 0.6f, 2.4f}, s.paint, W());
  t.Quad({1.15f, 0.6f, 1.2f}, {-1.15f, 0.6f, 1.2f}, {-1.0f, 0.0f, 1.75f}, {1.0f, 0.0f, 1.75f}, s.paint * 1.08f, W());
  t.Quad({1.0f, 0.0f, 1.75f}, {-1.0f, 0.0f, 1.75f}, {-1.15f, 0.0f, 1.2f}, {1.15f, 0.0f, 1.2f}, s.dark, W());
  for (float side : {-1.0f, 1.0f})
    t.Tri({side * 1.15f, 0.6f, 1.2f}, {side * 1.0f, 0.0f, 1.75f}, {side * 1.15f, 0.0f, 1.2f}, s.paint);
  t.Box({0, 0.25f, -1.55f}, {1.9f, 0.5f, 0.8f}, s.dark, W());
  t.Cylinder({0.55f, 0.6f, -0.4f}, 0.38f, 0.34f, 0.28f, 10, s.dark);
  t.Cylinder({0.55f, 0.88f, -0.4f}, 0.3f, 0.3f, 0.05f, 10, kGunMetal);
  t.Box({-0.6f, 0.72f, 0.5f}, {0.3f, 0.24f, 0.4f}, kGunMetal, W());
  t.Box({-0.6f, 0.74f, 0.71f}, {0.22f, 0.12f, 0.02f}, kLens, W());
  t.Box({0, 0.62f, -1.0f}, {0.06f, 0.9f, 0.06f}, kGunMetal, W());  // antenna
  t.Box({-1.2f, 0.35f, -0.6f}, {0.12f, 0.3f, 0.9f}, s.stripe * 0.8f, W());
  t.Box({1.2f, 0.35f, -0.6f}, {0.12f, 0.3f, 0.9f}, s.stripe * 0.8f, W());
  GameObject* turret = Child("TankTurret", body, {0, s.hullTop + 0.5f, -0.3f});
  Draw(turret, t);

  MeshBuilder b("TankTurretBarrel");
  // Mantlet, the long gun with its fume extractor and muzzle brake.
  b.Box({0, 0, 0.0f}, {0.8f, 0.5f, 0.5f}, s.dark, W());
  TubeZ(b, {0, 0, 0}, 0.13f, 0.2f, 4.6f, s.dark);
  TubeZ(b, {0, 0, 0}, 0.19f, 2.2f, 2.9f, s.dark * 0.9f);
  TubeZ(b, {0, 0, 0}, 0.18f, 4.55f, 4.95f, kGunMetal);
  GameObject* barrel = Child("TankTurretBarrel", turret, {0, 0.32f, 1.45f});
  Draw(barrel, b);
  Child("TankMuzzleFlash", barrel, {0, 0, 5.05f});
  Child("TankSmoke", root, {0, s.hullTop + 0.7f, -2.6f});
  Child("Spawners", root, {0, 0.5f, 0});
}

void BuildMammothTank(GameObject* root) {
  const TankShape& s = kMammoth;
  GameObject* body = Hull(root, s);
  MeshBuilder t("MammothTankTurret");
  t.Box({0, 0.4f, 0.0f}, {3.2f, 0.8f, 3.4f}, s.paint, W());
  t.Quad({1.6f, 0.8f, 1.7f}, {-1.6f, 0.8f, 1.7f}, {-1.4f, 0.0f, 2.4f}, {1.4f, 0.0f, 2.4f}, s.paint * 1.08f, W());
  t.Quad({1.4f, 0.0f, 2.4f}, {-1.4f, 0.0f, 2.4f}, {-1.6f, 0.0f, 1.7f}, {1.6f, 0.0f, 1.7f}, s.dark, W());
  for (float side : {-1.0f, 1.0f})
    t.Tri({side * 1.6f, 0.8f, 1.7f}, {side * 1.4f, 0.0f, 2.4f}, {side * 1.6f, 0.0f, 1.7f}, s.paint);
  t.Box({0, 0.35f, -2.1f}, {2.6f, 0.7f, 0.9f}, s.dark, W());
  t.Box({0, 0.82f, -0.2f}, {3.22f, 0.08f, 0.3f}, s.stripe, W());  // red band over the roof
  t.Cylinder({0.8f, 0.8f, -0.6f}, 0.45f, 0.4f, 0.32f, 10, s.dark);
  t.Box({-0.8f, 0.95f, 0.6f}, {0.36f, 0.3f, 0.5f}, kGunMetal, W());
  t.Box({-0.8f, 0.98f, 0.86f}, {0.26f, 0.14f, 0.02f}, kLens, W());
  GameObject* turret = Child("MammothTankTurret", body, {0, s.hullTop + 0.55f, -0.4f});
  Draw(turret, t);

  MeshBuilder b("MammothTankBarrels");
  b.Box({0, 0, 0}, {1.5f, 0.6f, 0.6f}, s.dark, W());
  for (float x : {-0.42f, 0.42f}) {
    TubeZ(b, {x, 0, 0}, 0.16f, 0.25f, 5.4f, s.dark);
    TubeZ(b, {x, 0, 0}, 0.23f, 2.6f, 3.3f, s.dark * 0.9f);
    TubeZ(b, {x, 0, 0}, 0.22f, 5.3f, 5.8f, kGunMetal);
  }
  GameObject* barrels = Child("MammothTankBarrels", turret, {0, 0.42f, 2.0f});
  Draw(barrels, b);
  Child("MammothTankMuzzleFlash1", barrels, {-0.42f, 0, 5.9f});
  Child("MammothTankMuzzleFlash2", barrels, {0.42f, 0, 5.9f});

  // The grenade launchers: a box of tubes on each cheek of the turret.
  MeshBuilder l("MammothTankLaunchers");
  for (float x : {-1.85f, 1.85f}) {
    l.Box({x, 0, 0}, {0.55f, 0.55f, 1.1f}, s.dark, W());
    for (float dx : {-0.13f, 0.13f})
      for (float dy : {-0.13f, 0.13f}) l.Box({x + dx, dy, 0.56f}, {0.18f, 0.18f, 0.02f}, kGunMetal * 0.4f, W());
  }
  GameObject* launchers = Child("MammothTankLaunchers", turret, {0, 0.45f, 0.3f});
  Draw(launchers, l);
  Child("MammothTankMuzzleFlash3", launchers, {-1.85f, 0, 0.7f});
  Child("MammothTankMuzzleFlash4", launchers, {1.85f, 0, 0.7f});
  Child("MammothTankSmoke", root, {0, s.hullTop + 0.8f, -3.4f});
  Child("Spawners", root, {0, 0.5f, 0});
}

// Steel links with raised bars across the run; `bars` bars per repeat.
TexturePtr TreadTexture(int bars) {
  constexpr int size = 64;
  auto t = std::make_shared<Texture>(size, size * 2, "Tread");
  uint32_t n = 0x9e3779b9u;
  for (int y = 0; y < size * 2; ++y) {
    const float phase = std::fmod(float(y) * float(bars) / float(size * 2), 1.0f);
    const bool bar = phase < 0.35f;
    const bool pin = phase > 0.9f;
    for (int x = 0; x < size; ++x) {
      n = n * 1664525u + 1013904223u;
      const float grit = float((n >> 24) & 0xff) / 255.0f * 0.05f;
      const bool guide = x > size * 0.44f && x < size * 0.56f;  // the centre guide horns
      float k = bar ? 0.36f : (pin ? 0.12f : 0.2f);
      if (guide && !bar) k = 0.3f;
      if (x < 3 || x >= size - 3) k *= 0.7f;
      t->SetPixel(x, y, Color(k + grit, k + grit, k * 0.95f + grit, 1.0f));
    }
  }
  return t;
}

MaterialPtr MakeTrackMaterial(const std::string& path) {
  if (path == "Materials/Vehicles/TankTrack_Material") return TrackMaterial(kTank);
  if (path == "Materials/Vehicles/MammothTankTrack_Material") return TrackMaterial(kMammoth);
  return nullptr;
}

// The cannon's flash: a hot ball of fire along the barrel and a grey cloud that hangs a moment.
void BuildCannonFlash(GameObject* root) {
  auto* fire = root->AddComponent<ParticleSystem>();
  fire->loop = false;
  fire->playOnAwake = false;
  fire->duration = 0.05f;
  fire->rateOverTime = 0.0f;
  fire->bursts.push_back({0.0f, 30});
  fire->startLifetime = MinMax(0.06f, 0.12f);
  fire->startSpeed = MinMax(4.0f, 12.0f);
  fire->startSize = MinMax(0.8f, 1.6f);
  fire->startColor = Color(1.0f, 0.9f, 0.55f);
  fire->startColor2 = Color(1.0f, 0.55f, 0.15f);
  fire->colorOverLifetime = true;
  fire->colorOverLifetimeStart = Color(1.0f, 0.85f, 0.5f);
  fire->colorOverLifetimeEnd = Color(1.0f, 0.4f, 0.1f, 0.0f);
  fire->sizeOverLifetimeStart = 1.0f;
  fire->sizeOverLifetimeEnd = 0.5f;
  fire->shape = ParticleShape::Cone;
  fire->shapeAngle = 18.0f;
  fire->shapeRadius = 0.1f;
  fire->simulationSpace = ParticleSimulationSpace::Local;

  GameObject* cloud = Child("Smoke", root, Vec3::zero);
  auto* smoke = cloud->AddComponent<ParticleSystem>();
  smoke->loop = false;
  smoke->playOnAwake = false;
  smoke->duration = 0.1f;
  smoke->rateOverTime = 0.0f;
  smoke->bursts.push_back({0.0f, 14});
  smoke->startLifetime = MinMax(0.8f, 1.5f);
  smoke->startSpeed = MinMax(1.5f, 6.0f);
  smoke->startSize = MinMax(0.8f, 1.4f);
  smoke->drag = 0.8f;
  smoke->gravityModifier = -0.03f;
  smoke->startColor = Color(0.62f, 0.6f, 0.56f, 0.7f);
  smoke->startColor2 = Color(0.45f, 0.44f, 0.42f, 0.6f);
  smoke->colorOverLifetime = true;
  smoke->colorOverLifetimeStart = Color(0.6f, 0.58f, 0.55f, 0.65f);
  smoke->colorOverLifetimeEnd = Color(0.5f, 0.5f, 0.5f, 0.0f);
  smoke->sizeOverLifetimeStart = 1.0f;
  smoke->sizeOverLifetimeEnd = 3.0f;
  smoke->shape = ParticleShape::Cone;
  smoke->shapeAngle = 35.0f;
  smoke->shapeRadius = 0.2f;
  smoke->simulationSpace = ParticleSimulationSpace::World;
  smoke->maxParticles = 60;
}

}  // namespace

void RegisterTankModels() {
  Resources::RegisterTemplate("Prefabs/Effects/TankMuzzleFlash_Prefab", BuildCannonFlash);
  Resources::RegisterTemplate("Prefabs/Vehicles/Tank_Prefab", BuildTank);
  Resources::RegisterTemplate("Prefabs/Vehicles/MammothTank_Prefab", BuildMammothTank);
  Resources::SetLoader<Material>(MakeTrackMaterial, "Tanks");
}

}  // namespace content
