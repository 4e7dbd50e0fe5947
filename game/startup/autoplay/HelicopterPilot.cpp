#include "game/startup/autoplay/HelicopterPilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/Gorsan.h"
#include "game/combat/ProjectileManager.h"
#include "game/data/GameLayers.h"
#include "game/missions/MissionManager.h"
#include "game/startup/autoplay/GroundVehicleTactic.h"
#include "game/startup/autoplay/AutoplayBot.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/helicopters/Helicopter.h"

namespace gorsan {

using namespace engine;

namespace {

// What a flight runs into: the ground, walls and roofs, props.
constexpr int kSolid =
    Layers::Bit(Layers::Default) | Layers::Bit(GameLayers::Buildings) | Layers::Bit(GameLayers::Destructibles);
// Armour's guns (a tank's, an emplacement's) reach about this far.
constexpr float kArmourReach = 85.0f;

// The middle of what he shoots at: a vehicle's body, a man's chest.
Vector3 AimPointOf(GameObject& aTarget) {
  if (const Vehicle* v = aTarget.GetComponent<Vehicle>())
    if (GameObject* body = v->vehicle.get())
      if (const Collider* c = body->GetComponent<Collider>()) return c->bounds().center;
  return aTarget.transform()->position() + Vector3(0.0f, 1.2f, 0.0f);
}

// How far the target's own guns reach (straight line).
float ReachOf(GameObject& aTarget) {
  const Vehicle* v = aTarget.GetComponent<Vehicle>();
  if (const auto* r = dynamic_cast<const Rotorcraft*>(v)) return const_cast<Rotorcraft*>(r)->Rotor().idleToAimRange;
  return v ? kArmourReach : 0.0f;
}

// The height of the ground or roof below aPoint.
float GroundBelow(Vector3 aPoint) {
  RaycastHit hit;
  const Vector3 from = aPoint + Vector3(0.0f, 1.0f, 0.0f);
  if (Physics::Raycast(from, -Vec3::up, hit, 300.0f, kSolid, QueryTriggerInteraction::Ignore)) return hit.point.y;
  return aPoint.y - 300.0f;
}

// What the gun fires along: the light helicopter's first barrel, the gunship's nose gun.
const GameObject* GunOf(Rotorcraft& aCraft) {
  if (auto* h = dynamic_cast<Helicopter*>(&aCraft)) return h->helicopterData.muzzleFlash1.get();
  if (auto* a = dynamic_cast<Apache*>(&aCraft)) return a->apacheData.muzzleFlash5.get();
  return nullptr;
}

bool PartOf(const GameObject* aHit, GameObject& aTarget) {
  return aHit && (aHit == &aTarget || aHit->transform()->IsChildOf(aTarget.transform()));
}

}  // namespace

GameObject* HelicopterPilot::LandedBy() const {
  return Time::time - landedAt_ < BoardWithin ? landedBy_.get() : nullptr;
}

Rotorcraft* HelicopterPilot::Flying(AutoplayBot& bot) {
  const Gorsan& hero = bot.Hero();
  if (!hero.vehicleData.isInVehicle) return nullptr;
  GameObject* go = hero.vehicleData.vehicle.get();
  return go ? dynamic_cast<Rotorcraft*>(go->GetComponent<Vehicle>()) : nullptr;
}

Rotorcraft* HelicopterPilot::FreeNear(Vector3 aHere, float aReach) {
  Rotorcraft* best = nullptr;
  float bestDistance = aReach;
  for (const Ref<GameObject>& ref : VehicleManager::vehicles) {
    GameObject* go = ref.get();
    auto* r = go ? dynamic_cast<Rotorcraft*>(go->GetComponent<Vehicle>()) : nullptr;
    if (!r || r->vehicleData.destroyed || r->vehicleInUseData.inUse || !r->controller || r->controller->type != "Empty")
      continue;
    if (r->fullHealth > 0.0f && r->vehicleData.health < LeaveBelow * r->fullHealth) continue;
    const float d = Vec3::Distance(go->transform()->position(), aHere);
    if (d < bestDistance) {
      bestDistance = d;
      best = r;
    }
  }
  return best;
}

bool HelicopterPilot::AircraftToFight() {
  for (const Ref<GameObject>& ref : VehicleManager::vehicles) {
    const GameObject* go = ref.get();
    const Vehicle* v = go ? go->GetComponent<Vehicle>() : nullptr;
    if (!v || v->vehicleData.destroyed || !v->controller || v->controller->type != "AI") continue;
    const VEHICLE_TYPES t = v->vehicleData.type;
    if (t != VEHICLE_TYPES::Helicopter && t != VEHICLE_TYPES::Plane) continue;
    if (MissionManager::CountsForTarget(v->vehicleData.prefab) || MissionManager::missionData.target == v->ClassName())
      return true;
  }
  return false;
}

void HelicopterPilot::Board(AutoplayBot& bot, Rotorcraft& aCraft) {
  const Gorsan& hero = bot.Hero();
  const Vector3 here = bot.HeroPosition();
  const Vector3 at = aCraft.transform()->position();
  if (boarding_.get() != aCraft.gameObject()) {
    boarding_ = aCraft.gameObject();
    Debug::Log("[Autoplay] To the " + aCraft.vehicleData.prefab + " at " + std::to_string(int(Vec3::Distance(at, here))) +
               " m: the gunships are fought from the air");
  }
  if (hero.vehicleData.canEnterVehicle && hero.vehicleData.vehicle.get() == aCraft.gameObject()) {
    bot.Stand();
    if (Time::time - pressedAt_ > 1.0f || pressedAt_ < 0.0f) {
      pressedAt_ = Time::time;
      landingIn_.reset();
      landingFor_.clear();
      landingBy_.reset();
      Debug::Log("[Autoplay] Taking the " + aCraft.vehicleData.prefab);
      bot.PressUse();
    }
    return;
  }
  // By his heading, as to a tank.
  bot.WalkTo(GroundVehicleTactic::NextWaypoint(here, at));
}

void HelicopterPilot::Attack(AutoplayBot& bot, Rotorcraft& aOwn, GameObject& aTarget) {
  if (landingIn_.get() == aOwn.gameObject() || (aOwn.fullHealth > 0.0f && aOwn.vehicleData.health < LeaveBelow * aOwn.fullHealth)) {
    Land(bot, aOwn, "is badly hit: down and out");
    return;
  }
  GameObject* cameraObject = bot.Hero().cameraObject.get();
  if (!cameraObject) return;
  const float dt = Time::deltaTime;
  const Transform* camera = cameraObject->transform();
  const Transform* body = aOwn.transform();
  const Vector3 here = body->position();
  const Vector3 middle = AimPointOf(aTarget);
  if (attacking_.get() != &aTarget) {
    attacking_ = &aTarget;
    lastOnIt_ = Time::time;
    hasVantage_ = false;
    aimLower_ = 0.0f;
  }
  // The gun sits below the view and its shots pass the point under the crosshair a little high
  // or low: as a player watches where they go, he aims that much the other way.
  const Vector3 at = middle - Vector3(0.0f, aimLower_, 0.0f);
  const Vector3 eye = camera->position();
  const Vector3 forward = camera->forward();
  // Turned on it by the look input; the view's own tilt is fixed, so the pitch is the height's.
  const float error = bot.Aim(at);
  const float flat = Vec3::Magnitude(Flat(at - eye));
  const float pitch = std::asin(std::clamp(forward.y, -1.0f, 1.0f));
  const float lineHeight = eye.y + flat * std::tan(pitch);
  const float height = here.y + (at.y - lineHeight);

  // Under the screen centre: what the gun aims at.
  RaycastHit hit;
  const Vector3 from = eye + forward * (Vec3::Distance(eye, here) + 3.0f);
  const bool seen = Physics::Raycast(from, forward, hit, 1000.0f, ProjectileManager::projectileLayerMask);
  const bool onIt = seen && PartOf(hit.gameObject(), aTarget);
  // Where the shots go: along the gun. He fires when they meet it.
  bool aimed = onIt;
  if (const GameObject* gun = GunOf(aOwn)) {
    const Vector3 muzzle = gun->transform()->position();
    const Vector3 line = gun->transform()->forward();
    const float along = Vec3::Dot(middle - muzzle, line);
    if (onIt && along > 0.0f) {
      const float high = (muzzle + line * along).y - middle.y;
      aimLower_ = std::clamp(aimLower_ + 0.05f * high, -3.0f, 3.0f);
    }
    RaycastHit shot;
    aimed = onIt && Physics::Raycast(muzzle, line, shot, 1000.0f, ProjectileManager::projectileLayerMask) &&
            PartOf(shot.gameObject(), aTarget);
  }
  if (onIt) lastOnIt_ = Time::time;
  const float distance = Vec3::Distance(at, here);
  // In or out along the line to just beyond its guns; further out where the line would take him
  // down among the roofs (the farther, the higher the line runs).
  const float reach = ReachOf(aTarget);
  float standOff = reach > 0.0f ? reach + Margin : StandOff;
  const float slope = std::tan(std::max(0.0f, -pitch));
  const float lowest = GroundBelow(here) + Clearance;
  if (height < lowest && slope > 0.02f) standOff = std::max(standOff, distance + (lowest - height) / slope);
  const Vector3 toward = Vec3::Normalized(Flat(at - here));
  const float speed = std::clamp(0.5f * (distance - standOff - 5.0f), -CruiseSpeed, CruiseSpeed);
  Vector3 want = toward * speed;

  // On it but for something in front (a wall, a roof's edge): over to where the line is clear.
  const bool lined = error < 3.0f && std::fabs(height - here.y) < 2.0f;
  const bool blocked = lined && seen && !onIt && Vec3::Distance(hit.point, at) > 3.0f;
  blockedFor_ = blocked ? blockedFor_ + dt : 0.0f;
  if (onIt) hasVantage_ = false;
  if (blockedFor_ > 1.0f && !hasVantage_) {
    blockedFor_ = 0.0f;
    hasVantage_ = FindVantage(aTarget, here, height - at.y, slope, standOff);
    Debug::Log(hasVantage_ ? "[Autoplay] Something in the line of fire: over to a clear line, " +
                                 std::to_string(int(Vec3::Magnitude(Flat(vantage_ - here)))) + " m off"
                           : "[Autoplay] Something in the line of fire, and no clear line near");
  }
  if (hasVantage_) {
    const Vector3 to = Flat(vantage_ - here);
    const float away = Vec3::Magnitude(to);
    if (away < 4.0f) hasVantage_ = false;
    else want = to / away * std::min(CruiseSpeed, 0.5f * away);
  }
  Fly(bot, aOwn, height, Vec3::Dot(want, Flat(body->forward())), Vec3::Dot(want, Flat(body->right())));

  if (bulletOf_ != aOwn.Rotor().projectile) {
    bulletOf_ = aOwn.Rotor().projectile;
    ProjectileData bullet;
    bulletRange_ = ProjectileManager::FillProjectileData(bulletOf_, bullet) ? bullet.speed * bullet.lifetime : 0.0f;
  }
  const bool inRange = hit.distance < bulletRange_;
  if (aimed && inRange && tracked_.get() != &aTarget) {
    tracked_ = &aTarget;
    Debug::Log("[Autoplay] Firing from the air at " + std::to_string(int(distance)) + " m, beyond its guns' " +
               std::to_string(int(reach)) + " m");
  }
  bot.Shoot(aimed && inRange, true);
}

bool HelicopterPilot::FindVantage(GameObject& aTarget, Vector3 aHere, float aAbove, float aSlope, float aStandOff) {
  const Vector3 at = AimPointOf(aTarget);
  const Vector3 from = Flat(aHere - at);
  const float ground = Vec3::Magnitude(from);
  if (ground < 1.0f) return false;
  // As far out as now, at least the stand-off; the line rises with the distance.
  const float out = std::max(ground, std::sqrt(std::max(0.0f, aStandOff * aStandOff - aAbove * aAbove)));
  const float above = aAbove + aSlope * (out - ground);
  // The nearest way round first, either side.
  for (int step = 1; step <= VantageSteps; ++step) {
    for (float side : {1.0f, -1.0f}) {
      const float turn = side * 180.0f * float(step) / float(VantageSteps);
      const Vector3 spot = at + Quat::AngleAxis(turn, Vec3::up) * (from / ground) * out + Vector3(0.0f, above, 0.0f);
      if (spot.y < GroundBelow(spot) + Clearance) continue;
      const Vector3 to = at - spot;
      const float length = Vec3::Magnitude(to);
      RaycastHit hit;
      if (Physics::Raycast(spot, to / length, hit, length, ProjectileManager::projectileLayerMask) &&
          !PartOf(hit.gameObject(), aTarget) && hit.distance < length - 3.0f)
        continue;
      vantage_ = spot;
      return true;
    }
  }
  return false;
}

bool HelicopterPilot::HeldOff(const GameObject& aTarget) const {
  return attacking_.get() == &aTarget && Time::time - lastOnIt_ > HeldOffAfter;
}

void HelicopterPilot::Hold(AutoplayBot& bot, Rotorcraft& aOwn) {
  if (landingIn_.get() == aOwn.gameObject()) {
    Land(bot, aOwn, "");
    return;
  }
  const Transform* body = aOwn.transform();
  // Looks round for what comes next.
  const Vector3 ahead = Flat(body->forward());
  bot.Aim(body->position() + Quat::AngleAxis(30.0f, Vec3::up) * ahead * 100.0f);
  Fly(bot, aOwn, body->position().y, 0.0f, 0.0f);
  bot.Shoot(false, false);
}

void HelicopterPilot::Fly(AutoplayBot& bot, Rotorcraft& aOwn, float aHeight, float aForward, float aSide) {
  const Transform* body = aOwn.transform();
  const Vector3 here = body->position();
  Rigidbody* rb = aOwn.Rotor().rigidBody.get();
  const Vector3 velocity = rb ? rb->velocity() : Vector3(0.0f);
  // Never down into the roofs below or ahead; a wall ahead is climbed over, not flown into.
  const Vector3 heading = Flat(velocity);
  const float moving = Vec3::Magnitude(heading);
  float floor = GroundBelow(here);
  // Two seconds ahead as well.
  if (moving > 1.0f) floor = std::max(floor, GroundBelow(here + heading * 2.0f));
  RaycastHit wall;
  const bool blocked = moving > 1.0f && Physics::Raycast(here, heading / moving, wall, 10.0f + 2.0f * moving, kSolid,
                                                         QueryTriggerInteraction::Ignore);
  const float height = std::max(aHeight, floor + Clearance);
  const float climb = blocked ? ClimbSpeed : std::clamp(0.8f * (height - here.y), -ClimbSpeed, ClimbSpeed);
  bot.Jetpack(velocity.y < climb - 0.5f);
  bot.Crouch(velocity.y > climb + 0.5f);
  // Low down (just off the pad), only up.
  const bool low = here.y < floor + 0.5f * Clearance;
  if (blocked || low) {
    aForward = 0.0f;
    aSide = 0.0f;
  }
  // The stick sets the speed it settles at: about 70 m/s² at full against a drag of 0.9 a second.
  const Vector3 local = body->InverseTransformDirection(velocity);
  auto stick = [](float aWant, float aHave) { return std::clamp(aWant / 70.0f + 0.06f * (aWant - aHave), -1.0f, 1.0f); };
  bot.Steer(stick(aForward, local.z), stick(aSide, local.x));
}

void HelicopterPilot::LandNear(AutoplayBot& bot, Rotorcraft& aOwn, Vehicle& aFor, const std::string& aWhy) {
  const Vector3 here = aOwn.transform()->position();
  if (landingFor_ != aWhy) {
    landingFor_ = aWhy;
    landingBy_ = aFor.gameObject();
    // Beside it, where nothing stands: a few steps from the hatch, so the men about cannot
    // stop him on the way.
    const Transform* hull = aFor.transform();
    const Vector3 sides[] = {-hull->forward(), hull->right(), -hull->right(), hull->forward()};
    landingSpot_ = hull->position() - hull->forward() * LandBeside;
    for (const Vector3& side : sides) {
      const Vector3 spot = hull->position() + Flat(side) * LandBeside;
      constexpr int kInTheWay =
          Layers::Bit(GameLayers::Vehicles) | Layers::Bit(GameLayers::Buildings) | Layers::Bit(GameLayers::Destructibles);
      if (!Physics::CheckSphere(spot + Vector3(0.0f, 3.0f, 0.0f), 3.5f, kInTheWay, QueryTriggerInteraction::Ignore)) {
        landingSpot_ = spot;
        break;
      }
    }
    Debug::Log("[Autoplay] " + aWhy + ": down beside it");
  }
  const Vector3 to = Flat(landingSpot_ - here);
  const float away = Vec3::Magnitude(to);
  if (landingIn_.get() == aOwn.gameObject() || away < 1.5f) {
    Land(bot, aOwn, "");
    return;
  }
  // Over there at a safe height, facing the way.
  const Transform* body = aOwn.transform();
  bot.Aim(here + to);
  bot.Shoot(false, false);
  const Vector3 want = to / away * std::min(CruiseSpeed, 0.4f * away);
  Fly(bot, aOwn, here.y, Vec3::Dot(want, Flat(body->forward())), Vec3::Dot(want, Flat(body->right())));
}

void HelicopterPilot::Land(AutoplayBot& bot, Rotorcraft& aOwn, const std::string& aWhy) {
  if (landingIn_.get() != aOwn.gameObject()) {
    landingIn_ = aOwn.gameObject();
    if (!aWhy.empty()) Debug::Log("[Autoplay] The " + aOwn.vehicleData.prefab + " " + aWhy);
  }
  bot.Shoot(false, false);
  bot.Steer(0.0f, 0.0f);
  bot.Jetpack(false);
  const Vector3 here = aOwn.transform()->position();
  const float above = here.y - GroundBelow(here);
  Rigidbody* rb = aOwn.Rotor().rigidBody.get();
  const float sinking = rb ? -rb->velocity().y : 0.0f;
  bot.Crouch(sinking < std::clamp(0.8f * above, 1.0f, ClimbSpeed));
  if (above < 2.0f) {
    bot.Crouch(false);
    bot.GetOut();
    if (landingBy_) {
      landedBy_ = landingBy_;
      landedAt_ = Time::time;
    }
  }
}

}  // namespace gorsan
