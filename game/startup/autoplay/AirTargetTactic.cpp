#include "game/startup/autoplay/AirTargetTactic.h"
#include "game/data/GameLayers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Collider.h"
#include "game/characters/Gorsan.h"
#include "game/missions/MissionManager.h"
#include "game/missions/PickUpManager.h"
#include "game/startup/autoplay/AutoplayBot.h"
#include "game/startup/autoplay/GroundVehicleTactic.h"
#include "game/startup/autoplay/HelicopterPilot.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/helicopters/Helicopter.h"
#include "game/vehicles/tanks/TrackedVehicle.h"

namespace gorsan {

using namespace engine;

namespace {

Vehicle* LiveAircraft(GameObject& go) {
  Vehicle* v = go.GetComponent<Vehicle>();
  if (!v || v->vehicleData.destroyed) return nullptr;
  const VEHICLE_TYPES t = v->vehicleData.type;
  return t == VEHICLE_TYPES::Helicopter || t == VEHICLE_TYPES::Plane ? v : nullptr;
}

// The middle of the body's collider: the rotor and the tail are easy to miss.
Vector3 AimPoint(Vehicle& v) {
  GameObject* body = v.vehicle.get();
  if (const Collider* c = body ? body->GetComponent<Collider>() : nullptr) return c->bounds().center;
  return v.transform()->position() + Vector3(0.0f, 1.0f, 0.0f);
}

// Half the body's smallest width, as seen from aDistance (degrees): far off, a shot fired at the
// wide cone misses it.
float HalfWidthSeen(Vehicle& v, float aDistance) {
  GameObject* body = v.vehicle.get();
  const Collider* c = body ? body->GetComponent<Collider>() : nullptr;
  const Vector3 e = c ? c->bounds().extents : Vector3(1.0f);
  const float half = std::min({e.x, e.y, e.z});
  return std::atan2(half, std::max(1.0f, aDistance)) * Mathf::Rad2Deg;
}

float GroundDistance(Vector3 a, Vector3 b) {
  a.y = b.y = 0.0f;
  return Vec3::Distance(a, b);
}

// The nearest pick-up lying on the ground within aReach of aHere.
const GameObject* NearestPickUp(Vector3 aHere, float aReach) {
  const GameObject* best = nullptr;
  float bestDistance = aReach;
  for (const Ref<GameObject>& p : PickUpManager::pickUps) {
    const GameObject* go = p.get();
    if (!go || !go->activeInHierarchy()) continue;
    const float d = GroundDistance(go->transform()->position(), aHere);
    if (d < bestDistance) {
      bestDistance = d;
      best = go;
    }
  }
  return best;
}

}  // namespace

AutoplayTarget AirTargetTactic::Choose(AutoplayBot& bot) {
  AutoplayTarget best;
  const Vector3 here = bot.HeroPosition();
  const float flying = HelicopterPilot::Flying(bot) ? FlyingBonus : 0.0f;
  for (const Ref<GameObject>& ref : VehicleManager::vehicles) {
    GameObject* go = ref.get();
    Vehicle* v = go ? LiveAircraft(*go) : nullptr;
    // One parked for him is his to take, not to shoot.
    if (!v || !v->controller || v->controller->type != "AI") continue;
    const float d = Vec3::Distance(AimPoint(*v), here);
    const bool counts = MissionManager::CountsForTarget(v->vehicleData.prefab) ||
                        MissionManager::missionData.target == v->ClassName();
    // What the mission does not count is left alone unless it is close enough to hurt.
    if (!counts && d > Threat) continue;
    float priority = (counts ? d : d + 200.0f) - flying;
    if (bot.IsCurrentTarget(go)) priority -= 5.0f;
    if (priority < best.priority) best = {go, priority};
  }
  return best;
}

bool AirTargetTactic::StillThere(GameObject& aTarget) const { return LiveAircraft(aTarget) != nullptr; }

std::string AirTargetTactic::Label(GameObject& aTarget) const {
  const Vehicle* v = aTarget.GetComponent<Vehicle>();
  return v ? v->vehicleData.prefab : aTarget.name;
}

bool AirTargetTactic::NeedsRoute(AutoplayBot& bot, GameObject& aTarget) const {
  Vehicle* v = LiveAircraft(aTarget);
  if (!v) return true;
  // Flying, or on the way to a helicopter, he finds his own way.
  if (HelicopterPilot::Flying(bot) || HelicopterPilot::FreeNear(bot.HeroPosition(), HelicopterReach)) return false;
  const Vector3 eye = bot.HeroPosition() + Vector3(0.0f, 1.6f, 0.0f);
  const Vector3 to = AimPoint(*v) - eye;
  const float distance = Vec3::Magnitude(to);
  if (distance > Reach) return true;
  RaycastHit hit;
  // Only what shots stop counts: the ground, walls and roofs.
  const int walls = Layers::Bit(Layers::Default) | Layers::Bit(GameLayers::Buildings) | Layers::Bit(GameLayers::Destructibles);
  return Physics::Raycast(eye, to / distance, hit, distance - 2.0f, walls);
}

void AirTargetTactic::Fight(AutoplayBot& bot, GameObject& aTarget) {
  Vehicle& v = *aTarget.GetComponent<Vehicle>();
  const Vector3 here = bot.HeroPosition();
  if (Rotorcraft* own = HelicopterPilot::Flying(bot)) {
    bot.Pilot().Attack(bot, *own, aTarget);
    return;
  }
  Rotorcraft* helicopter = HelicopterPilot::FreeNear(here, HelicopterReach);
  if (bot.Hero().vehicleData.isInVehicle) {
    GameObject* mine = bot.Hero().vehicleData.vehicle.get();
    auto* tank = mine ? dynamic_cast<TrackedVehicle*>(mine->GetComponent<Vehicle>()) : nullptr;
    // A tank's gun hardly lifts: the helicopter parked near by reaches them.
    if (tank && !helicopter) {
      FromTank(bot, *tank, v);
      return;
    }
    if (tank && Time::time - outLogged_ > 1.0f) {
      outLogged_ = Time::time;
      Debug::Log("[Autoplay] Out of the " + tank->vehicleData.prefab + ": the " + helicopter->vehicleData.prefab + " reaches them");
    }
    bot.GetOut();
    return;
  }
  if (const GameObject* pickUp = NearestPickUp(here, PickUpReach)) {
    bot.GoTo(pickUp->transform()->position());
    return;
  }
  if (helicopter) {
    bot.Pilot().Board(bot, *helicopter);
    return;
  }
  // A shotgun's pellets scatter long before they reach the sky.
  if (bot.Hero().currentWeapon == WEAPONS::Remington && bot.Hero().amountOfWeapons >= 2) bot.PreviousWeapon();
  const Vector3 aimPoint = AimPoint(v);
  const float error = bot.Aim(aimPoint);
  const float distance = Vec3::Distance(aimPoint, here);
  // Far enough out that the view need not tilt up beyond about 35 degrees.
  const float height = std::max(0.0f, aimPoint.y - here.y);
  const float near = std::max({Near, bot.NearestSafeShot(), 1.45f * height});
  bot.KeepDistance(GroundDistance(aimPoint, here), near, near + (Far - Near));
  const HitData& aim = bot.Hero().hitData;
  // On it, or the sky past it; never a wall or a roof edge in between.
  const bool clear = !aim.result || aim.distance >= distance - 2.0f ||
                     (aim.gameObject && aim.gameObject->transform()->IsChildOf(aTarget.transform()));
  const float cone = std::min(AutoplayBot::FireCone * 1.5f, std::max(1.5f, HalfWidthSeen(v, distance)));
  bot.Shoot(error <= cone && distance < Reach, clear);
}

void AirTargetTactic::FromTank(AutoplayBot& bot, Vehicle& aTank, Vehicle& aTarget) {
  const float dt = Time::deltaTime;
  const Transform* hull = aTank.transform();
  const Vector3 aimPoint = AimPoint(aTarget);
  const float error = bot.Aim(aimPoint);
  Vector3 to = aimPoint - hull->position();
  const float height = std::max(0.0f, to.y);
  to.y = 0.0f;
  const float ground = Vec3::Magnitude(to);
  // The gun lifts about twenty degrees: an aircraft up high is shot from far enough out.
  const float near = std::max(TankNear, TankSlope * height);
  Vector3 forward = hull->forward();
  forward.y = 0.0f;
  const float turn = Vec3::SignedAngle(forward, to, Vec3::up);
  float throttle = 0.0f;
  float steer = std::clamp(turn / 25.0f, -1.0f, 1.0f);
  // Turned to it first (on the spot), then in or out along the line; closer while a wall or
  // a roof is in the way.
  const bool clear = GroundVehicleTactic::GunReaches(bot, aTank, *aTarget.gameObject());
  blockedFor_ = clear ? 0.0f : blockedFor_ + dt;
  if (std::fabs(turn) < 40.0f) {
    if (ground > near + TankBand || (blockedFor_ > 1.0f && ground > TankNear)) throttle = 1.0f;
    else if (ground < near) throttle = -1.0f;
  }
  const float speed = aTank.rigidBody ? Vec3::Magnitude(aTank.rigidBody->velocity()) : 0.0f;
  tankStuck_ = throttle != 0.0f && speed < 0.5f ? tankStuck_ + dt : 0.0f;
  if (tankStuck_ > 1.5f) {
    tankStuck_ = 0.0f;
    tankEscape_ = 1.5f;
    tankEscapeThrottle_ = -throttle;
  }
  if (tankEscape_ > 0.0f) {
    tankEscape_ -= dt;
    throttle = tankEscapeThrottle_;
    steer = 1.0f;
  }
  bot.Steer(throttle, steer);
  const float distance = Vec3::Distance(aimPoint, hull->position());
  bot.Shoot(error <= 2.0f * AutoplayBot::FireCone && distance < Reach * 0.7f, clear);
}

}  // namespace gorsan
