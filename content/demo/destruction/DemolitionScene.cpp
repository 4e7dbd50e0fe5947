/*
 * Runs a demolition that plays by itself. The scene builder makes the city and adds a director
 * object, whose Start registers the breakable things, picks the building nearest a fixed point,
 * lines up barrels before it and places the camera. Update then moves a clock through two one-time
 * steps, first a barrel, then the building. Start passes both targets to Update as Refs and
 * returns early without setting them if there is no building.
 */
#include "content/demo/destruction/DemolitionScene.h"

#include <string>
#include <vector>

#include "content/city/City.h"
#include "content/city/CityLayout.h"
#include "content/city/CityProps.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/combat/destructibles/DestructibleBuilding.h"
#include "game/combat/destructibles/DestructibleLinks.h"
#include "game/combat/destructibles/DestructibleManager.h"
#include "game/data/Data.h"
#include "game/data/GameDataTexts.h"
#include "game/data/Scripts.h"
#include "game/missions/MissionManager.h"
#include "game/services/AudioManager.h"
#include "game/startup/SubsystemWiring.h"

namespace content {

using namespace engine;
using namespace gorsan;

namespace {
const Vector3 kStandAt{city::StreetLine(3) + 3.0f, 0.1f, city::StreetLine(1) + 20.0f};

// Scans the direct children of "Buildings" and keeps the closest; on a tie the earlier child
// stays. Testing `best` for null lets the first child in whatever its distance. Returns null if
// the holder is absent or empty.
GameObject* NearestBuilding(Vector3 aFrom) {
  GameObject* holder = GameObject::Find("Buildings");
  if (!holder) return nullptr;
  GameObject* best = nullptr;
  float bestDistance = 0.0f;
  for (Transform* t : holder->transform()->children()) {
    const float d = Vec3::Distance(t->position(), aFrom);
    if (!best || d < bestDistance) {
      best = t->gameObject();
      bestDistance = d;
    }
  }
  return best;
}
}  // namespace

void BuildDemolitionScene(World& world) {
  if (!Data::Shared) GameDataTexts::Load();
  if (!Scripts::audioManager) Scripts::Initialize();
  BuildCity(world);
  world.CreateObject("Demolition")->AddComponent<DemolitionDirector>();
  Debug::Log("[Demolition] Scene built");
}

void RegisterDemolitionScene(World& world) { world.RegisterScene("Demolition", 13, BuildDemolitionScene); }

void DemolitionDirector::Start() {
  Time::timeScale = 1.0f;
  Data::pause = false;
  MissionManager::InitializeManagers();
  // Replaces a shared handler with one that only logs, which is why OnDestroy has to wire the
  // subsystems again.
  DestructibleLinks::processTarget = [](const std::string& name, int score) {
    Debug::Log("[Demolition] Destroyed " + name + " for " + std::to_string(score));
  };
  DestructibleManager::AddDestructiblesFromChildren(GameObject::Find("Street"), "Dynamic", "Street");
  DestructibleManager::AddDestructiblesFromChildren(GameObject::Find("Buildings"), "Building", "None",
                                                    "DestructibleBuilding");
  DestructibleManager::AddDestructiblesFromChildren(GameObject::Find("Misc"), "Dynamic", "None", "Destructible", true);

  GameObject* target = NearestBuilding(kStandAt);
  if (!target) {
    Debug::LogError("[Demolition] The city has no buildings");
    return;
  }
  building = target;
  const Vector3 base = target->transform()->position();
  // Height is dropped before normalizing, so this is a level unit vector from the building to the
  // standing point and the offsets below are true distances.
  Vector3 toStand = kStandAt - base;
  toStand.y = 0.0f;
  toStand = Vec3::Normalized(toStand);
  const float height = target->GetComponent<DestructibleBuilding>() ? target->GetComponent<DestructibleBuilding>()->height : 20.0f;

  // The barrels stand on the pavement between the camera and the building.
  GameObject* misc = GameObject::Find("Misc");
  // Level and at right angles to toStand: (0, 0, 1) gives (-1, 0, 0).
  const Vector3 side{-toStand.z, 0.0f, toStand.x};
  // Eight units from the standing point towards the building; the barrels then sit from -7.5 to
  // +7.5 along `side`, 2.5 apart.
  const Vector3 row = kStandAt - toStand * 8.0f;
  for (int i = -3; i <= 3; ++i) {
    GameObject* barrel = city::AddProp(*World::Current(), misc, city::Prop::RedBarrel, row + side * (float(i) * 2.5f), 0.0f);
    DestructibleManager::AddDestructible(barrel);
    if (i == -3) firstBarrel = barrel;
  }
  GameObject* cam = World::Current()->CreateObject("Main Camera");
  cam->tag = "MainCamera";
  auto* camera = cam->AddComponent<Camera>();
  camera->farClipPlane = 900.0f;
  const Vector3 eye = kStandAt + toStand * 3.0f + side * 14.0f + Vector3(0.0f, 4.0f, 0.0f);
  cam->transform()->set_position(eye);
  // Aims at 35% of the height: 7 units above the base for the fallback height of 20.
  cam->transform()->LookAt(base + Vector3(0.0f, height * 0.35f, 0.0f));
  Debug::Log("[Demolition] Ready: " + target->name + ", height " + std::to_string(int(height)));
}

void DemolitionDirector::Update() {
  if (Scripts::audioManager) Scripts::audioManager->Update();
  clock_ += Time::deltaTime;
  if (step_ == 0 && clock_ > 1.0f) {
    // Advanced before the work, so a missing target uses up the step instead of being tried again
    // each frame.
    ++step_;
    if (GameObject* barrel = firstBarrel.get())
      if (Destructible* prop = barrel->GetComponent<Destructible>()) prop->Kill();
  } else if (step_ == 1 && clock_ > 3.0f) {
    ++step_;
    if (GameObject* target = building.get())
      if (auto* part = target->GetComponent<DestructibleBuilding>()) {
        ProjectileData blast;
        // One more than the health left, so a single hit exceeds it: 300 gives 301.
        blast.damage = part->destructibleData.health + 1.0f;
        part->Damage(blast, HitData());
      }
  }
}

// The scene's stand-in gives way to the game's links.
void DemolitionDirector::OnDestroy() { gorsan::WireSubsystems(); }

}  // namespace content
