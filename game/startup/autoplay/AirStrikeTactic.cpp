#include "game/startup/autoplay/AirStrikeTactic.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/characters/Gorsan.h"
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

Vector3 Flat(Vector3 v) {
  v.y = 0.0f;
  return v;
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
    jet_ = go;
    trackPoint_ = run->targetPosition;
    trackAlong_ = Vec3::Normalized(Flat(run->transform()->forward()));
    dangerUntil_ = Time::time + BombsFalling;
  }
  if (!jet_ || Time::time > dangerUntil_ || std::fabs(OffTrack(here)) >= SafeOffTrack) return {};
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
  if (std::fabs(OffTrack(here)) >= SafeOffTrack) {
    bot.Stand();
    return;
  }
  // Across the track, not along it: the run's bombs fall before and past where he stood.
  Vector3 away = Vec3::Cross(Vec3::up, trackAlong_);
  if (OffTrack(here) < 0.0f) away = -away;
  if (!bot.GroundAt(here + away * AutoplayBot::StepProbe)) away = -away;
  const Transform* body = bot.Hero().transform();
  bot.Shoot(false, false);
  bot.Steer(Vec3::Dot(away, Flat(body->forward())), Vec3::Dot(away, Flat(body->right())));
}

}  // namespace gorsan
