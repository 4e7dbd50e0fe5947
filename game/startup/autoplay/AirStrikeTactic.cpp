#include "game/startup/autoplay/AirStrikeTactic.h"

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/characters/Gorsan.h"
#include "game/data/GameLayers.h"
#include "game/startup/autoplay/AutoplayBot.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/jet/F22AIController.h"

namespace gorsan {

using namespace engine;

namespace {

F22AIController* RunningAt(GameObject& go) {
  Vehicle* v = go.GetComponent<Vehicle>();
  if (!v || v->vehicleData.destroyed) return nullptr;
  auto* ai = dynamic_cast<F22AIController*>(v->controller.get());
  return ai && ai->state == F22AIController::State::FIRE ? ai : nullptr;
}

// How far he can run along aDirection before a wall, up to aNeed.
float RoomAlong(Vector3 aFrom, Vector3 aDirection, float aNeed) {
  constexpr int kWalls = Layers::Bit(Layers::Default) | Layers::Bit(GameLayers::Buildings);
  RaycastHit hit;
  if (!Physics::Raycast(aFrom + Vector3(0.0f, 1.0f, 0.0f), aDirection, hit, aNeed, kWalls, QueryTriggerInteraction::Ignore))
    return aNeed;
  return hit.distance;
}

}  // namespace

float AirStrikeTactic::OffTrack(Vector3 aHere) const {
  return Vec3::Dot(Flat(aHere - trackPoint_), Vec3::Cross(Vec3::up, trackAlong_));
}

AutoplayTarget AirStrikeTactic::Choose(AutoplayBot& bot) {
  if (bot.Hero().vehicleData.isInVehicle) return {};
  const Vector3 here = bot.HeroPosition();
  // A run at him: its track is where the bombs will fall, until a while after it ends.
  for (const Ref<GameObject>& ref : VehicleManager::vehicles) {
    GameObject* go = ref.get();
    const F22AIController* run = go ? RunningAt(*go) : nullptr;
    if (!run || Vec3::Magnitude(Flat(here - run->targetPosition)) > RunReach) continue;
    if (Time::time > dangerUntil_ || Vec3::Distance(trackPoint_, run->targetPosition) > 1.0f) {
      side_ = 0.0f;
      bestOff_ = 0.0f;
      tries_ = 0;
      holds_ = 0;
      trapped_ = false;
      stuckSince_ = Time::time;
    }
    jet_ = go;
    trackPoint_ = run->targetPosition;
    trackAlong_ = Vec3::Normalized(Flat(run->transform()->forward()));
    dangerUntil_ = Time::time + BombsFalling;
  }
  // Once on his way off the track he goes a few steps beyond the edge of the blasts, or he
  // would step back and forth across it between the run and the fight.
  const float safe = SafeOffTrack + (bot.IsCurrentTarget(jet_.get()) ? Margin : 0.0f);
  if (!jet_ || trapped_ || Time::time > dangerUntil_ || std::fabs(OffTrack(here)) >= safe) return {};
  return {jet_.get(), Urgent};
}

bool AirStrikeTactic::StillThere(GameObject& aTarget) const {
  return &aTarget == jet_.get() && Time::time <= dangerUntil_;
}

std::string AirStrikeTactic::Label(GameObject& aTarget) const {
  (void)aTarget;
  return "a bombing run";
}

void AirStrikeTactic::Fight(AutoplayBot& bot, GameObject& aTarget) {
  (void)aTarget;
  const Vector3 here = bot.HeroPosition();
  if (std::fabs(OffTrack(here)) >= SafeOffTrack + Margin) {
    bot.Stand();
    return;
  }
  // Across the track, not along it: the run's bombs fall before and past where he stood. The
  // near side unless a wall stops him short of safety there (a bomb brings the house down on
  // him); then the side with more room.
  // The side is chosen once a run: standing on the track, a side picked afresh every frame
  // kept him in place.
  const Vector3 right = Vec3::Cross(Vec3::up, trackAlong_);
  const float off = OffTrack(here);
  if (side_ == 0.0f) {
    side_ = off < 0.0f ? -1.0f : 1.0f;
    const float need = SafeOffTrack - std::fabs(off) + 2.0f;
    const float nearRoom = RoomAlong(here, right * side_, need);
    if (nearRoom < need && RoomAlong(here, -right * side_, need + 2.0f * std::fabs(off)) > nearRoom) side_ = -side_;
    if (!bot.GroundAt(here + right * (side_ * AutoplayBot::StepProbe))) side_ = -side_;
  }
  // Held up (sandbags, a fence the rays missed): slant back along the track, then straight
  // back; near the track also the other side. Only getting farther on his own side counts, so
  // the way back across the track is no reason to turn again; after a fight in between he
  // starts afresh.
  const float progress = off * side_;
  if (progress > bestOff_ + 0.2f || Time::time - lastFight_ > 0.1f) {
    bestOff_ = progress;
    stuckSince_ = Time::time;
  } else if (Time::time - stuckSince_ > StuckFor) {
    stuckSince_ = Time::time;
    // Up on the jetpack: over the sandbags or the fence that holds him.
    jumpUntil_ = Time::time + JumpFor;
    // Held up every way he tried (a corner of the fence): he fights from where he is.
    if (++holds_ >= GiveUpAfter) trapped_ = true;
    if (++tries_ % 3 == 0) {
      if (std::fabs(off) < NearTrack) {
        side_ = -side_;
        bestOff_ = off * side_;
      } else {
        tries_ = 1;
      }
    }
  }
  lastFight_ = Time::time;
  // Round what holds him he slants back along the track, never ahead: the bombs land from
  // the run's point onwards, the way the jet flies.
  Vector3 away = right * side_;
  if (tries_ % 3 == 1) away = Vec3::Normalized(away - trackAlong_);
  else if (tries_ % 3 == 2) away = -trackAlong_;
  const Transform* body = bot.Hero().transform();
  bot.Shoot(false, false);
  bot.Steer(Vec3::Dot(away, Flat(body->forward())), Vec3::Dot(away, Flat(body->right())));
}

}  // namespace gorsan
