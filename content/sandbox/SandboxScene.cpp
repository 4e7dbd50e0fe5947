/*
 * Builds the sandbox street in code. BuildSandboxScene makes sure that data and services exist,
 * then adds light, street, spawn point and targets, and the director last, because its Start finds
 * the spawn point by name. Block makes the street's visible geometry by scaling a shared cube, and
 * the houses vary through a generator with a fixed seed, so the street comes out the same each
 * time.
 */
#include "content/sandbox/SandboxScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/figures/FigureBuilder.h"
#include "content/sandbox/SandboxDirector.h"
#include "content/sandbox/SandboxTarget.h"
#include "content/city/LevelBounds.h"
#include "content/textures/CityTextures.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "game/data/Data.h"
#include "game/data/DataTypes.h"
#include "game/data/GameLayers.h"
#include "game/data/Scripts.h"
#include "game/data/GameDataTexts.h"

using namespace gorsan;

namespace content {

namespace {

using namespace engine;

// Started directly: the data texts and the services the hero needs.
void EnsureGameData() {
  // Each check leaves alone what an earlier scene has already loaded.
  if (!Data::Shared) GameDataTexts::Load();
  if (!Scripts::audioManager) Scripts::Initialize();
}

// The position is the block's centre and the size its full extent: Ground at y -0.5 with height 1
// has its top at 0. A block that isn't solid gets no collider and is only seen.
GameObject* Block(World& world, const char* name, Vector3 at, Vector3 size, const MaterialPtr& mat, int layer,
                  bool solid = true) {
  GameObject* go = world.CreateObject(name);
  go->layer = layer;
  go->transform()->set_position(at);
  go->transform()->set_localScale(size);
  go->AddComponent<MeshRenderer>(Primitives::Shared(PrimitiveType::Cube), mat);
  if (solid) go->AddComponent<BoxCollider>();
  return go;
}

void Lighting(World& world) {
  // These settings are static, so the reset clears what the previous scene left in fields not set
  // below.
  RenderSettings::Reset();
  RenderSettings::ambientLight = {0.38f, 0.40f, 0.47f, 1};
  RenderSettings::fog = true;
  RenderSettings::fogMode = FogMode::Linear;
  RenderSettings::fogColor = {0.72f, 0.74f, 0.78f, 1};
  // Fog grows evenly between the two distances: none up to 30, half at 105, full from 180.
  RenderSettings::fogStartDistance = 30.0f;
  RenderSettings::fogEndDistance = 180.0f;
  RenderSettings::skyTopColor = {0.22f, 0.42f, 0.78f, 1};
  RenderSettings::skyHorizonColor = {0.78f, 0.8f, 0.84f, 1};
  GameObject* sunGo = world.CreateObject("SunLight");
  sunGo->transform()->set_eulerAngles({42, -30, 0});
  auto* sun = sunGo->AddComponent<Light>();
  sun->type = LightType::Directional;
  sun->color = {1.0f, 0.96f, 0.86f};
  sun->intensity = 1.05f;
}

// A street running along +Z with pavements, houses on both sides and a pond in a side yard.
void Street(World& world) {
  auto road = Material::Create("Road", Color::White(), RoadTexture());
  // Repeats across and along the 10 by 200 road, one every 12.5 units of length. The pavement's 2
  // by 40 gives tiles of 2 by 5.
  road->mainTextureScale = {1, 16};
  auto pave = Material::Create("Pavement", Color::White(), PavementTexture());
  pave->mainTextureScale = {2, 40};
  Block(world, "Ground", {0, -0.5f, 40}, {160, 1.0f, 200}, Material::Create("Yard", Color::FromBytes(96, 110, 70)),
        Layers::Default);
  // Just a thin skin 0.02 high with no collider; the hero walks on the ground beneath it.
  GameObject* roadGo = Block(world, "Road", {0, 0.01f, 40}, {10, 0.02f, 200}, road, Layers::Default, false);
  (void)roadGo;
  // Covers x from -9 to -5 with its top at 0.16, the height at which Target3 stands on the
  // opposite pavement.
  Block(world, "PavementL", {-7, 0.08f, 40}, {4, 0.16f, 200}, pave, Layers::Default);
  Block(world, "PavementR", {7, 0.08f, 40}, {4, 0.16f, 200}, pave, Layers::Default);

  const Color walls[] = {{0.80f, 0.72f, 0.60f}, {0.62f, 0.36f, 0.28f}, {0.55f, 0.60f, 0.66f}, {0.86f, 0.83f, 0.74f}};
  auto roof = Material::Create("Roof", {0.32f, 0.3f, 0.3f});
  // Seed and house counter run on from the left row into the right one, so the two sides differ.
  // The unsigned multiplication is meant to wrap.
  uint32_t h = 11;
  int i = 0;
  for (int side = -1; side <= 1; side += 2) {
    for (float z = -20.0f; z < 130.0f;) {
      h = h * 1103515245u + 12345u;
      // Widths run from 8 to 13 and heights from 7 to 24. Both use higher bits, because the lowest
      // bits of such a generator repeat quickly. The first house comes out 8 wide and 23 high, its
      // facade repeating 2 by 3 times, and fills z from -20 to -12; the next starts at -11.7.
      const float width = 8.0f + float((h >> 8) % 6);
      const float height = 7.0f + float((h >> 12) % 18);
      // Each house needs its own material, since the texture scale set below depends on its size.
      // The counter cycles through four wall colours and gives each facade its own seed.
      auto facade = Material::Create("Facade", Color::White(), FacadeTexture(walls[i % 4], 4, 3, 40u + uint32_t(i)));
      ++i;
      facade->mainTextureScale = {std::round(width / 4.0f), std::round(height / 8.0f)};
      // With a depth of 10 the house covers 9 to 19 on its side, so its front meets the outer edge
      // of the pavement.
      const float x = side * 14.0f;
      Block(world, "Building", {x, height * 0.5f, z + width * 0.5f}, {10, height, width}, facade, gorsan::GameLayers::Buildings);
      Block(world, "RoofEdge", {x, height + 0.25f, z + width * 0.5f}, {10.4f, 0.5f, width + 0.4f}, roof,
            gorsan::GameLayers::Buildings);
      // A seam between houses, too narrow for the hero to slip out through.
      z += width + 0.3f;
    }
  }
  // The street is the level: walls close its ends, and invisible ones behind the houses and
  // above the roofs hold the hero in (the ground goes on only for the look of it).
  auto endWall = Material::Create("EndWall", Color::FromBytes(120, 115, 110));
  // Its width of 18 spans road and both pavements, from one row of house fronts to the other.
  Block(world, "EndWallSouth", {0.0f, 4.0f, -21.0f}, {18.0f, 8.0f, 1.0f}, endWall, Layers::Default);
  Block(world, "EndWallNorth", {0.0f, 4.0f, 133.0f}, {18.0f, 8.0f, 1.0f}, endWall, Layers::Default);
  // The limits match the backs of the houses at 19 and the outer faces of the end walls at -21.5
  // and 133.5.
  BuildLevelBounds(world, -19.0f, 19.0f, -21.5f, 133.5f);
  // Cover to jump on and a wall to fly over.
  auto crate = Material::Create("Crate", Color::FromBytes(150, 110, 60));
  Block(world, "Crate", {3.0f, 0.6f, 6.0f}, {1.2f, 1.2f, 1.2f}, crate, Layers::Default);
  Block(world, "Crate", {3.0f, 1.8f, 6.0f}, {1.2f, 1.2f, 1.2f}, crate, Layers::Default);
  // Blocks the road alone, x from -5 to 5; the pavements still lead round it.
  Block(world, "Wall", {0.0f, 2.5f, 45.0f}, {10.0f, 5.0f, 0.6f}, Material::Create("Wall", Color::FromBytes(130, 130, 125)),
        Layers::Default);
  // The pond: its water is a trigger on the water layer.
  Block(world, "PondEdge", {-5.0f, 0.1f, -8.0f}, {6.5f, 0.2f, 6.5f}, pave, Layers::Default, false);
  auto waterMat = Material::Create("Water", Color(0.15f, 0.35f, 0.55f, 0.85f));
  waterMat->blendMode = BlendMode::Transparent;
  // Made without the solid collider, which would hold the hero on the surface; the trigger added
  // next lets him sink in.
  GameObject* water = Block(world, "Water", {-5.0f, 0.25f, -8.0f}, {6.0f, 0.5f, 6.0f}, waterMat, gorsan::GameLayers::Water, false);
  water->AddComponent<BoxCollider>()->set_isTrigger(true);
}

void Target(World& world, const char* name, Vector3 at, float health) {
  GameObject* go = world.CreateObject(name);
  go->transform()->set_position(at);
  // Turned to look back down the street at the hero.
  go->transform()->set_eulerAngles({0, 180, 0});
  BuildFigure(go, LookForCharacter("EnemySuit"));
  // Walks the whole figure with a stack and puts each part on the enemies' layer. It has to follow
  // BuildFigure, which creates those parts.
  std::vector<Transform*> stack{go->transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject()->layer = gorsan::GameLayers::Enemies;
    for (Transform* c : t->children()) stack.push_back(c);
  }
  // Comes after the figure is built, because Setup looks up the Animator on this object.
  go->AddComponent<SandboxTarget>()->Setup(health);
}

}  // namespace

void BuildSandboxScene(World& world) {
  EnsureGameData();
  Lighting(world);
  Street(world);
  // The hero turns a quarter left when he is built, so this faces him up the street.
  GameObject* spawn = world.CreateObject("GorsanSpawn");
  spawn->transform()->SetPositionAndRotation({0.0f, 0.2f, 0.0f}, Quat::Euler(Vector3(0.0f, 90.0f, 0.0f)));
  Target(world, "Target1", {0.0f, 0.0f, 20.0f}, 100.0f);
  Target(world, "Target2", {-4.0f, 0.0f, 26.0f}, 100.0f);
  Target(world, "Target3", {5.0f, 0.16f, 30.0f}, 150.0f);
  world.CreateObject("Sandbox")->AddComponent<SandboxDirector>();
  Debug::Log("[Sandbox] Scene built");
}

}  // namespace content
