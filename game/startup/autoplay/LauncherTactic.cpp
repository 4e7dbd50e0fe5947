/*
 * Sends the hero on foot to fetch an "Rpg" pickup while aircraft are left to fight and he holds no
 * loaded launcher. Choose offers a pickup with a priority in which lower wins, StillThere repeats
 * the pickup test on that target, and Fight just walks to it. Nothing is stored between calls, so
 * each answer comes from the current state of the world.
 */
#include "game/startup/autoplay/LauncherTactic.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/characters/Gorsan.h"
#include "game/missions/MissionManager.h"
#include "game/missions/PickUp.h"
#include "game/missions/PickUpManager.h"
#include "game/startup/autoplay/AirTargetTactic.h"
#include "game/startup/autoplay/AutoplayBot.h"
#include "game/startup/autoplay/HelicopterPilot.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleManager.h"

namespace gorsan {

using namespace engine;

namespace {

bool IsLauncher(const GameObject& go) {
  const PickUp* pickUp = go.activeInHierarchy() ? go.GetComponent<PickUp>() : nullptr;
  return pickUp && pickUp->pickUp == "Rpg";
}

}  // namespace

bool LauncherTactic::HasRockets(const Gorsan& aHero) {
  for (size_t i = 0; i < aHero.weapons.size() && i < aHero.availableWeapons.size(); ++i) {
    const Weapon* w = aHero.weapons[i].get();
    // The two lists run in parallel: the name comes from one, the state from the other at the same
    // index. An empty launcher counts as none.
    if (aHero.availableWeapons[i] == "Rpg" && w && w->initialized && w->ammo > 0) return true;
  }
  return false;
}

AutoplayTarget LauncherTactic::Choose(AutoplayBot& bot) {
  if (bot.Hero().vehicleData.isInVehicle || HasRockets(bot.Hero()) || !HelicopterPilot::AircraftToFight()) return {};
  const Vector3 here = bot.HeroPosition();
  // A helicopter parked near by fights them better.
  if (HelicopterPilot::FreeNear(here, AirTargetTactic::HelicopterReach)) return {};
  AutoplayTarget best;
  for (const Ref<GameObject>& p : PickUpManager::pickUps) {
    GameObject* go = p.get();
    if (!go || !IsLauncher(*go)) continue;
    const float d = Vec3::Distance(go->transform()->position(), here);
    if (d > Reach) continue;
    // At 130 m the priority is 30; within 100 m it is 0 for all, and the strict comparison then
    // keeps the first in the list.
    const float priority = std::max(0.0f, d - Bonus);
    if (priority < best.priority) best = {go, priority};
  }
  return best;
}

bool LauncherTactic::StillThere(GameObject& aTarget) const { return IsLauncher(aTarget); }

void LauncherTactic::Fight(AutoplayBot& bot, GameObject& aTarget) { bot.GoTo(aTarget.transform()->position()); }

std::string LauncherTactic::Label(GameObject& aTarget) const {
  (void)aTarget;
  return "the rocket launcher";
}

}  // namespace gorsan
