#pragma once
// The flight model both rotorcraft share: the pilot's sticks push the body with forces in its own
// frame, every axis is damped, and the visible body leans with speed.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"

namespace gorsan {

struct FlightTuning {
  float maxSpeed = 50.0f;
  engine::Vector3 accelerationMultiplier{1.4f, 1.4f, 1.4f};
  engine::Vector3 dragMultiplier{0.9f, 0.95f, 0.9f};
  float maxPitchAngle = 25.0f;
  float maxRollAngle = 25.0f;
};

struct FlightInput {
  float horAxis = 0.0f;
  float verAxis = 0.0f;
  bool up = false;
  bool down = false;
};

namespace RotorFlight {
// The force (in the root's frame) for one frame, from the root's local velocity lv and the mass.
engine::Vector3 Force(const FlightTuning& aTuning, const FlightInput& aInput, engine::Vector3 aLocalVelocity, float aMass);
// The body's lean for a local velocity: (pitch, roll) in degrees.
engine::Vector2 Tilt(const FlightTuning& aTuning, engine::Vector3 aLocalVelocity);
// Pushes the body and leans the visible part; returns the local velocity it used.
engine::Vector3 Apply(engine::Rigidbody& aBody, engine::Transform& aRoot, engine::GameObject* aTiltedBody,
                      const FlightTuning& aTuning, const FlightInput& aInput);
// The rotor sound's pitch: faster flight, higher note.
float RotorPitch(const FlightTuning& aTuning, engine::Vector3 aLocalVelocity);
}  // namespace RotorFlight

}  // namespace gorsan
