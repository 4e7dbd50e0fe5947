#pragma once
// Traffic: follows its lane along the street grid, turns at crossings, stops at red lights and
// behind whatever is in front, and speeds away for a while after being hit.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/vehicles/VehicleInputController.h"

namespace gorsan {

class Car;

class CarAIController final : public VehicleInputController {
  GORSAN_CLONEABLE(CarAIController)
 public:
  engine::Ref<Car> car;
  float cruiseSpeed = 10.0f;
  float turnSpeed = 6.0f;
  float lookAhead = 9.0f;
  float panicTime = 6.0f;

  // Where it is heading on the grid and the street it drives along.
  int heading = 0;
  int street = 0;
  // The crossing ahead and the heading chosen there (-1 until chosen).
  int nextCrossing = 0;
  int exitHeading = -1;
  float panicTimer = 0.0f;
  float stuckTimer = 0.0f;
  float reverseTimer = 0.0f;
  float targetSpeed = 0.0f;
  bool stoppedAtLight = false;

  void Initialize() override;
  void Update() override;
  void Reset() override;
  bool Drives() const override { return true; }
  void Hit(const engine::Vector3& aFrom) override;

 private:
  void SnapToGrid();
  // The point to steer at and the speed wanted there.
  engine::Vector3 LaneTarget(engine::Vector3 position, float& speedLimit);
  float ObstacleLimit(engine::Vector3 position, engine::Vector3 forward) const;
  float Along(engine::Vector3 p, int aHeading) const;
  int ChooseExit(int crossingStreet);
  uint32_t random_ = 1;
  bool snapped_ = false;
  float obstacleLimit_ = 1e9f;
  int obstacleWait_ = 0;
  uint32_t NextRandom();
};

}  // namespace gorsan
