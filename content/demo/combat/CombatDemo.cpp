/*
 * Stages a small battle: a yard with a back wall, a rocket gunner at the origin, seven enemies and
 * some loose crates about 25 units ahead, and a camera behind the gunner. BuildCombatDemoScene
 * loads the data and starts the managers first, because the characters are made from them. The
 * gunner gets his targets only after the enemies exist, since the list is filled once from the
 * character holder. RegisterCombatDemo makes the scene available under its name.
 */
#include "content/demo/combat/CombatDemo.h"

#include <vector>

#include "content/demo/combat/DemoCharacters.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "game/characters/CharacterManager.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/effects/AreaDamageManager.h"
#include "game/combat/effects/ExplosionManager.h"
#include "game/combat/effects/ImpactManager.h"
#include "game/data/GameLayers.h"
#include "game/services/AudioManager.h"
#include "game/services/PoolManager.h"
#include "game/data/Data.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/Loader.h"
#include "game/data/Scripts.h"
#include "game/data/GameDataTexts.h"
#include "game/missions/MissionManager.h"

using namespace gorsan;

namespace content {

using namespace engine;

namespace {

// Without start-up before it, the scene reads the shipped texts itself.
MaterialPtr Lit(const char* name, Color c) { return Material::Create(name, c); }

// The same size goes to the mesh and the collider, so what is seen is what stops bodies and shots.
// The position is the box's centre: a block of height 1 needs y = 0.5 to stand on the ground.
GameObject* Block(World& world, const char* name, Vector3 at, Vector3 size, const MaterialPtr& m, int layer) {
  GameObject* go = world.CreateObject(name);
  go->layer = layer;
  go->transform()->set_position(at);
  go->AddComponent<MeshRenderer>(Primitives::Box(size), m);
  go->AddComponent<BoxCollider>()->set_size(size);
  return go;
}

SpawnData Facing(Vector3 at, float yaw) {
  SpawnData s;
  s.position = at;
  s.rotation = Quat::Euler(0.0f, yaw, 0.0f);
  return s;
}

}  // namespace

void BuildCombatDemoScene(World& world) {
  // Without the texts there is no character data to build from, so the scene stays empty.
  if (!GameDataTexts::EnsureLoaded()) return;
  // An audio manager already in place means the services were started earlier; they are kept, not
  // started twice.
  if (!Scripts::audioManager) Scripts::Initialize();

  MissionManager::InitializeManagers();

  // Clears what an earlier scene left behind, so it must come before the settings below.
  RenderSettings::Reset();
  RenderSettings::ambientLight = {0.38f, 0.4f, 0.46f, 1};
  RenderSettings::fog = true;
  RenderSettings::fogMode = FogMode::Linear;
  RenderSettings::fogColor = {0.7f, 0.72f, 0.76f, 1};
  RenderSettings::fogStartDistance = 30.0f;
  RenderSettings::fogEndDistance = 160.0f;
  RenderSettings::skyTopColor = {0.25f, 0.45f, 0.78f, 1};
  RenderSettings::skyHorizonColor = {0.8f, 0.8f, 0.82f, 1};

  GameObject* sunGo = world.CreateObject("SunLight");
  sunGo->transform()->set_eulerAngles({45, -30, 0});
  auto* sun = sunGo->AddComponent<Light>();
  sun->type = LightType::Directional;
  sun->color = {1.0f, 0.95f, 0.85f};
  sun->intensity = 1.0f;

  // A concrete yard with a back wall the misses can ricochet off.
  Block(world, "Yard", {0, -0.5f, 20}, {80, 1, 80}, Lit("Concrete", {0.55f, 0.55f, 0.52f}), Layers::Default);
  Block(world, "BackWall", {0, 2.0f, 42}, {40, 4, 1}, Lit("Wall", {0.62f, 0.45f, 0.38f}), Layers::Default);
  for (int i = 0; i < 8; ++i) {
    const float x = -17.5f + float(i) * 5.0f;
    // Centred at 0.01 and 0.02 thick, a stripe lies on the yard's surface at y = 0 instead of
    // sharing its plane. The eight run from x = -17.5 to 17.5.
    Block(world, "Stripe", {x, 0.01f, 20}, {0.2f, 0.02f, 40}, Lit("Paint", {0.85f, 0.8f, 0.3f}), Layers::Default);
  }

  // The gunner: the hero's body with a rocket launcher.
  GameObject* gunner = Loader::LoadSceneObject("Gorsan/Gorsan_Prefab");
  // A gunner that fails to load is tolerated: the rest of the scene is built and nobody shoots.
  if (gunner) {
    auto* fighter = gunner->AddComponent<DemoFighter>();
    fighter->enemy = false;
    auto data = std::make_shared<CharacterData>();
    // Fills the data from the "Gorsan" entry before Initialize receives it.
    GenericFunctionsScript::ParseEntryToClass(Data::SharedDict("Characters"), "Gorsan", *data);
    fighter->Initialize("Gorsan", CONTROLLER::User, data, Facing({0, 0, 0}, 0.0f));
  }

  // The group: enemies of every kind standing around a stack of crates.
  const char* types[] = {"EnemySoldier", "EnemySwat", "EnemySuit", "EnemyArmored",
                         "EnemySoldier", "EnemySuit", "EnemySwat"};
  const Vector3 spots[] = {{-3.0f, 0, 22}, {-1.0f, 0, 24}, {1.5f, 0, 23}, {3.5f, 0, 25},
                           {-4.5f, 0, 26}, {0.5f, 0, 27}, {2.5f, 0, 28.5f}};
  // The yaw of 180 turns the enemies towards the gunner, who stands at the origin facing +Z.
  for (int i = 0; i < 7; ++i) CharacterManager::AddCharacter(types[i], CONTROLLER::AI, Facing(spots[i], 180.0f));
  // They stand for the rockets: no hunting in the demo.
  CharacterManager::AllowInputEnemies(false);

  auto crateMat = Lit("Crate", {0.6f, 0.44f, 0.26f});
  // The third crate is the top of the stack: at y = 1.5 it spans x -0.5 to 0.5 and so rests on
  // both of the first two, whose tops are at y = 1.
  const Vector3 crates[] = {{-0.5f, 0.5f, 25.5f}, {0.6f, 0.5f, 25.7f}, {0.0f, 1.5f, 25.6f},
                            {-2.2f, 0.5f, 27.5f}, {4.8f, 0.5f, 23.5f}, {-5.5f, 0.5f, 23.0f}};
  for (const Vector3& at : crates) {
    GameObject* crate = Block(world, "Crate", at, {1, 1, 1}, crateMat, gorsan::GameLayers::Destructibles);
    crate->AddComponent<Rigidbody>()->set_mass(2.0f);
  }

  if (gunner) {
    auto* gun = gunner->AddComponent<DemoRocketGunner>();
    if (GameObject* holder = CharacterManager::characterHolder.get())
      for (Transform* t : holder->transform()->children()) gun->targets.emplace_back(t->gameObject());
  }

  GameObject* camGo = world.CreateObject("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform()->set_position({3.0f, 2.6f, -4.5f});
  camGo->transform()->LookAt(Vector3(0.0f, 1.0f, 14.0f));
  auto* cam = camGo->AddComponent<Camera>();
  cam->fieldOfView = 48;
  cam->nearClipPlane = 0.3f;
  cam->farClipPlane = 300;
  // Added after LookAt, because the shake takes the camera's rotation at its Start as the pose to
  // return to.
  camGo->AddComponent<DemoCameraShake>();
  Debug::Log("[CombatDemo] Built: 1 gunner, 7 enemies, 6 crates");
}

void RegisterCombatDemo(World& world) { world.RegisterScene("CombatDemo", 60, BuildCombatDemoScene); }

}  // namespace content
