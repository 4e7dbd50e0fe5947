#include "game/startup/autoplay/TrafficTactic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/Gorsan.h"
#include "game/data/GameLayers.h"
#include "game/missions/MissionManager.h"
#include "game/missions/Spawner.h"
#include "game/missions/SpawnerManager.h"
#include "game/startup/autoplay/AutoplayBot.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleManager.h"

namespace gorsan {

using namespace engine;

namespace {

bool IsTraffic(const Vehicle& v) { return v.vehicleData.prefab.rfind("Traffic", 0) == 0; }

// A traffic car still on the road that the mission counts, and not the one he drives.
Vehicle* CountedCar(GameObject& go) {
  Vehicle* v = go.GetComponent<Vehicle>();
  if (!v || v->vehicleData.destroyed || v->vehicleInUseData.inUse || !IsTraffic(*v)) return nullptr;
  return MissionManager::CountsForTarget(v->vehicleData.prefab) ? v : nullptr;
}

const Collider* Body(Vehicle& v) {
  GameObject* body = v.vehicle.get();
  return body ? body->GetComponent<Collider>() : nullptr;
}

Vector3 Centre(Vehicle& v) {
  if (const Collider* c = Body(v)) return c->bounds().center;
  return v.transform()->position() + Vector3(0.0f, 1.0f, 0.0f);
}

float GroundDistance(Vector3 a, Vector3 b) {
  a.y = b.y = 0.0f;
  return Vec3::Distance(a, b);
}

// Whether a spawner still has cars the mission counts to send.
bool MoreCarsToCome() {
  for (const Ref<GameObject>& s : SpawnerManager::spawners) {
    const Spawner* spawner = s ? s->GetComponent<Spawner>() : nullptr;
    if (!spawner || !spawner->spawnerActive) continue;
    const SpawnerData& data = spawner->spawnerData;
    if ((data.amount > 0 || data.unlimitedAmount) && MissionManager::CountsForTarget(data.subType)) return true;
  }
  return false;
}

// Whether the wreck bursting at aAt sets off a chain of props and cars (each bursts when the
// one before is near enough) that ends close enough to hurt him.
bool ChainReaches(Vector3 aAt, Vector3 aHero) {
  constexpr int kBursting = Layers::Bit(GameLayers::Destructibles) | Layers::Bit(GameLayers::Vehicles);
  std::vector<Vector3> open{aAt};
  std::vector<const Collider*> seen;
  std::vector<Collider*> near;
  for (size_t i = 0; i < open.size() && i < TrafficTactic::ChainLinks; ++i) {
    if (GroundDistance(open[i], aHero) < TrafficTactic::ChainHurts) return true;
    Physics::OverlapSphere(open[i], TrafficTactic::ChainStep, near, kBursting, QueryTriggerInteraction::Ignore);
    for (Collider* c : near) {
      if (!c || std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
      seen.push_back(c);
      open.push_back(c->bounds().center);
    }
  }
  return false;
}

}  // namespace

AutoplayTarget TrafficTactic::Choose(AutoplayBot& bot) {
  AutoplayTarget best;
  const Vector3 here = bot.HeroPosition();
  const bool moreToCome = MoreCarsToCome();
  for (const Ref<GameObject>& ref : VehicleManager::vehicles) {
    GameObject* go = ref.get();
    Vehicle* v = go ? CountedCar(*go) : nullptr;
    if (!v) continue;
    const float d = Vec3::Distance(v->transform()->position(), here);
    // A far car is chased only when no more will come his way.
    if (d > Chase && moreToCome) continue;
    float priority = d > Chase ? d + FarPenalty : d - Preferred;
    if (bot.IsCurrentTarget(go)) priority -= 5.0f;
    if (priority < best.priority) best = {go, priority};
  }
  return best;
}

bool TrafficTactic::StillThere(GameObject& aTarget) const { return CountedCar(aTarget) != nullptr; }

std::string TrafficTactic::Label(GameObject& aTarget) const {
  const Vehicle* v = aTarget.GetComponent<Vehicle>();
  return v ? v->vehicleData.prefab : aTarget.name;
}

void TrafficTactic::Fight(AutoplayBot& bot, GameObject& aTarget) {
  Vehicle& car = *aTarget.GetComponent<Vehicle>();
  const Vector3 here = bot.HeroPosition();
  const Vector3 velocity = car.rigidBody ? car.rigidBody->velocity() : Vector3(0.0f);
  const Vector3 aimPoint = Centre(car) + velocity * Lead;
  const float error = bot.Aim(aimPoint);
  const float distance = Vec3::Distance(aimPoint, here);
  const float near = std::max(Near, bot.NearestSafeShot());
  bot.KeepDistance(GroundDistance(aimPoint, here), near, near + (Far - Near));
  // A car is wide: any aim within most of its half width hits.
  float halfWidth = 1.0f;
  if (const Collider* c = Body(car)) halfWidth = std::min(c->bounds().extents.x, c->bounds().extents.z);
  const float cone = std::max(AutoplayBot::FireCone, std::atan2(0.7f * halfWidth, distance) * Mathf::Rad2Deg);
  const HitData& aim = bot.Hero().hitData;
  const bool clear = !aim.result || aim.distance >= distance - 2.0f ||
                     (aim.gameObject && aim.gameObject->transform()->IsChildOf(aTarget.transform()));
  // No grenades: one bursting by the kerb sets the props off in a chain. And no shot at a car
  // that has come too near: its wreck would take him along.
  // Where it will be when the shot lands and it bursts counts too: one driving at him comes
  // near in that time.
  const Vector3 soon = Centre(car) + velocity * Burning;
  const bool wanted = error <= cone && distance < Reach && GroundDistance(aimPoint, here) >= near - 1.0f &&
                      GroundDistance(soon, here) >= near - 1.0f;
  bot.Shoot(wanted && !ChainReaches(Centre(car), here) && !ChainReaches(soon, here), clear);
}

}  // namespace gorsan
