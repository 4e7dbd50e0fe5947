#include <string>

#include "content/city/CityProps.h"
#include "content/missions/MissionGroups.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/missions/Spawner.h"
#include "game/data/Data.h"

namespace content {

using namespace engine;
using namespace gorsan;

namespace {

// A placed vehicle is its own template's instance, named "<type>_Prefab" so the vehicle
// framework adopts it; without that template (no vehicles in this build) nothing is placed.
void PlaceVehicle(World& world, GameObject* parent, const PlacedThing& v) {
  std::string prefab = v.name;
  if (const DicDictionary* vehicles = Data::SharedDict("Vehicles"))
    if (const DicDictionary* entry = vehicles->GetDict(v.name))
      if (const DicEntry* p = entry->Get("prefab"); p && p->Is(DicEntry::EntryType::STRING)) prefab = p->s();
  GameObject* original = Resources::Load("Prefabs/Vehicles/" + prefab + "_Prefab");
  if (!original) return;
  GameObject* vehicle = world.Instantiate(original, parent);
  vehicle->name = v.name + "_Prefab";
  vehicle->transform()->set_position(v.position);
  vehicle->transform()->set_rotation(Quat::Euler(0.0f, v.yaw, 0.0f));
}

void PlaceSpawner(World& world, GameObject* parent, const std::string& objectName, const PlacedThing& s) {
  GameObject* go = world.CreateObject(objectName, parent);
  go->transform()->set_position(s.position);
  go->transform()->set_rotation(Quat::Euler(0.0f, s.yaw, 0.0f));
  go->AddComponent<gorsan::Spawner>()->spawner = s.name;
}

}  // namespace

void BuildMissionGroups(World& world) {
  GameObject* holder = world.Find("Mission");
  if (!holder) {
    Debug::LogError("[MissionGroups] The city has no \"Mission\" holder");
    return;
  }
  for (const MissionGroup& m : MissionGroups()) {
    Transform* own = holder->transform()->Find("Mission" + std::to_string(m.mission));
    if (!own) continue;
    GameObject* group = own->gameObject();
    auto child = [&](const char* name) {
      Transform* t = own->Find(name);
      return t ? t->gameObject() : world.CreateObject(name, group);
    };
    GameObject* spawners = world.CreateObject("Spawners", group);
    for (const PlacedThing& s : m.spawners) PlaceSpawner(world, spawners, "Spawner" + s.name, s);
    for (const PlacedThing& v : m.units) PlaceVehicle(world, child("Units"), v);
    for (const PlacedThing& v : m.traffic) PlaceVehicle(world, child("Traffic"), v);
    // Found by name only while this mission's group is the active one.
    for (const PlacedThing& v : m.parked) PlaceVehicle(world, child("PlayerUnits"), v);
    for (const Vector3& at : m.redBarrels) city::AddProp(world, child("Misc"), city::Prop::RedBarrel, at, 0.0f);
    // Found once, gone for good: mission set-up removes "HiddenPackage" when it was found.
    PlaceSpawner(world, group, "HiddenPackage", {"HiddenPackage", m.hiddenPackage, 0.0f});
  }
  if (GameObject* parked = world.Find("PlayerUnitsMain"))
    for (const PlacedThing& v : PlayerUnits()) PlaceVehicle(world, parked, v);
}

}  // namespace content
