#include "content/city/BossMarkers.h"

#include <string>

#include "content/city/CityLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace content::city {
using namespace engine;

namespace {
struct Marker {
  const char* behaviour;  // what follows "Dummy" + k in the name
  float x, z;             // offset from the arena centre, on its floor
};

struct Stage {
  int switchHealth;  // health percent at which the boss moves on; the last stage keeps 0
  std::vector<Marker> markers;
};

struct Arena {
  int mission;
  Vector3 centre;  // on the walkable floor
  Vector3 triggerCentre;  // the wake-up volume, in world space
  Vector3 triggerSize;
  std::vector<Stage> stages;
};

// Stage one only walks, shoots and taunts; later stages add jumps, reinforcements and waiting
// for the hero to show himself. Every stage ends on "StageSwitch" so the loop starts over.
const std::vector<Arena>& Arenas() {
  static const std::vector<Arena> arenas = {
      // "Boss Fight": the middle pier. The boss wakes as soon as the hero is on the pier.
      // The pier's collider is the box of the whole pier, posts included: its top is 1 m up.
      {15,
       {0.0f, kKerbHeight + 1.0f, kHarbourEdge},
       {0.0f, 2.0f, kHarbourEdge + 20.0f},
       {12.0f, 4.0f, 40.0f},
       {{66,
         {{"Move", 0.0f, 30.0f},
          {"Attack", 0.0f, 24.0f},
          {"Move", -3.0f, 16.0f},
          {"Taunt", 3.0f, 20.0f},
          {"StageSwitch", 0.0f, 34.0f}}},
        {33,
         {{"Move", 3.0f, 34.0f},
          {"Jump", 3.0f, 26.0f},
          {"Attack", -3.0f, 18.0f},
          {"SpawnEnemies", 0.0f, 12.0f},
          {"Wait", -3.0f, 28.0f},
          {"AttackFromTheEnd", 0.0f, 36.0f},
          {"StageSwitch", -3.0f, 32.0f}}},
        {0,
         {{"Jump", 0.0f, 22.0f},
          {"Attack", 3.0f, 14.0f},
          {"SpawnEnemies", -3.0f, 10.0f},
          {"Move", 0.0f, 20.0f},
          {"Taunt", 0.0f, 30.0f},
          {"Wait", 3.0f, 34.0f},
          {"Attack", -3.0f, 24.0f},
          {"StageSwitch", 0.0f, 28.0f}}}}},
      // "Final Boss": the open east half of the military base, round the helipad. The whole
      // base wakes him, so flying in over the wall counts as much as the gate.
      {29,
       {StreetLine(5), 0.0f, -260.0f},
       {StreetLine(5), 5.0f, -260.0f},
       {138.0f, 10.0f, 98.0f},
       {{66,
         {{"Move", 40.0f, 5.0f},
          {"Attack", 30.0f, 20.0f},
          {"Move", 50.0f, 30.0f},
          {"Taunt", 40.0f, 20.0f},
          {"StageSwitch", 45.0f, 0.0f}}},
        {33,
         {{"Move", 55.0f, 10.0f},
          {"Jump", 50.0f, -5.0f},
          {"Attack", 40.0f, -20.0f},
          {"SpawnEnemies", 55.0f, -30.0f},
          {"Wait", 55.0f, 25.0f},
          {"Attack", 30.0f, 5.0f},
          {"StageSwitch", 45.0f, 20.0f}}},
        {0,
         {{"Jump", 40.0f, 35.0f},
          {"Attack", 25.0f, 20.0f},
          {"SpawnEnemies", 55.0f, 35.0f},
          {"Move", 55.0f, 15.0f},
          {"Taunt", 40.0f, 5.0f},
          {"Wait", 50.0f, -15.0f},
          {"Attack", 35.0f, -25.0f},
          {"StageSwitch", 45.0f, 10.0f}}}}},
      // "Legend": the park. The fountain and the trees leave the paths and the ring round the
      // fountain open, so each stage keeps to one path and the next starts round the corner.
      {30,
       {BlockCentre(2), kKerbHeight, BlockCentre(3)},
       {BlockCentre(2), 2.0f, BlockCentre(3)},
       {2.0f * kLotHalf, 4.0f, 2.0f * kLotHalf},
       {{66,
         {{"Move", 0.0f, 18.0f},
          {"Attack", 0.0f, 8.0f},
          {"Move", 0.0f, 15.0f},
          {"Taunt", 0.0f, 20.0f},
          {"StageSwitch", 0.0f, 12.0f}}},
        {33,
         {{"Move", 12.0f, 0.0f},
          {"Jump", 18.0f, 0.0f},
          {"Attack", 8.0f, 0.0f},
          {"SpawnEnemies", 14.0f, 0.0f},
          {"Wait", 20.0f, 0.0f},
          {"Attack", 12.0f, 0.0f},
          {"StageSwitch", 10.0f, 0.0f}}},
        {0,
         {{"Jump", 0.0f, -10.0f},
          {"Attack", 0.0f, -18.0f},
          {"SpawnEnemies", 0.0f, -8.0f},
          {"Move", 0.0f, -16.0f},
          {"Taunt", 0.0f, -20.0f},
          {"Wait", 0.0f, -12.0f},
          {"Attack", 0.0f, -18.0f},
          {"StageSwitch", 0.0f, -10.0f}}}}},
  };
  return arenas;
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
  for (const Arena& a : Arenas()) {
    const std::string mission = std::to_string(a.mission);
    // At the root and active in every mission: the boss looks its stages up by path.
    GameObject* group = world.CreateObject("BossMission" + mission);
    GameObject* dummies = world.CreateObject("BossDummies", group);
    dummies->transform()->set_position(a.centre);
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
        dummy->transform()->set_position(a.centre + Vector3(m.x, 0.0f, m.z));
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
  }
}

}  // namespace content::city
