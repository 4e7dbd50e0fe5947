#include "game/vehicles/cars/Car.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/Data.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/vehicles/cars/CarPhysics.h"
#include "game/vehicles/cars/OutOfView.h"

namespace gorsan {

using namespace engine;

void Car::InitializeSpecific() {
  carData = CarData();
  if (!GenericFunctionsScript::ParseEntryToClass(Data::SharedDict("CarSettings"), vehicleData.typeSetting, carData))
    Debug::LogWarning("[Car] No CarSettings entry " + vehicleData.typeSetting);
  carData.mass = float(vehicleData.mass);
  car = gameObject();

  Rigidbody* body = gameObject()->GetComponent<Rigidbody>();
  if (!body) body = gameObject()->AddComponent<Rigidbody>();
  body->set_mass(std::max(1.0f, carData.mass));
  body->set_isKinematic(true);
  frozen = true;

  std::vector<MeshCollider*> meshes;
  gameObject()->GetComponentsInChildren(meshes, true);
  for (MeshCollider* m : meshes) m->set_convex(true);

  FindWheels();
  centerCom = Vec3::zero;
  for (const Vector3& p : wheelLocalList) centerCom += p;
  if (!wheelLocalList.empty()) centerCom /= float(wheelLocalList.size());
  wheelOnGroundArray.fill(false);
  wheelOffsetList.assign(wheelList.size(), 0.0f);
  pSkidMarkLastIndex.fill(-1);

  const float firstRadius = wheelRadiusList.empty() ? 0.0f : wheelRadiusList[0];
  body->set_useGravity(true);
  body->set_angularDrag(carData.angularDrag);
  body->set_drag(0.0f);
  body->interpolation = true;
  com = Vector3(0.0f, firstRadius, centerCom.z);
  body->set_centerOfMass(com);

  PhysicMaterial grip;
  grip.dynamicFriction = 0.5f;
  grip.staticFriction = 0.1f;
  grip.bounciness = 0.05f;
  if (GameObject* b = vehicle.get()) {
    std::vector<Collider*> colliders;
    b->GetComponents(colliders);
    for (Collider* c : colliders) c->set_material(grip);
  }

  carData.hoverOffset += firstRadius;
  carData.maxSpeedInverse = carData.maxSpeed * -0.5f;
  vehicleAdjGrip = carData.grip;
}

void Car::FindWheels() {
  wheelList.clear();
  wheelRadiusList.clear();
  wheelLocalList.clear();
  GameObject* body = vehicle.get();
  if (!body) return;
  const std::string& name = body->name;
  auto add = [&](GameObject* wheel) {
    if (!wheel || wheelList.size() >= MaxWheels) return;
    wheelList.emplace_back(wheel);
    const MeshRenderer* r = wheel->GetComponentInChildren<MeshRenderer>(true);
    wheelRadiusList.push_back(r ? r->bounds().extents.y : 0.0f);
    wheelLocalList.push_back(wheel->transform()->localPosition());
  };
  add(GenericFunctionsScript::FindChild(body, name + "WheelLF"));
  add(GenericFunctionsScript::FindChild(body, name + "WheelRF"));
  for (int n = 1; n <= 3; ++n) {
    GameObject* left = GenericFunctionsScript::FindChild(body, name + "WheelLB" + std::to_string(n));
    if (!left) break;
    add(left);
    add(GenericFunctionsScript::FindChild(body, name + "WheelRB" + std::to_string(n)));
  }
}

bool Car::IsDriven() const {
  if (vehicleInUseData.inUse) return true;
  const VehicleInputController* c = controller.get();
  return c && c->Drives();
}

void Car::Wake() {
  wakeRequested_ = true;
  if (frozenSteps_ >= 2) WakeNow();
}

void Car::WakeNow() {
  wakeRequested_ = false;
  if (Rigidbody* body = rigidBody.get()) {
    // A frozen car may have been moved by hand: it starts from rest, not with that jump's speed.
    const bool wasKinematic = body->isKinematic();
    body->set_isKinematic(false);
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

  const Rigidbody* body = rigidBody.get();
  const Vector3 v = body ? body->velocity() : Vec3::zero;
  carData.currentSpeed = Vec3::Dot(v, transform()->forward());
  carData.currentSpeedPerc = CarPhysics::SpeedPercent(carData.currentSpeed, carData.maxSpeed);

  const VehicleInputController* c = controller.get();
  const float horAxis = c ? c->horAxis : 0.0f;
  if (horAxis > 0.1f) vehicleWheelTurn = std::min(1.0f, vehicleWheelTurn + 2.0f * deltaTime);
  if (horAxis < -0.1f) vehicleWheelTurn = std::max(-1.0f, vehicleWheelTurn - 2.0f * deltaTime);
  if (!c || !c->horAxisAsBool) vehicleWheelTurn *= 0.9f;

  vehicleWheelSpin += carData.currentSpeed * 60.0f * deltaTime;
  if (vehicleWheelSpin > 360.0f) vehicleWheelSpin -= 360.0f;
  if (vehicleWheelSpin < -360.0f) vehicleWheelSpin += 360.0f;

  for (size_t i = 0; i < wheelList.size(); ++i) {
    GameObject* wheel = wheelList[i].get();
    if (!wheel) continue;
    const float turn = i < 2 ? vehicleWheelTurn * carData.maxWheelTurn : 0.0f;
    wheel->transform()->set_localRotation(Quat::Euler(Vector3(vehicleWheelSpin, turn, 0.0f)));
  }
}

float Car::CastWheels() {
  Rigidbody* body = rigidBody.get();
  Transform* root = transform();
  bodyUpVector = root->up();
  bodyDownVector = -bodyUpVector;
  hovering = false;
  float g = 0.0f;
  const size_t n = wheelList.size();
  if (n == 0) return 0.0f;
  const float share = 1.0f / float(n);
  // Out of view the ground under the wheels is looked up every fourth step; in between the
  // springs push on the last distances (the streets are flat).
  const bool lastGround = (++wheelStep_ & 3) != 0 && OutOfView(root->position());
  for (size_t i = 0; i < n; ++i) {
    GameObject* wheel = wheelList[i].get();
    const Vector3 origin = root->TransformPoint(wheelLocalList[i]);
    if (lastGround && wheelOffsetList[i] > 0.0f) {
      const float spring = carData.strength * (carData.hoverOffset - wheelOffsetList[i]);
      const float damper = carData.damping * Vec3::Dot(body->GetPointVelocity(origin), bodyDownVector);
      body->AddForceAtPosition(bodyUpVector * ((spring + damper) * carData.mass), origin);
      hovering = true;
      g += share;
      continue;
    }
    ray.origin = origin;
    ray.direction = bodyDownVector;
    const float radius = wheelRadiusList[i];
    if (Physics::Raycast(origin, bodyDownVector, rayCastHit, carData.hoverOffset, layerMask,
                         QueryTriggerInteraction::Ignore)) {
      const float d = rayCastHit.distance;
      wheelOffsetList[i] = d;
      const float spring = carData.strength * (carData.hoverOffset - d);
      const float damper = carData.damping * Vec3::Dot(body->GetPointVelocity(origin), bodyDownVector);
      body->AddForceAtPosition(bodyUpVector * ((spring + damper) * carData.mass), origin);
      hovering = true;
      g += share;
      GameObject* ground = rayCastHit.gameObject();
      if (!rayCastHit.rigidbody && ground && ground->layer != 1) {
        wheelOnGroundArray[i] = true;
        if (wheel) wheel->transform()->set_localPosition(wheelLocalList[i] + Vector3(0.0f, -(d - radius), 0.0f));
      }
    } else {
      wheelOffsetList[i] = 0.0f;
      wheelOnGroundArray[i] = false;
      if (wheel)
        wheel->transform()->set_localPosition(wheelLocalList[i] + Vector3(0.0f, -(carData.hoverOffset - radius), 0.0f));
    }
  }
  return g;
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
  if (s < 0.1f && !IsDriven()) {
    body->set_isKinematic(true);
    frozen = true;
  }

  const float g = CastWheels();
  if (!hovering) {
    if (s >= 2.0f) return;
    if (Vec3::Dot(bodyUpVector, Vec3::up) < 0.3f) {
      upsideDownTimer += Time::fixedDeltaTime;
      if (upsideDownTimer > 2.0f) {
        ResetCar();
        upsideDownTimer = 0.0f;
      }
    } else {
      upsideDownTimer = 0.0f;
    }
    return;
  }

  const VehicleInputController* c = controller.get();
  const float verAxis = c ? c->verAxis : 0.0f;
  const float horAxis = c ? c->horAxis : 0.0f;
  bool steering = true;
  if (Data::platform == "PC") {
    if (s > 0.0f) steering = verAxis >= -0.01f;
    else if (s < 0.0f) steering = verAxis <= 0.01f;
  }

  const float m = carData.mass;
  const float drive = CarPhysics::DriveAcceleration(carData.maxSpeed, carData.maxSpeedInverse, carData.accelerationGain,
                                                    carData.decelerationGain, s, g, verAxis);
  if (drive != 0.0f) body->AddRelativeForce(Vector3(0.0f, 0.0f, drive * m));

  const float t = CarPhysics::SteeringAuthority(carData.turnGain, carData.maxSpeed, s);
  if (steering && (horAxis < -0.01f || horAxis > 0.01f)) {
    const float sign = s < 0.0f ? -1.0f : 1.0f;
    body->AddRelativeTorque(Vector3(0.0f, g * t * horAxis * m * sign, 0.0f));
  }

  if (Vec3::Magnitude(omega) > 0.0f) {
    body->AddRelativeTorque(Vector3(0.0f, -Vec3::Dot(omega, bodyUpVector) * g * t * m, 0.0f));
    const float speed = std::fabs(s);
    Vector3 w = body->angularVelocity();
    if (speed < 20.0f) w *= 0.9f + 0.005f * speed;
    if (speed < 5.0f) w *= 0.8f + 0.04f * speed;
    body->set_angularVelocity(w);
  }

  if (DriftHeld()) {
    if (!vehicleSlip) Debug::Log("[Car] Drift at " + std::to_string(int(std::lround(s))) + " m/s");
    vehicleSlip = true;
    vehicleAdjGrip = carData.driftGrip;
  }
  if (vehicleSlip) {
    if (vehicleAdjGrip < carData.grip) vehicleAdjGrip += 0.1f;
    if (vehicleAdjGrip > carData.grip) {
      vehicleAdjGrip = carData.grip;
      vehicleSlip = false;
    }
  }

  const float lateral = Vec3::Dot(root->right(), v);
  body->AddRelativeForce(Vector3(-(g * lateral * m * vehicleAdjGrip), 0.0f, 0.0f));
  if (verAxis <= 0.01f) body->AddRelativeForce(Vector3(0.0f, 0.0f, -s * carData.drag * m));
  upsideDownTimer = 0.0f;
}

void Car::ResetCar() {
  Debug::Log("Not working yet!");
  if (Rigidbody* body = rigidBody.get()) {
    body->set_velocity(Vec3::zero);
    body->set_angularVelocity(Vec3::zero);
  }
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
