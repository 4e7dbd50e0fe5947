#pragma once
// The drive record that cars and tracked vehicles share, filled from "CarSettings" -> the
// vehicle's typeSetting, and its live speed.
#include <string>

#include "game/data/DataRecord.h"

namespace gorsan {

struct DriveData {
  float maxSpeed = 0.0f;
  float maxSpeedInverse = 0.0f;  // set at start: the top reverse speed (negative)
  float accelerationGain = 0.0f;
  float decelerationGain = 0.0f;
  float turnGain = 0.0f;
  float drag = 0.0f;
  float grip = 0.0f;
  float strength = 80.0f;
  float damping = 0.0f;
  float hoverOffset = 0.08f;  // ride height; the first wheel's radius is added at start
  float mass = 0.0f;
  float maxWheelTurn = 45.0f;
  float currentSpeed = 0.0f;
  float currentSpeedPerc = 0.0f;
  std::string soundSet;

  GORSAN_FIELDS(maxSpeed, maxSpeedInverse, accelerationGain, decelerationGain, turnGain, drag, grip, strength, damping,
                hoverOffset, mass, maxWheelTurn, soundSet)
};

}  // namespace gorsan
