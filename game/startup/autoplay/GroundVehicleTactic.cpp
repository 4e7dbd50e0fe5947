#include "game/startup/autoplay/GroundVehicleTactic.h"
#include "game/data/GameLayers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/characters/Gorsan.h"
#include "game/missions/MissionManager.h"
#include "game/startup/autoplay/AirTargetTactic.h"
#include "game/startup/autoplay/AutoplayBot.h"
#include "game/startup/autoplay/HelicopterPilot.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/helicopters/Helicopter.h"
#include "game/vehicles/tanks/TrackedVehicle.h"
#include "game/vehicles/traffic/TrafficGrid.h"

namespace gorsan {

using namespace engine;

namespace {

Vehicle* VehicleOf(GameObject* go) { return go ? go->GetComponent<Vehicle>() : nullptr; }

bool OnTheGround(const Vehicle& v) {
  return v.vehicleData.type != VEHICLE_TYPES::Helicopter && v.vehicleData.type != VEHICLE_TYPES::Plane;
}

// A hostile unit: under its AI (parked ones are the hero's to take).
bool Hostile(const Vehicle& v) {
  return !v.vehicleData.destroyed && v.controller && v.controller->type == "AI" && !v.vehicleInUseData.inUse;
}

// Burning (the next hits blow it up with him inside) or on its side (it never rights itself).
bool Wrecked(const Vehicle& v) {
  if (Vec3::Dot(v.transform()->up(), Vec3::up) < 0.5f) return true;
  return v.fullHealth > 0.0f && v.vehicleData.health < GroundVehicleTactic::LeaveBelow * v.fullHealth;
}

// The parked tank nobody sits in that will last longest, counting the walk to it: the heavy
// one outlasts the gunships where the light one burns out.
Vehicle* FreeTankNear(Vector3 aHere, float aReach) {
  Vehicle* best = nullptr;
  float bestScore = -Mathf::Infinity;
  for (const Ref<GameObject>& go : VehicleManager::vehicles) {
    Vehicle* v = VehicleOf(go.get());
    if (!v || v->vehicleData.destroyed || v->vehicleInUseData.inUse || !dynamic_cast<TrackedVehicle*>(v) || Wrecked(*v))
      continue;
    if (!v->controller || v->controller->type != "Empty") continue;
    const float d = Vec3::Distance(v->transform()->position(), aHere);
    const float score = v->vehicleData.health - 2.0f * d;
    if (d < aReach && score > bestScore) {
      bestScore = score;
      best = v;
    }
  }
  return best;
}

// Whether the mission still counts armour (a tank, an emplacement) that is out to fight him.
bool ArmourToFight() {
  for (const Ref<GameObject>& go : VehicleManager::vehicles) {
    const Vehicle* v = VehicleOf(go.get());
    if (v && Hostile(*v) && OnTheGround(*v) && v->vehicleData.type != VEHICLE_TYPES::Car &&
        MissionManager::CountsForTarget(v->vehicleData.prefab))
      return true;
  }
  return false;
}

}  // namespace

// Down the street he is on to the crossing of the target's street, then along that; straight
// on off the grid (the base lies beyond it).
Vector3 GroundVehicleTactic::NextWaypoint(Vector3 aFrom, Vector3 aTo) {
  const TrafficGrid& g = TrafficGrid::Current();
  if (!g.valid) return aTo;
  const float onStreet = 6.5f, there = 6.0f;
  const float ix = g.Street(g.NearestStreet(aFrom.x)), iz = g.Street(g.NearestStreet(aFrom.z));
  const float tx = g.Street(g.NearestStreet(aTo.x)), tz = g.Street(g.NearestStreet(aTo.z));
  const bool alongZ = std::fabs(aFrom.x - ix) < onStreet, alongX = std::fabs(aFrom.z - iz) < onStreet;
  // On the street the target stands by: straight there.
  if (alongZ && ix == tx) return aTo;
  if (alongX && iz == tz && std::fabs(aTo.z - tz) < onStreet) return aTo;
  if (alongZ) return std::fabs(aFrom.z - tz) < there ? Vector3(tx, aFrom.y, tz) : Vector3(ix, aFrom.y, tz);
  if (alongX) return std::fabs(aFrom.x - tx) < there ? Vector3(tx, aFrom.y, tz) : Vector3(tx, aFrom.y, iz);
  return aTo;
}

namespace {

// Whether the gun's line (the view's centre) reaches the target: nothing in between but the
// own tank.
bool LineOfFire(GameObject* aCamera, Vehicle& aOwn, GameObject& aTarget) {
  if (!aCamera) return false;
  const Transform* eye = aCamera->transform();
  const float reach = Vec3::Distance(eye->position(), aTarget.transform()->position());
  RaycastHit hit;
  if (!Physics::Raycast(eye->position(), eye->forward(), hit, reach + 20.0f, GameLayers::ProjectileMask)) return true;
  GameObject* go = hit.gameObject();
  GameObject* top = go ? GenericFunctionsScript::FindTopParentInCurrentLayer(go, go->layer) : nullptr;
  return top == &aTarget || top == aOwn.gameObject() || hit.distance >= reach - 4.0f;
}

// The middle of the unit, a little above its foot.
Vector3 AimPoint(GameObject& aTarget) { return aTarget.transform()->position() + Vector3(0.0f, 1.3f, 0.0f); }

}  // namespace

AutoplayTarget GroundVehicleTactic::Choose(AutoplayBot& bot) {
  const Vector3 here = bot.HeroPosition();
  // From inside a tank the armour comes first: the men on foot can hardly hurt him there.
  // (Flying, the gunships come first.)
  const float armoured = bot.Hero().vehicleData.isInVehicle && !HelicopterPilot::Flying(bot) ? InTankBonus : 0.0f;
  AutoplayTarget best;
  for (const Ref<GameObject>& go : VehicleManager::vehicles) {
    Vehicle* v = VehicleOf(go.get());
    if (!v || !Hostile(*v) || !OnTheGround(*v) || !MissionManager::CountsForTarget(v->vehicleData.prefab)) continue;
    // Traffic is the traffic tactic's.
    if (v->vehicleData.prefab.rfind("Traffic", 0) == 0) continue;
    float priority = Vec3::Distance(v->transform()->position(), here) - armoured;
    if (bot.IsCurrentTarget(go.get())) priority -= 5.0f;
    if (priority < best.priority) best = {go.get(), priority};
  }
  // Just down from the air beside a tank: into it before anything else.
  if (best.object && !bot.Hero().vehicleData.isInVehicle)
    if (const Vehicle* tank = VehicleOf(bot.Pilot().LandedBy()); tank && tank == FreeTankNear(here, TankReach))
      best.priority = std::min(best.priority, -1.0f);
  return best;
}

bool GroundVehicleTactic::GunReaches(AutoplayBot& bot, Vehicle& aOwn, GameObject& aTarget) {
  return LineOfFire(bot.Hero().cameraObject.get(), aOwn, aTarget);
}

bool GroundVehicleTactic::StillThere(GameObject& aTarget) const {
  const Vehicle* v = VehicleOf(&aTarget);
  return v && !v->vehicleData.destroyed;
}

std::string GroundVehicleTactic::Label(GameObject& aTarget) const {
  const Vehicle* v = VehicleOf(&aTarget);
  return v ? v->vehicleData.prefab : aTarget.name;
}

bool GroundVehicleTactic::NeedsRoute(AutoplayBot& bot, GameObject& aTarget) const {
  (void)aTarget;
  if (bot.Hero().vehicleData.isInVehicle) return false;
  if (HelicopterPilot::AircraftToFight() && HelicopterPilot::FreeNear(bot.HeroPosition(), AirTargetTactic::HelicopterReach))
    return false;
  return FreeTankNear(bot.HeroPosition(), TankReach) == nullptr;
}

void GroundVehicleTactic::Fight(AutoplayBot& bot, GameObject& aTarget) {
  Gorsan& hero = bot.Hero();
  if (!hero.vehicleData.isInVehicle) {
    OnFoot(bot, aTarget);
    return;
  }
  if (Rotorcraft* own = HelicopterPilot::Flying(bot)) {
    // Shot from the air, from beyond its guns. The gun looks down at a slant the view cannot
    // change: where the roofs keep it from the target for long, a tank parked near by goes on.
    Vehicle* tank = VehicleOf(bot.Pilot().LandingBy());
    if (!tank && bot.Pilot().HeldOff(aTarget) && !HelicopterPilot::AircraftToFight())
      tank = FreeTankNear(bot.HeroPosition(), TankReach);
    if (tank && !tank->vehicleData.destroyed && !tank->vehicleInUseData.inUse)
      bot.Pilot().LandNear(bot, *own, *tank, "The armour is for the " + tank->vehicleData.prefab);
    else
      bot.Pilot().Attack(bot, *own, aTarget);
    return;
  }
  Vehicle* mine = VehicleOf(hero.vehicleData.vehicle.get());
  if (mine && Wrecked(*mine)) {
    Debug::Log("[Autoplay] The " + mine->vehicleData.prefab + " is done for: out");
    bot.GetOut();
    return;
  }
  if (mine && dynamic_cast<TrackedVehicle*>(mine)) {
    InTank(bot, *mine, aTarget);
    return;
  }
  // Anything else he sits in is no use against armour.
  bot.PressUse();
}

void GroundVehicleTactic::OnFoot(AutoplayBot& bot, GameObject& aTarget) {
  Gorsan& hero = bot.Hero();
  const Vector3 here = bot.HeroPosition();
  // A soft truck or van goes down to his own gun; a tank is worth fetching only against armour
  // (this one, or armour still to come in the mission: then he takes it at once).
  // With gunships up as well, a helicopter parked near by fights both: from the air, beyond
  // the reach of either.
  if (HelicopterPilot::AircraftToFight())
    if (Rotorcraft* helicopter = HelicopterPilot::FreeNear(here, AirTargetTactic::HelicopterReach)) {
      bot.Pilot().Board(bot, *helicopter);
      return;
    }
  const Vehicle* target = VehicleOf(&aTarget);
  const bool armour = (target && target->vehicleData.type != VEHICLE_TYPES::Car) || ArmourToFight();
  if (Vehicle* tank = armour ? FreeTankNear(here, TankReach) : nullptr) {
    if (hero.vehicleData.canEnterVehicle && hero.vehicleData.vehicle.get() == tank->gameObject()) {
      Debug::Log("[Autoplay] Taking the " + tank->vehicleData.prefab);
      bot.PressUse();
      return;
    }
    // By his heading: the view swings about at a crossing where a post pulls the camera in.
    bot.WalkTo(NextWaypoint(here, tank->transform()->position()));
    return;
  }
  const Vector3 at = AimPoint(aTarget);
  const float error = bot.Aim(at);
  const float distance = Vec3::Distance(at, here);
  const float near = std::max(14.0f, bot.NearestSafeShot());
  bot.KeepDistance(distance, near, near + 20.0f);
  const bool clear = bot.ClearShot(distance, GameLayers::Vehicles);
  if (bot.ThrowGrenade(at, distance, error)) Debug::Log("[Autoplay] Grenade at " + Label(aTarget));
  // Not one that has come too near: its wreck would take him along.
  bot.Shoot(error <= AutoplayBot::FireCone && distance >= WreckSafe, clear);
}

void GroundVehicleTactic::InTank(AutoplayBot& bot, Vehicle& aTank, GameObject& aTarget) {
  const float dt = Time::deltaTime;
  Transform* hull = aTank.transform();
  const Vector3 at = AimPoint(aTarget);
  const float error = bot.Aim(at);
  Vector3 to = aTarget.transform()->position() - hull->position();
  to.y = 0.0f;
  const float distance = Vec3::Magnitude(to);
  // Far off, the streets lead there; near, straight at it.
  if (distance > 2.0f * FireRange) {
    to = NextWaypoint(hull->position(), aTarget.transform()->position()) - hull->position();
    to.y = 0.0f;
  }
  Vector3 forward = hull->forward();
  forward.y = 0.0f;
  const float turn = Vec3::SignedAngle(forward, to, Vec3::up);
  const bool clear = LineOfFire(bot.Hero().cameraObject.get(), aTank, aTarget);
  float throttle = 0.0f, steer = 0.0f;
  // Too far, or something in between: closer.
  if (distance > FireRange || (!clear && distance > MinRange)) {
    steer = std::clamp(turn / 25.0f, -1.0f, 1.0f);
    throttle = std::fabs(turn) < 40.0f ? 1.0f : 0.0f;
  } else if (distance < MinRange) {
    throttle = -0.7f;
  }
  // Against a wall: back off a while, turning, then try again.
  const float speed = aTank.rigidBody ? Vec3::Magnitude(aTank.rigidBody->velocity()) : 0.0f;
  stuck_ = throttle > 0.0f && speed < 0.5f ? stuck_ + dt : 0.0f;
  if (stuck_ > 1.5f) {
    stuck_ = 0.0f;
    reverse_ = 1.5f;
    Debug::Log("[Autoplay] Tank blocked: backing off");
  }
  if (reverse_ > 0.0f) {
    reverse_ -= dt;
    throttle = -1.0f;
    steer = 1.0f;
  }
  bot.Steer(throttle, steer);
  bot.Shoot(error <= 2.0f * AutoplayBot::FireCone && distance < 90.0f, clear);
}

}  // namespace gorsan
