#include "content/city/CityAnchors.h"

#include <string>

#include "content/city/CityLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "game/camera/SkyboxCameraScript.h"

using namespace gorsan;

namespace content::city {
using namespace engine;

namespace {
struct Anchor {
  const char* name;
  Vector3 position;
  Vector3 lookAt;
};

const Anchor kAnchors[] = {
    // Over the water, the skyline across the harbour.
    {"StartMenuCamera_Dummy", {60.0f, 22.0f, 300.0f}, {0.0f, 28.0f, 60.0f}},
    // Down the main street between the towers.
    {"MenuCamera_Dummy", {-4.0f, 3.2f, -48.0f}, {2.0f, 14.0f, 40.0f}},
    // Dropping towards the hero's spawn point.
    {"EndMenuCamera_Dummy", {10.0f, 16.0f, -100.0f}, {0.0f, 1.0f, -70.0f}},
    {"MissionSelectCamera_Dummy", {-230.0f, 130.0f, -230.0f}, {-10.0f, 0.0f, -10.0f}},
    // The military base: where the upgrades come from.
    {"ShopCamera_Dummy", {StreetLine(5) - 55.0f, 16.0f, -190.0f}, {StreetLine(5), 2.0f, -255.0f}},
    {"AchievementsCamera_Dummy", {BlockCentre(2) + 20.0f, 6.0f, BlockCentre(3) - 22.0f}, {BlockCentre(2), 2.5f, BlockCentre(3)}},
    {"CreditsCamera_Dummy", {-110.0f, 5.0f, 232.0f}, {-50.0f, 12.0f, 190.0f}},
    // On a rooftop, looking over downtown.
    {"SettingsCamera_Dummy", {110.0f, 48.0f, -110.0f}, {0.0f, 22.0f, 0.0f}},
    {"HelpCamera_Dummy", {StreetLine(4) + 4.0f, 1.9f, StreetLine(2) - 3.0f}, {StreetLine(4) - 6.0f, 3.0f, StreetLine(3)}},
    // Cinematic shots: a boss on the middle pier, the big boss at the base.
    {"KatieCamera_Dummy", {8.0f, 3.5f, kHarbourEdge + 6.0f}, {0.0f, 1.5f, kHarbourEdge + 30.0f}},
    {"BigBossCamera_Dummy", {StreetLine(5) + 30.0f, 5.0f, -225.0f}, {StreetLine(5), 2.0f, -255.0f}},
};

constexpr int kMissions = 30;
constexpr float kSkyCameraHeight = 20.0f;
}  // namespace

const std::vector<std::string>& CameraAnchorNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Anchor& a : kAnchors) n.emplace_back(a.name);
    return n;
  }();
  return names;
}

void BuildSunAndSky(World& world) {
  GameObject* sunObject = world.CreateObject("SunLight");
  sunObject->transform()->set_eulerAngles({42.0f, -38.0f, 0.0f});
  auto* sun = sunObject->AddComponent<Light>();
  sun->type = LightType::Directional;
  sun->color = {1.0f, 0.97f, 0.86f, 1.0f};
  sun->intensity = 1.0f;
  sun->shadows = LightShadows::Soft;

  // The dome; its material's texture is the style's sky panorama.
  GameObject* dome = world.CreateObject("Skybox_Prefab");
  dome->layer = 8;  // Skybox
  dome->transform()->set_position({0.0f, kSkyCameraHeight, 0.0f});
  dome->transform()->set_localScale({1800.0f, 1800.0f, 1800.0f});
  auto skyMaterial = Material::Create("Skybox", Color::White());
  skyMaterial->lit = false;
  skyMaterial->fog = false;
  skyMaterial->doubleSided = true;
  dome->AddComponent<MeshRenderer>(Primitives::Sphere(0.5f, 24, 12), skyMaterial);
  RenderSettings::skybox = skyMaterial;

  GameObject* skyCamera = world.CreateObject("SkyboxCamera");
  skyCamera->layer = 8;
  auto* cam = skyCamera->AddComponent<Camera>();
  cam->cullingMask = Layers::Bit(8);
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->depth = -10.0f;
  cam->nearClipPlane = 1.0f;
  cam->farClipPlane = 2000.0f;
  skyCamera->AddComponent<SkyboxCameraScript>()->verticalOffset = kSkyCameraHeight;
}

void BuildCameraAnchors(World& world) {
  GameObject* holder = world.CreateObject("CameraAnchors");
  for (const Anchor& a : kAnchors) {
    GameObject* go = world.CreateObject(a.name, holder);
    go->transform()->set_position(a.position);
    go->transform()->LookAt(a.lookAt);
  }
}

namespace {

struct SpawnPoint {
  const char* name;
  Vector3 position;
  float yaw;  // degrees; 0 faces north (+z)
};

// A mission starts the hero at "GorsanSpawn" + its spawnLocation; each point stands on a road
// short of where that location's missions are fought, so he walks into the fight.
const SpawnPoint kSpawnPoints[] = {
    // On the main street, south of downtown, facing north up the street.
    {"GorsanSpawn", {StreetLine(3) + 2.0f, 0.1f, StreetLine(2) - 8.0f}, 0.0f},
    {"GorsanSpawnDefault", {StreetLine(3) + 2.0f, 0.1f, StreetLine(2) - 8.0f}, 0.0f},
    {"GorsanSpawnMainStreet", {StreetLine(3) + 2.0f, 0.1f, StreetLine(2) - 8.0f}, 0.0f},
    // Over the crossing into downtown's first block.
    {"GorsanSpawnDowntown", {StreetLine(3) + 2.0f, 0.1f, StreetLine(2) + 10.0f}, 0.0f},
    // Down the main street in midtown, short of the crossing into downtown.
    {"GorsanSpawnMidtown", {StreetLine(3) + 2.0f, 0.1f, StreetLine(1) + 40.0f}, 0.0f},
    // Down the main street towards the harbour, the quay and the piers ahead.
    {"GorsanSpawnHarbour", {StreetLine(3) + 2.0f, 0.1f, StreetLine(4) + 30.0f}, 0.0f},
    // Up the street from the base's gate, behind the tanks parked for him.
    {"GorsanSpawnMilitaryBase", {StreetLine(5) - 2.0f, 0.1f, StreetLine(0) + 40.0f}, 180.0f},
    // On the street along the park's south side, facing along it.
    {"GorsanSpawnPark", {StreetLine(3) + 20.0f, 0.1f, StreetLine(3) - 2.0f}, 270.0f},
};

}  // namespace

bool SpawnPointOf(const std::string& location, Vector3& position) {
  const std::string name = "GorsanSpawn" + location;
  for (const SpawnPoint& p : kSpawnPoints)
    if (name == p.name) {
      position = p.position;
      return true;
    }
  return false;
}

void BuildSpawnAndMissionGroups(World& world) {
  for (const SpawnPoint& p : kSpawnPoints) {
    GameObject* spawn = world.CreateObject(p.name);
    spawn->transform()->set_position(p.position);
    spawn->transform()->set_eulerAngles({0.0f, p.yaw, 0.0f});
  }
  // Each mission fills its own group; mission set-up activates the one being played.
  GameObject* missions = world.CreateObject("Mission");
  for (int n = 1; n <= kMissions; ++n) {
    GameObject* m = world.CreateObject("Mission" + std::to_string(n), missions);
    for (const char* child : {"Misc", "Units", "Traffic"}) world.CreateObject(child, m);
    m->SetActive(false);
  }
  for (const char* holder : {"PlayerUnitsMain", "Vehicles", "Debris"}) world.CreateObject(holder);
}

}  // namespace content::city
