/*
 * Assembles a street from scaled primitives. BuildShowcaseScene sets the global render settings,
 * then adds camera, sun, ground, building rows, lamps and props, and calls the helpers for the
 * figure and the fire near the end. Most solid shapes go through Box, which reuses the shared cube
 * mesh, with materials from Lit. The road runs along z and x is the distance from its middle, so
 * the widths of road, pavement and buildings depend on one another.
 */
#include "content/showcase/ShowcaseScene.h"

#include <string>

#include "content/textures/CityTextures.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"

namespace content {
using namespace engine;

namespace {

// The title line, handed to the 2D list every frame.
class ShowcaseCaption : public Behaviour {
  GORSAN_CLONEABLE(ShowcaseCaption)
 public:
  void LateUpdate() override {
    RenderModule* rm = RenderModule::Current();
    if (!rm) return;
    float w = float(Screen::width);
    Quad2D bar;
    bar.rect = {0, 0, w, 56};
    bar.color = {0, 0, 0, 0.45f};
    rm->drawList2D().AddQuad(bar);
    Text2D t;
    t.text = "GORSAN";
    // Margins of 8 above and below fill the 56 high bar: 8 + 40 + 8. At a screen width of 1280 the
    // text runs from 24 to 1256.
    t.rect = {24, 8, w - 48, 40};
    t.fontSize = 32;
    t.bold = true;
    t.alignment = TextAnchor::MiddleLeft;
    t.color = {1.0f, 0.82f, 0.25f, 1};
    t.outline = true;
    rm->drawList2D().AddText(t);
    // The copy keeps the rectangle and outline, so both lines share one row and only their
    // alignment holds them apart.
    Text2D m = t;
    m.text = "Mission 1: clear the street";
    m.fontSize = 20;
    m.bold = false;
    m.alignment = TextAnchor::MiddleRight;
    m.color = Color::White();
    rm->drawList2D().AddText(m);
  }
};

// Position and scale are local. A parent should be unscaled, as the figure's root is, or the box
// is stretched along with it.
GameObject* Box(World& world, const char* name, Vector3 pos, Vector3 size, const MaterialPtr& mat,
                GameObject* parent = nullptr) {
  GameObject* go = world.CreateObject(name, parent);
  go->transform()->set_localPosition(pos);
  go->transform()->set_localScale(size);
  go->AddComponent<MeshRenderer>(Primitives::Shared(PrimitiveType::Cube), mat);
  return go;
}

// Textured materials pass white as the colour, so that the tint leaves the texture's own colours
// alone.
MaterialPtr Lit(const char* name, Color c, TexturePtr tex = nullptr) {
  return Material::Create(name, c, std::move(tex));
}

// All parts hang on one unscaled root, so `at` marks the ground between the feet and `yaw` turns
// the whole figure. Parts overlap slightly to hide the joints: the legs end at 0.9, the torso
// starts at 0.875.
void BuildFigure(World& world, Vector3 at, float yaw) {
  auto skin = Lit("Skin", {0.93f, 0.72f, 0.56f});
  auto shirt = Lit("Shirt", {0.15f, 0.35f, 0.75f});
  auto trousers = Lit("Trousers", {0.18f, 0.18f, 0.2f});
  auto boots = Lit("Boots", {0.3f, 0.2f, 0.12f});
  GameObject* root = world.CreateObject("Figure");
  root->transform()->set_position(at);
  root->transform()->set_eulerAngles({0, yaw, 0});
  Box(world, "LegL", {-0.13f, 0.45f, 0}, {0.2f, 0.9f, 0.22f}, trousers, root);
  Box(world, "LegR", {0.13f, 0.45f, 0}, {0.2f, 0.9f, 0.22f}, trousers, root);
  Box(world, "BootL", {-0.13f, 0.05f, 0.05f}, {0.22f, 0.12f, 0.32f}, boots, root);
  Box(world, "BootR", {0.13f, 0.05f, 0.05f}, {0.22f, 0.12f, 0.32f}, boots, root);
  Box(world, "Torso", {0, 1.2f, 0}, {0.55f, 0.65f, 0.3f}, shirt, root);
  GameObject* armL = Box(world, "ArmL", {-0.36f, 1.18f, 0.05f}, {0.16f, 0.62f, 0.16f}, shirt, root);
  armL->transform()->set_localEulerAngles({-20, 0, 8});
  GameObject* armR = Box(world, "ArmR", {0.36f, 1.2f, 0.18f}, {0.16f, 0.62f, 0.16f}, shirt, root);
  armR->transform()->set_localEulerAngles({-70, 0, 0});
  Box(world, "Gun", {0.36f, 1.36f, 0.55f}, {0.08f, 0.12f, 0.45f}, Lit("GunMetal", {0.12f, 0.12f, 0.13f}), root);
  Box(world, "Head", {0, 1.72f, 0}, {0.3f, 0.32f, 0.3f}, skin, root);
  Box(world, "Hair", {0, 1.88f, -0.02f}, {0.32f, 0.08f, 0.32f}, Lit("Hair", {0.15f, 0.1f, 0.06f}), root);
}

void BuildFire(World& world, Vector3 at) {
  auto dot = SoftDotTexture(64);
  GameObject* fire = world.CreateObject("Fire");
  fire->transform()->set_position(at + Vector3(0, 1.3f, 0));  // out of the wreck's roof
  fire->transform()->set_eulerAngles({-90, 0, 0});  // cone points up
  auto* ps = fire->AddComponent<ParticleSystem>();
  ps->rateOverTime = 60;
  ps->startLifetime = {0.6f, 1.1f};
  ps->startSpeed = {1.5f, 3.0f};
  ps->startSize = {0.8f, 1.4f};
  ps->shapeRadius = 0.6f;
  ps->shapeAngle = 12;
  ps->startColor = {1.0f, 0.55f, 0.12f, 0.9f};
  ps->startColor2 = {1.0f, 0.85f, 0.3f, 0.9f};
  ps->sizeOverLifetimeStart = 1.0f;
  ps->sizeOverLifetimeEnd = 0.2f;
  ps->colorOverLifetime = true;
  ps->colorOverLifetimeStart = Color::White();
  ps->colorOverLifetimeEnd = {1, 0.3f, 0.1f, 0};
  auto fireMat = Material::Create("Fire", Color::White(), dot);
  // Overlapping flames add up to a brighter core. Without depth writes, the transparent corners of
  // one particle cannot cut out the particles behind it.
  fireMat->blendMode = BlendMode::Additive;
  fireMat->lit = false;
  fireMat->depthWrite = false;
  ps->material = fireMat;

  GameObject* smoke = world.CreateObject("Smoke", fire);
  // The parent is tipped so that its local z points up: this puts the smoke 0.8 above the flames'
  // origin, and the identity rotation keeps the upward cone.
  smoke->transform()->set_localPosition({0, 0, 0.8f});
  smoke->transform()->set_localRotation(Quat::identity);
  auto* sp = smoke->AddComponent<ParticleSystem>();
  sp->rateOverTime = 14;
  sp->startLifetime = {2.5f, 3.5f};
  sp->startSpeed = {1.0f, 1.8f};
  sp->startSize = {0.8f, 1.4f};
  sp->shapeAngle = 18;
  sp->startColor = {0.25f, 0.24f, 0.23f, 0.55f};
  sp->sizeOverLifetimeEnd = 3.0f;
  sp->colorOverLifetime = true;
  sp->colorOverLifetimeEnd = {1, 1, 1, 0};
  auto smokeMat = Material::Create("Smoke", Color::White(), dot);
  // Dark smoke has to darken what lies behind it, which additive blending cannot do.
  smokeMat->blendMode = BlendMode::Transparent;
  smokeMat->lit = false;
  smokeMat->depthWrite = false;
  sp->material = smokeMat;

  auto* glow = fire->AddComponent<Light>();
  glow->type = LightType::Point;
  glow->color = {1.0f, 0.55f, 0.2f};
  glow->intensity = 2.0f;
  glow->range = 9.0f;
  // The burning car the fire comes from.
  auto wreck = Lit("Wreck", {0.16f, 0.13f, 0.12f});
  Box(world, "Wreck", at + Vector3(0, 0.45f, 0), {1.9f, 0.9f, 4.2f}, wreck);
  Box(world, "WreckRoof", at + Vector3(0, 1.1f, -0.2f), {1.7f, 0.5f, 2.2f}, wreck);
}

}  // namespace

void BuildShowcaseScene(World& world) {
  // The settings are static and outlast a scene, so they are reset first; a reset further down
  // would wipe the values set here.
  RenderSettings::Reset();
  RenderSettings::ambientLight = {0.36f, 0.38f, 0.45f, 1};
  RenderSettings::fog = true;
  RenderSettings::fogMode = FogMode::Linear;
  RenderSettings::fogColor = {0.72f, 0.74f, 0.78f, 1};
  // Fog is full at 150, so the end of the street, beyond z 200, fades out well before the camera's
  // far plane at 400.
  RenderSettings::fogStartDistance = 20.0f;
  RenderSettings::fogEndDistance = 150.0f;
  RenderSettings::skyTopColor = {0.22f, 0.42f, 0.78f, 1};
  RenderSettings::skyHorizonColor = {0.78f, 0.8f, 0.84f, 1};

  GameObject* camGo = world.CreateObject("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform()->set_position({-3.2f, 2.6f, -9.5f});
  camGo->transform()->LookAt(Vector3(1.0f, 1.6f, 8.0f));
  auto* cam = camGo->AddComponent<Camera>();
  cam->fieldOfView = 60;
  cam->nearClipPlane = 0.3f;
  cam->farClipPlane = 400;
  cam->imageEffects.enabled = true;

  GameObject* sunGo = world.CreateObject("SunLight");
  sunGo->transform()->set_eulerAngles({40, -35, 0});
  auto* sun = sunGo->AddComponent<Light>();
  sun->type = LightType::Directional;
  sun->color = {1.0f, 0.96f, 0.86f};
  sun->intensity = 1.05f;

  // Ground: road along Z, pavements, grass beyond.
  auto road = Lit("Road", Color::White(), RoadTexture());
  road->mainTextureScale = {1, 20};
  auto pave = Lit("Pavement", Color::White(), PavementTexture());
  pave->mainTextureScale = {2, 60};
  auto grass = Lit("Grass", Color::White(), GrassTexture());
  grass->mainTextureScale = {30, 30};
  auto ground = world.CreateObject("Grass");
  ground->transform()->set_position({0, -0.05f, 100});
  ground->transform()->set_localScale({60, 1, 60});
  ground->AddComponent<MeshRenderer>(Primitives::Shared(PrimitiveType::Plane), grass);
  // Turned so the texture's length runs down the street.
  GameObject* roadGo = Box(world, "Road", {0, -0.02f, 100}, {240, 0.04f, 10}, road);
  // After the quarter turn the 240 long side lies along z, from -20 to 220, and the road covers x
  // -5 to 5. The pavements, 4 wide and centred at 7, join it there and end at 9.
  roadGo->transform()->set_eulerAngles({0, 90, 0});
  Box(world, "PavementL", {-7, 0.08f, 100}, {4, 0.16f, 240}, pave);
  Box(world, "PavementR", {7, 0.08f, 100}, {4, 0.16f, 240}, pave);

  // Buildings on both sides; a few facade styles shared so they batch.
  const Color walls[] = {{0.80f, 0.72f, 0.60f}, {0.62f, 0.36f, 0.28f}, {0.55f, 0.60f, 0.66f},
                         {0.86f, 0.83f, 0.74f}};
  MaterialPtr facades[4];
  for (int i = 0; i < 4; ++i) {
    facades[i] = Lit("Facade", Color::White(), FacadeTexture(walls[i], 4, 3, uint32_t(20 + i)));
  }
  auto roofMat = Lit("Roof", {0.32f, 0.3f, 0.3f});
  // The fixed start value gives the same street on each run. The sequence carries on from the left
  // row to the right, so the rows differ.
  uint32_t h = 7;
  for (int side = -1; side <= 1; side += 2) {
    float z = -8.0f;
    int i = side < 0 ? 0 : 2;
    while (z < 200.0f) {
      h = h * 1103515245u + 12345u;
      // Higher bits are used because the low bits of such a generator repeat quickly. Widths range
      // from 8 to 13 and heights from 8 to 29; the first building gets 9 and 27.
      float width = 8.0f + float((h >> 8) % 6);
      float height = 8.0f + float((h >> 12) % 22);
      float depth = 10.0f;
      float x = side * (9.0f + depth * 0.5f);
      // Each building needs its own copy, since the texture scale depends on its size and would
      // otherwise change on all buildings with that facade. For 9 by 27 it is round(2.25) = 2 by
      // round(3.375) = 3.
      auto mat = facades[i++ % 4]->Copy();
      mat->mainTextureScale = {std::round(width / 4.0f), std::round(height / 8.0f)};
      Box(world, "Building", {x, height * 0.5f, z + width * 0.5f}, {depth, height, width}, mat);
      Box(world, "RoofEdge", {x, height + 0.25f, z + width * 0.5f}, {depth + 0.4f, 0.5f, width + 0.4f}, roofMat);
      // Leaves a gap of 1: the first building covers z -8 to 1 and the next starts at 2.
      z += width + 1.0f;
    }
  }

  // Street lamps with a warm glow.
  auto pole = Lit("LampPole", {0.2f, 0.22f, 0.24f});
  auto bulb = Lit("LampBulb", {1, 0.9f, 0.6f});
  // The heads only look lit: emission brightens them, but no Light is added, so they cast nothing
  // on the street.
  bulb->emissionColor = {1.0f, 0.85f, 0.5f};
  for (int k = 0; k < 6; ++k) {
    float z = float(k) * 18.0f;
    for (int side = -1; side <= 1; side += 2) {
      Box(world, "LampPole", {side * 5.6f, 2.2f, z}, {0.15f, 4.4f, 0.15f}, pole);
      Box(world, "LampHead", {side * 5.2f, 4.4f, z}, {0.9f, 0.12f, 0.3f}, bulb);
    }
  }

  // A parked car, some crates and a barrel.
  auto carPaint = Lit("CarPaint", {0.8f, 0.12f, 0.1f});
  auto glass = Lit("CarGlass", {0.2f, 0.26f, 0.32f});
  Box(world, "CarBody", {3.3f, 0.55f, 12}, {1.9f, 0.8f, 4.3f}, carPaint);
  Box(world, "CarCabin", {3.3f, 1.2f, 11.8f}, {1.7f, 0.6f, 2.3f}, glass);
  auto metal = Lit("Metal", Color::White(), MetalTexture());
  for (int k = 0; k < 3; ++k)
    Box(world, "Crate", {-6.2f + k * 0.2f, 0.6f + k * 0.0f, 3.0f + k * 1.1f}, {0.9f, 0.9f, 0.9f}, metal);
  GameObject* barrel = world.CreateObject("Barrel");
  barrel->transform()->set_position({-5.0f, 0.6f, 5.5f});
  barrel->transform()->set_localScale({0.8f, 0.5f, 0.8f});
  barrel->AddComponent<MeshRenderer>(Primitives::Shared(PrimitiveType::Cylinder), Lit("Barrel", {0.2f, 0.45f, 0.25f}));

  BuildFigure(world, {0.8f, 0.0f, -3.0f}, 15.0f);
  BuildFire(world, {-2.2f, 0.0f, 8.0f});

  GameObject* ui = world.CreateObject("Caption");
  ui->AddComponent<ShowcaseCaption>();
}

}  // namespace content
