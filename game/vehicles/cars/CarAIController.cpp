#include "game/vehicles/cars/CarAIController.h"
#include "game/data/GameLayers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/data/Data.h"
#include "game/vehicles/cars/Car.h"
#include "game/vehicles/cars/OutOfView.h"
#include "game/vehicles/traffic/TrafficGrid.h"

namespace gorsan {

using namespace engine;

namespace {
// What a car brakes for: other vehicles, the hero, enemies.
constexpr int kObstacleMask = Layers::Bit(GameLayers::Vehicles) | Layers::Bit(GameLayers::Gorsan) | Layers::Bit(GameLayers::Enemies);
}  // namespace

uint32_t CarAIController::NextRandom() {
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  return random_;
}

void CarAIController::Initialize() {
  car = dynamic_cast<Car*>(vehicle.get());
  // From the seeded generator, never the car's address: a seeded run picks the same turns.
  random_ = uint32_t(Random::NextBits()) | 1u;
  if (const Car* c = car.get()) {
    // Traffic keeps to town speeds whatever the car could do.
    cruiseSpeed = std::clamp(c->carData.maxSpeed * 0.4f, 7.0f, 12.0f);
    turnSpeed = std::min(cruiseSpeed, 6.0f);
  }
  SnapToGrid();
}

void CarAIController::Reset() {
  verAxis = horAxis = 0.0f;
  horAxisAsBool = verAxisAsBool = drift = false;
}

void CarAIController::Hit(const Vector3&) { panicTimer = panicTime; }

float CarAIController::Along(Vector3 p, int aHeading) const {
  return Vec3::Dot(p, TrafficHeading::Direction(aHeading));
}

void CarAIController::SnapToGrid() {
  const Transform* t = transform();
  heading = TrafficHeading::FromDirection(t->forward());
  exitHeading = -1;
  const TrafficGrid& grid = TrafficGrid::Current();
  if (!grid.valid) return;
  const Vector3 p = t->position();
  // Driving along Z means driving on a street of constant X, and the other way round.
  street = grid.NearestStreet(TrafficHeading::AlongX(heading) ? p.z : p.x);
  const float along = TrafficHeading::AlongX(heading) ? p.x : p.z;
  const bool positive = heading == 0 || heading == 1;
  // The first crossing ahead of the car's nose.
  int next = grid.NearestStreet(along);
  if (positive && grid.Street(next) < along + 1.0f) ++next;
  if (!positive && grid.Street(next) > along - 1.0f) --next;
  nextCrossing = next;
}

int CarAIController::ChooseExit(int crossingStreet) {
  const TrafficGrid& grid = TrafficGrid::Current();
  int options[3];
  int count = 0;
  // A heading is possible when the street continues that way from the crossing.
  auto possible = [&](int h) {
    const bool positive = h == 0 || h == 1;
    const int streetAfter = TrafficHeading::AlongX(h) == TrafficHeading::AlongX(heading) ? crossingStreet : street;
    return grid.InGrid(streetAfter + (positive ? 1 : -1));
  };
  for (int h : {heading, heading, TrafficHeading::Left(heading), TrafficHeading::Right(heading)})
    if (possible(h) && count < 3) options[count++] = h;
  if (count == 0) return (heading + 2) & 3;  // dead end: turn back
  return options[NextRandom() % uint32_t(count)];
}

Vector3 CarAIController::LaneTarget(Vector3 p, float& speedLimit) {
  const TrafficGrid& grid = TrafficGrid::Current();
  const Vector3 dir = TrafficHeading::Direction(heading);
  speedLimit = panicTimer > 0.0f ? cruiseSpeed * 1.7f : cruiseSpeed;
  if (!grid.valid) return p + dir * lookAhead;

  const Vector3 right = TrafficHeading::Direction(TrafficHeading::Right(heading));
  const float lineCoord = grid.Street(street);
  // The lane line: the street's centre line moved right.
  Vector3 lanePoint = TrafficHeading::AlongX(heading) ? Vector3(0.0f, p.y, lineCoord) : Vector3(lineCoord, p.y, 0.0f);
  lanePoint += right * grid.laneOffset;
  const float along = Along(p, heading);
  const float crossingAlong = Along(TrafficHeading::AlongX(heading) ? Vector3(grid.Street(nextCrossing), 0, 0)
                                                                    : Vector3(0, 0, grid.Street(nextCrossing)),
                                    heading);
  const float toCrossing = crossingAlong - along;
  const Vector3 crossing = TrafficHeading::AlongX(heading) ? Vector3(grid.Street(nextCrossing), p.y, lineCoord)
                                                           : Vector3(lineCoord, p.y, grid.Street(nextCrossing));

  if (exitHeading < 0 && toCrossing < grid.stopDistance + 14.0f) exitHeading = ChooseExit(nextCrossing);

  // Red ahead: stop at the line (a car already over it clears the crossing).
  const int ci = TrafficHeading::AlongX(heading) ? nextCrossing : street;
  const int cj = TrafficHeading::AlongX(heading) ? street : nextCrossing;
  const float toLine = toCrossing - grid.stopDistance;
  stoppedAtLight = false;
  if (panicTimer <= 0.0f && toLine > -0.5f && toLine < 16.0f &&
      !grid.IsGreen(ci, cj, TrafficHeading::AlongX(heading), Time::time)) {
    speedLimit = std::min(speedLimit, std::max(0.0f, toLine - 1.0f) * 0.7f);
    stoppedAtLight = true;
  }

  const bool turning = exitHeading >= 0 && exitHeading != heading;
  if (turning && toCrossing < grid.stopDistance + 6.0f) speedLimit = std::min(speedLimit, turnSpeed);

  if (exitHeading >= 0 && toCrossing < (turning ? 4.0f : 0.0f)) {
    // Through the crossing: the new street becomes the car's street.
    const int newStreet = nextCrossing;
    const bool sameAxis = TrafficHeading::AlongX(exitHeading) == TrafficHeading::AlongX(heading);
    const int passedStreet = street;
    heading = exitHeading;
    exitHeading = -1;
    if (!sameAxis) street = newStreet;
    const bool positive = heading == 0 || heading == 1;
    nextCrossing = (sameAxis ? newStreet : passedStreet) + (positive ? 1 : -1);
    return LaneTarget(p, speedLimit);
  }

  if (turning && toCrossing < grid.stopDistance + 2.0f) {
    // Aim at the exit lane just past the crossing.
    const Vector3 exitDir = TrafficHeading::Direction(exitHeading);
    const Vector3 exitRight = TrafficHeading::Direction(TrafficHeading::Right(exitHeading));
    return crossing + exitDir * 8.0f + exitRight * grid.laneOffset;
  }
  // Along the lane, a little ahead of the nose.
  const float ahead = along + lookAhead;
  return lanePoint + dir * ahead - dir * Vec3::Dot(lanePoint, dir);
}

float CarAIController::ObstacleLimit(Vector3 position, Vector3 forward) const {
  const Car* c = car.get();
  const GameObject* body = c ? c->vehicle.get() : nullptr;
  // From just ahead of the bumper, so the ray does not start inside the own body.
  float reach = 2.6f;
  if (const GameObject* b = body)
    if (const auto* col = b->GetComponent<Collider>()) reach = col->bounds().extents.z + 0.6f;
  RaycastHit hit;
  const Vector3 from = position + Vec3::up * 0.8f + forward * reach;
  if (!Physics::Raycast(from, forward, hit, 16.0f, kObstacleMask, QueryTriggerInteraction::Ignore))
    return 1e9f;
  return std::max(0.0f, hit.distance - 3.0f) * 0.8f;
}

void CarAIController::Update() {
  if (Data::pause) return;
  const Car* c = car.get();
  if (!c) return;
  // Placed after its controller: find the lane once the car stands where it was put.
  if (!snapped_) {
    SnapToGrid();
    snapped_ = true;
  }
  const float dt = Time::deltaTime;
  if (panicTimer > 0.0f) panicTimer -= dt;
  const Transform* t = transform();
  const Vector3 p = t->position();
  const Vector3 forward = t->forward();
  const float s = c->carData.currentSpeed;

  if (reverseTimer > 0.0f) {
    reverseTimer -= dt;
    verAxis = -0.6f;
    horAxis = -horAxis;
    horAxisAsBool = true;
    return;
  }

  float limit = cruiseSpeed;
  Vector3 target = LaneTarget(p, limit);
  // Out of view the road ahead is looked at every fourth frame.
  if (--obstacleWait_ <= 0 || !OutOfView(p)) {
    obstacleLimit_ = ObstacleLimit(p, forward);
    obstacleWait_ = 4;
  }
  limit = std::min(limit, obstacleLimit_);
  targetSpeed = limit;

  Vector3 to = target - p;
  to.y = 0.0f;
  const float angle = Vec3::SignedAngle(Vector3(forward.x, 0.0f, forward.z), to, Vec3::up);
  horAxis = std::clamp(angle / 25.0f, -1.0f, 1.0f);
  horAxisAsBool = std::fabs(horAxis) > 0.1f;
  // A hard turn wants a slower car.
  if (std::fabs(angle) > 35.0f) limit = std::min(limit, turnSpeed);

  const float error = limit - s;
  verAxis = std::clamp(error * 0.4f, -1.0f, 1.0f);
  if (limit < 0.3f && s < 0.3f) verAxis = 0.0f;
  verAxisAsBool = std::fabs(verAxis) > 0.1f;

  // Pushing on without moving: back off and try again.
  if (verAxis > 0.3f && std::fabs(s) < 0.5f) {
    stuckTimer += dt;
    if (stuckTimer > 2.5f) {
      stuckTimer = 0.0f;
      reverseTimer = 1.5f;
    }
  } else {
    stuckTimer = 0.0f;
  }
}

}  // namespace gorsan
