#pragma once
// The hover-ray drive model's formulas, kept apart from the component so each can be checked on
// its own numbers.
#include "engine/math/Math.h"

namespace gorsan::CarPhysics {

// Forward drive force per unit of mass for throttle `verAxis` > 0.01 at forward speed `s` with
// grounded share `g`; braking and reverse for `verAxis` < -0.01 (signed along the car's forward).
float DriveAcceleration(float maxSpeed, float maxSpeedInverse, float accelerationGain, float decelerationGain,
                        float s, float g, float verAxis);

// Steering authority: the full turn gain above 22.5 % of top speed, falling linearly to zero
// below it, and nothing while it is under 5 % of the turn gain. A car without a top speed has
// none of that fade.
float SteeringAuthority(float turnGain, float maxSpeed, float s);

// currentSpeed / maxSpeed, 0 for a car without a top speed.
float SpeedPercent(float currentSpeed, float maxSpeed);

}  // namespace gorsan::CarPhysics
