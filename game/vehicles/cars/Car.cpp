/*
 * Runs a road vehicle as a rigid body that is frozen until driven and pushed by forces while
 * awake. InitializeSpecific sets the body up kinematic; Wake or an AI driver releases it through
 * WakeNow, and FixedUpdateSpecific freezes it again once it is undriven and slow. Each awake
 * physics step goes from wheel support to drive, steering, spin damping and grip, while
 * UpdateSpecific turns the visible wheels and the drift trail. The two share carData, the
 * controller's axes and the frozen flag.
 */
#include "game/vehicles/cars/Car.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/data/Data.h"
#include "game/vehicles/cars/CarPhysics.h"
#include "game/vehicles/cars/OutOfView.h"

namespace gorsan {

using namespace engine;

void Car::InitializeSpecific() {
  ReadDriveRecord(carData);
  car = gameObject();

  Rigidbody* body = gameObject()->GetComponent<Rigidbody>();
  if (!body) body = gameObject()->AddComponent<Rigidbody>();
  body->set_mass(std::max(1.0f, carData.mass));
  body->set_isKinematic(true);
  frozen = true;

  PrepareColliders();
  FindWheels(false);
  pSkidMarkLastIndex.fill(-1);

  body->set_useGravity(true);
  body->set_angularDrag(carData.angularDrag);
  body->set_drag(0.0f);
  body->interpolation = true;
  PlaceCenterOfMass(*body, carData);
  vehicleAdjGrip = carData.grip;
}

bool Car::IsDriven() const {
  if (vehicleInUseData.inUse) return true;
  const VehicleInputController* c = controller.get();
  return c && c->Drives();
}

void Car::Wake() {
  wakeRequested_ = true;
  // Before two frozen steps have been counted the request is merely remembered, and
  // FixedUpdateSpecific carries it out. The count is not reset, so later wakes take effect at
  // once.
  if (frozenSteps_ >= 2) WakeNow();
}

void Car::WakeNow() {
  wakeRequested_ = false;
  if (Rigidbody* body = rigidBody.get()) {
    // A frozen car may have been moved by hand: it starts from rest, not with that jump's speed.
    const bool wasKinematic = body->isKinematic();
    body->set_isKinematic(false);
    // A body that was already awake keeps its velocity, so entering a rolling car does not stop
    // it.
    if (wasKinematic) {
      body->set_velocity(Vec3::zero);
      body->set_angularVelocity(Vec3::zero);
    }
  }
  frozen = false;
}

void Car::UpdateSpecific() {
  if (Data::pause || frozen) return;
  deltaTime = Time::deltaTime;
  if (skidMarksActive) UpdateSkidMarks();
  if (driftSmokeActive) UpdateDriftSmoke();

  MeasureSpeed(carData);

  const VehicleInputController* c = controller.get();
  const float horAxis = c ? c->horAxis : 0.0f;
  // The turn is a share of maxWheelTurn from -1 to 1, changing by 2 per second: straight to full
  // lock takes half a second.
  if (horAxis > 0.1f) vehicleWheelTurn = std::min(1.0f, vehicleWheelTurn + 2.0f * deltaTime);
  if (horAxis < -0.1f) vehicleWheelTurn = std::max(-1.0f, vehicleWheelTurn - 2.0f * deltaTime);
  if (!c || !c->horAxisAsBool) vehicleWheelTurn *= 0.9f;

  vehicleWheelSpin += carData.currentSpeed * 60.0f * deltaTime;
  // One correction is enough while a frame adds less than a full turn: speed 40 at 60 frames per
  // second adds 40 degrees.
  if (vehicleWheelSpin > 360.0f) vehicleWheelSpin -= 360.0f;
  if (vehicleWheelSpin < -360.0f) vehicleWheelSpin += 360.0f;

  for (size_t i = 0; i < wheelList.size(); ++i) {
    GameObject* wheel = wheelList[i].get();
    if (!wheel) continue;
    const float turn = i < 2 ? vehicleWheelTurn * carData.maxWheelTurn : 0.0f;
    wheel->transform()->set_localRotation(Quat::Euler(Vector3(vehicleWheelSpin, turn, 0.0f)));
  }
}

void Car::FixedUpdateSpecific() {
  Rigidbody* body = rigidBody.get();
  // An AI driver takes over once the car is placed and switched on, and once physics has held
  // the body still for a step: a body woken before its first step starts with a wild spin.
  const bool aiTakesOver = vehicleActive && !vehicleInUseData.inUse && IsDriven();
  if (frozen && (wakeRequested_ || aiTakesOver) && frozenSteps_ >= 2) WakeNow();
  if (frozen || !body) {
    ++frozenSteps_;
    return;
  }
  const Transform* root = transform();
  const Vector3 v = body->velocity();
  const float s = Vec3::Dot(v, root->forward());
  const Vector3 omega = body->angularVelocity();
  // Once frozen, UpdateSpecific returns early too, so wheels and trail stand still until the next
  // wake.
  if (s < 0.1f && !IsDriven()) {
    body->set_isKinematic(true);
    frozen = true;
  }

  // Out of view the ground under the wheels is looked up every fourth step; in between the
  // springs push on the last distances (the streets are flat).
  const bool lastGround = !wheelList.empty() && (++wheelStep_ & 3) != 0 && OutOfView(root->position());
  float g = 0.0f;
  // A false result ends the step here: no drive, steering, grip or rolling drag is added, and the
  // drift grip stops recovering.
  if (!StandOnWheels(*body, carData, s, lastGround, g)) return;

  const VehicleInputController* c = controller.get();
  const float verAxis = c ? c->verAxis : 0.0f;
  const float horAxis = c ? c->horAxis : 0.0f;
  bool steering = true;
  if (Data::platform == "PC") {
    // On PC, steering torque is dropped while the throttle works against the motion, such as
    // braking while rolling forward.
    if (s > 0.0f) steering = verAxis >= -0.01f;
    else if (s < 0.0f) steering = verAxis <= 0.01f;
  }

  const float m = carData.mass;
  Drive(*body, carData, s, g, verAxis);

  // With maxSpeed 40 the fade ends at speed 9: 4.5 gives half of turnGain, and below 0.45 there is
  // none, so a standing car does not spin on the spot.
  const float t = CarPhysics::SteeringAuthority(carData.turnGain, carData.maxSpeed, s);
  if (steering && (horAxis < -0.01f || horAxis > 0.01f)) {
    // Reversing flips the torque, so the nose swings the opposite way for the same steering input.
    const float sign = s < 0.0f ? -1.0f : 1.0f;
    body->AddRelativeTorque(Vector3(0.0f, g * t * horAxis * m * sign, 0.0f));
  }

  DampSpin(*body, omega, s, g, t, m);

  if (DriftHeld()) {
    if (!vehicleSlip) Debug::Log("[Car] Drift at " + std::to_string(int(std::lround(s))) + " m/s");
    vehicleSlip = true;
    vehicleAdjGrip = carData.driftGrip;
  }
  // Grip climbs back by 0.1 per physics step after the drift is released: from 1 to 3 takes about
  // 20 steps. While drift is held, the block above resets it each time.
  if (vehicleSlip) {
    if (vehicleAdjGrip < carData.grip) vehicleAdjGrip += 0.1f;
    if (vehicleAdjGrip > carData.grip) {
      vehicleAdjGrip = carData.grip;
      vehicleSlip = false;
    }
  }

  Grip(*body, v, g, m, vehicleAdjGrip);
  if (verAxis <= 0.01f) body->AddRelativeForce(Vector3(0.0f, 0.0f, -s * carData.drag * m));
  upsideDownTimer = 0.0f;
}

void Car::EnterVehicleSpecific() {
  CreateSkidMarks();
  CreateDriftSmoke();
  Wake();
}

void Car::ExitVehicleSpecific() {
  DestroySkidMarks();
  DestroyDriftSmoke();
}

void Car::KillSpecific(const ProjectileData&, const HitData&) {
  DestroySkidMarks();
  DestroyDriftSmoke();
}

void Car::OnDestroy() {
  DestroySkidMarks();
  DestroyDriftSmoke();
}

}  // namespace gorsan
