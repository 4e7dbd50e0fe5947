#include "content/city/BossMarkers.h"

#include <string>
#include <string_view>

#include "content/city/CityLayout.h"
#include "content/city/CityProps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/characters/BossActivationTrigger.h"
#include "game/missions/Spawner.h"

namespace content::city {
using namespace engine;

namespace {
struct Marker {
  const char* behaviour;  // what follows "Dummy" + k in the name
  float x, z;             // offset from the arena centre, on its floor
  float y = 0.0f;         // height above the floor: the top of a platform the boss jumps onto
};

struct Stage {
  int switchHealth;  // health percent at which the boss moves on; the last stage keeps 0
  std::vector<Marker> markers;
};

// What the boss climbs: props of the city, standing in the arena for every mission. Sturdy
// ones: a crate stack would go up in one chain of blasts.
struct Platform {
  Prop kind;
  float x, z, yaw;
};

struct Arena {
  int mission;
  Vector3 centre;  // on the walkable floor
  Vector3 triggerCentre;  // the wake-up volume, in world space
  Vector3 triggerSize;
  const char* reinforcements;  // the spawner each "SpawnEnemies" marker holds
  std::vector<Platform> platforms;
  std::vector<Stage> stages;
};

constexpr float kContainerTop = 2.6f;

// Stage one walks, shoots and taunts; later stages jump onto the platform and shoot from it,
// call reinforcements and wait for the hero to show himself. Every stage ends on "StageSwitch"
// so the loop starts over. A "Jump" marker stands in front of a platform, the next on top.
const std::vector<Arena>& Arenas() {
  static const std::vector<Arena> arenas = {
      // "Boss Fight": the middle pier, a container on its west side. The boss wakes as soon
      // as the hero is on the pier.
      {15,
       {0.0f, kKerbHeight, kHarbourEdge},
       {0.0f, 2.0f, kHarbourEdge + 20.0f},
       {12.0f, 4.0f, 40.0f},
       "KatieGang",
       {{Prop::ContainerRed, -3.4f, 22.0f, 0.0f}},
       {{66,
         {{"Move", 2.0f, 30.0f},
          {"Attack", 2.0f, 24.0f},
          {"Move", 3.0f, 14.0f},
          {"Taunt", 3.0f, 16.0f},
          {"StageSwitch", 1.0f, 32.0f}}},
        {33,
         {{"Move", 0.0f, 28.0f},
          {"Jump", -3.4f, 27.5f},
          {"AttackFromTheRoof", -3.4f, 22.5f, kContainerTop},
          {"SpawnEnemies", 0.0f, 12.0f},
          {"Wait", 3.0f, 30.0f},
          {"AttackFromTheEnd", 0.0f, 36.0f},
          {"StageSwitch", 3.0f, 12.0f}}},
        {0,
         {{"Jump", -3.4f, 16.5f},
          {"AttackFromTheRoof", -3.4f, 21.0f, kContainerTop},
          {"SpawnEnemies", 3.0f, 10.0f},
          {"Move", 3.0f, 22.0f},
          {"Taunt", 2.0f, 30.0f},
          {"Wait", 3.0f, 34.0f},
          {"Attack", -1.0f, 28.0f},
          {"StageSwitch", 2.0f, 14.0f}}}}},
      // "Final Boss": the open east half of the military base, round the helipad and the two
      // green containers. The whole base wakes him, so flying in over the wall counts as much
      // as the gate.
      {29,
       {StreetLine(5), 0.1f, -260.0f},
       {StreetLine(5), 5.0f, -260.0f},
       {138.0f, 10.0f, 98.0f},
       "JuggernautGuard",
       {},
       {{66,
         {{"Move", 40.0f, 5.0f},
          {"Attack", 30.0f, 20.0f},
          {"Move", 50.0f, 30.0f},
          {"Taunt", 40.0f, 20.0f},
          {"StageSwitch", 45.0f, 0.0f}}},
        {33,
         {{"Move", 45.0f, -2.0f},
          {"Jump", 33.0f, -4.5f},
          {"AttackFromTheRoof", 33.0f, -10.0f, kContainerTop},
          {"SpawnEnemies", 50.0f, -25.0f},
          {"Wait", 55.0f, 25.0f},
          {"Attack", 40.0f, 8.0f},
          {"StageSwitch", 45.0f, 15.0f}}},
        {0,
         {{"Jump", 33.0f, -4.5f},
          {"AttackFromTheRoof", 33.0f, -10.0f, kContainerTop},
          {"SpawnEnemies", 55.0f, 35.0f},
          {"Move", 55.0f, 15.0f},
          {"Taunt", 40.0f, 5.0f},
          {"Wait", 50.0f, -15.0f},
          {"Attack", 42.0f, -25.0f},
          {"StageSwitch", 45.0f, 10.0f}}}}},
      // "Legend": the park. Each stage keeps to one path; containers left at the ends of the
      // east and south paths (the park is being rebuilt) are the boss's lookouts.
      {30,
       {BlockCentre(2), kKerbHeight, BlockCentre(3)},
       {BlockCentre(2), 2.0f, BlockCentre(3)},
       {2.0f * kLotHalf, 4.0f, 2.0f * kLotHalf},
       "BigBossGuard",
       {{Prop::ContainerBlue, 17.5f, 0.0f, 90.0f}, {Prop::ContainerBlue, 0.0f, -17.5f, 0.0f}},
       {{66,
         {{"Move", 0.0f, 18.0f},
          {"Attack", 0.0f, 8.0f},
          {"Move", 0.0f, 15.0f},
          {"Taunt", 0.0f, 20.0f},
          {"StageSwitch", 1.2f, 6.0f}}},
        {33,
         {{"Move", 5.4f, 5.4f},
          {"Move", 5.4f, 0.0f},
          {"Jump", 11.5f, 0.0f},
          {"AttackFromTheRoof", 17.5f, 0.0f, kContainerTop},
          {"SpawnEnemies", 8.0f, 0.0f},
          {"Wait", 10.0f, 0.0f},
          {"Attack", 12.5f, 0.0f},
          {"StageSwitch", 8.0f, 0.0f}}},
        {0,
         {{"Jump", 0.0f, -11.5f},
          {"AttackFromTheRoof", 0.0f, -17.5f, kContainerTop},
          {"SpawnEnemies", 0.0f, -8.0f},
          {"Move", 1.2f, -11.0f},
          {"Taunt", 0.0f, -9.0f},
          {"Wait", 0.0f, -7.0f},
          {"Attack", 1.0f, -12.0f},
          {"StageSwitch", 0.0f, -10.0f}}}}},
  };
  return arenas;
}

// Reinforcements wait, switched off, inside the marker until the boss calls them: a player never
// meets them in any other mission.
void AddReinforcements(World& world, GameObject* dummy, const char* spawner) {
  GameObject* go = world.CreateObject(std::string("Spawner") + spawner, dummy);
  go->transform()->set_position(dummy->transform()->position());
  auto* s = go->AddComponent<gorsan::Spawner>();
  s->spawner = spawner;
  s->set_enabled(false);
}
}  // namespace

const std::vector<int>& BossMissions() {
  static const std::vector<int> missions = [] {
    std::vector<int> m;
    for (const Arena& a : Arenas()) m.push_back(a.mission);
    return m;
  }();
  return missions;
}

void BuildBossMarkers(World& world) {
  const int triggers = Layers::NameToLayer("Triggers");
  GameObject* missions = world.Find("Mission");
  GameObject* misc = world.Find("Misc");
  for (const Arena& a : Arenas()) {
    const std::string mission = std::to_string(a.mission);
    // At the root and active in every mission: the boss looks its stages up by path.
    GameObject* group = world.CreateObject("BossMission" + mission);
    GameObject* dummies = world.CreateObject("BossDummies", group);
    dummies->transform()->set_position(a.centre);
    if (misc)
      for (const Platform& p : a.platforms) AddProp(world, misc, p.kind, a.centre + Vector3(p.x, 0.0f, p.z), p.yaw);
    int stageNumber = 1;
    for (const Stage& s : a.stages) {
      GameObject* stage = world.CreateObject("Stage" + std::to_string(stageNumber++), dummies);
      stage->transform()->set_position(a.centre);
      world.CreateObject("StageSwitchHealth" + std::to_string(s.switchHealth), stage)
          ->transform()
          ->set_position(a.centre);
      int k = 1;
      for (const Marker& m : s.markers) {
        GameObject* dummy = world.CreateObject("Dummy" + std::to_string(k++) + m.behaviour, stage);
        dummy->transform()->set_position(a.centre + Vector3(m.x, m.y, m.z));
        if (std::string_view(m.behaviour) == "SpawnEnemies") AddReinforcements(world, dummy, a.reinforcements);
      }
    }
    // Only the running mission's group is active, so the boss is woken only in its own mission.
    Transform* own = missions ? missions->transform()->Find("Mission" + mission) : nullptr;
    GameObject* owner = own ? own->gameObject() : group;
    GameObject* trigger = world.CreateObject("BossActivationTrigger", owner);
    trigger->layer = triggers;
    trigger->transform()->set_position(a.triggerCentre);
    auto* box = trigger->AddComponent<BoxCollider>();
    box->set_isTrigger(true);
    box->set_size(a.triggerSize);
    trigger->AddComponent<gorsan::BossActivationTrigger>();
  }
}

}  // namespace content::city
