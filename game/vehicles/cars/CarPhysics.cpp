#include "game/vehicles/cars/CarPhysics.h"

#include <algorithm>
#include <cmath>

namespace gorsan::CarPhysics {

float DriveAcceleration(float maxSpeed, float maxSpeedInverse, float accelerationGain, float decelerationGain,
                        float s, float g, float verAxis) {
  if (verAxis > 0.01f) return std::min(maxSpeed - s, 30.0f) * g * verAxis * accelerationGain;
  // The force points backwards: (maxSpeedInverse - s) * verAxis is positive while braking.
  if (verAxis < -0.01f) return -(maxSpeedInverse - s) * g * verAxis * decelerationGain;
  return 0.0f;
}

float SteeringAuthority(float turnGain, float maxSpeed, float s) {
  const float fade = 0.225f * maxSpeed;
  float t = turnGain;
  if (fade > 0.0f && std::fabs(s) <= fade) t = (std::fabs(s) / fade) * turnGain;
  // Measured against the gain, so the cut-off means the same for a bus and a sports car.
  if (turnGain == 0.0f || t / turnGain < 0.05f) return 0.0f;
  return t;
}

float SpeedPercent(float currentSpeed, float maxSpeed) { return maxSpeed > 0.0f ? currentSpeed / maxSpeed : 0.0f; }

}  // namespace gorsan::CarPhysics
