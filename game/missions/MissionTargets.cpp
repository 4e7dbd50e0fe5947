// A running mission: input on and off, and every destroyed thing turned into score, cash,
// medals and target progress.
#include <algorithm>

#include "engine/core/Log.h"
#include "game/camera/CameraManager.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/Gorsan.h"
#include "game/combat/equipment/Gadget.h"
#include "game/missions/MedalsManager.h"
#include "game/missions/MissionLinks.h"
#include "game/missions/MissionManager.h"
#include "game/services/CursorManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "game/missions/SpawnerManager.h"

namespace gorsan {

using engine::Debug;

namespace {

// Category membership compares whole names against these lists, so a new enemy kind must be added
// here before it counts for an "Enemy" target, even though ProcessTarget advances the medal for
// any name that merely contains "Enemy".
const std::vector<std::string> kEnemy{"EnemySuit", "EnemySwat", "EnemySoldier", "EnemyArmored", "EnemyKatie"};
const std::vector<std::string> kTraffic{
    "TrafficBus",       "TrafficSchoolBus",  "TrafficSedan", "TrafficDeliveryTruck",
    "TrafficHatchback", "TrafficVan",        "TrafficPolice", "TrafficTaxi",
    "TrafficSportsCar", "TrafficTruck",      "TrafficTruckTrailer", "TrafficTruckGasTrailer"};
const std::vector<std::string> kUnit{"Apache",      "ArmyTruck",     "ArmyTruckCloth", "F22", "Helicopter",
                                     "Hind",        "Limousine",     "MammothTank",    "MissileTurret",
                                     "SwatVan",     "Tank",          "Turret",         "Van"};

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

void AdvanceMedal(MedalsManager::Medal medal) { gorsan::AdvanceMedal(medal, 1); }

}  // namespace

// Null means the target is one plain name rather than a category; CountsForTarget and
// ProcessTarget both branch on that.
const std::vector<std::string>* MissionManager::CategoryMembers(const std::string& target) {
  if (target == "Enemy") return &kEnemy;
  if (target == "Traffic") return &kTraffic;
  if (target == "Unit") return &kUnit;
  return nullptr;
}

// Looks up with find instead of operator[], so asking about something not yet destroyed gives 0
// without adding an entry.
int MissionManager::GetTargetProgress(const std::string& name) {
  auto it = targetProgress.find(name);
  return it == targetProgress.end() ? 0 : it->second;
}

// Must match the same way as ProcessTarget: with the target "Unit", a "Hind" counts while a thing
// called "Unit" does not.
bool MissionManager::CountsForTarget(const std::string& name) {
  if (const std::vector<std::string>* members = CategoryMembers(missionData.target))
    return std::find(members->begin(), members->end(), name) != members->end();
  return name == missionData.target;
}

void MissionManager::StartMission() {
  Debug::Log("[MissionManager] StartMission()");
  MissionInput(true);
  missionInProgress = true;
  missionState = MissionState::InProgress;
}

void MissionManager::MissionInput(bool state) {
  if (Gorsan* hero = Scripts::gorsan.get()) hero->AllowInput(state);
  CameraManager::AllowInput(state);
  CharacterManager::AllowInputEnemies(state);
  if (MissionLinks::setVehiclesActive) MissionLinks::setVehiclesActive(state);
  SpawnerManager::SetSpawnersActive(state);
  // The cursor gets the opposite of the other switches: taking input away from the hero is what
  // turns it on.
  CursorManager::SetCursor(!state);
  Data::pausingAllowed = state;
}

void MissionManager::ProcessTarget(const std::string& name, int score) {
  // While no mission is in progress, a destroyed thing changes neither score, medals nor progress.
  if (!missionInProgress) return;
  missionData.score += score;
  if (MissionLinks::hudScoreGain) MissionLinks::hudScoreGain(score);

  if (Contains(name, "Enemy")) {
    if (GadgetManager::GadgetOwned("CashForKills")) GameData::cash += score;
    if (MissionLinks::killStreak) MissionLinks::killStreak();
    AdvanceMedal(MedalsManager::THEBUTCHER);
  }
  if (Contains(name, "Building")) AdvanceMedal(MedalsManager::DESTROYEROFWORLDS);
  // A whole-name test, unlike its neighbours: "MammothTank" does not advance this medal.
  if (name == "Tank") AdvanceMedal(MedalsManager::TANKBUSTER);
  if (Contains(name, "RedBarrel")) AdvanceMedal(MedalsManager::REDBARRELRAGE);

  // A first kill starts from 0 through operator[]. The count rises before the target check because
  // the sum below has to include this kill.
  int& kills = targetProgress[name];
  kills += 1;
  Debug::Log("[MissionManager] ProcessTarget(" + name + ", " + std::to_string(score) + ")");

  if (const std::vector<std::string>* members = CategoryMembers(missionData.target)) {
    int sum = 0;
    bool member = false;
    for (const std::string& m : *members) {
      sum += GetTargetProgress(m);
      member = member || m == name;
    }
    if (member) missionData.targetsLeft -= 1;
    // With a target of 3 "Enemy", two "EnemySuit" and then one "EnemySwat" give 2 + 1 = 3 and
    // complete the mission. The member test keeps an unrelated kill from completing it again while
    // the sum still stands at 3.
    if (member && sum == missionData.targetAmount) CompleteMission();
  } else if (name == missionData.target) {
    missionData.targetsLeft -= 1;
    // Equality rather than >= means that kills beyond the amount do not complete the mission a
    // second time.
    if (kills == missionData.targetAmount) CompleteMission();
  }
}

}  // namespace gorsan
