/*
 * Holds a vehicle body up on one downward ray per wheel and applies the forces for driving,
 * sideways grip and spin damping. FindWheels fills the wheel lists, then PlaceCenterOfMass reads
 * them and raises the ride height, and both must come before the first step. In a fixed step
 * StandOnWheels goes first: it refreshes bodyUpVector, which DampSpin reads, and yields the
 * grounded share that Drive, DampSpin and Grip take.
 */
#include "game/vehicles/cars/HoverVehicle.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicles/cars/CarPhysics.h"

namespace gorsan {

using namespace engine;

void HoverVehicle::PrepareColliders() {
  std::vector<MeshCollider*> meshes;
  gameObject()->GetComponentsInChildren(meshes, true);
  for (MeshCollider* m : meshes) m->set_convex(true);
}

// The wheel lists share one index, so a wheel goes into all of them or none. The order is LF, RF,
// then the LB/RB pairs, at most 2 + 3 * 2 = 8 wheels. The first missing left wheel ends the
// search, while a missing right one is only skipped.
void HoverVehicle::FindWheels(bool aRayAtRadius) {
  wheelList.clear();
  wheelRadiusList.clear();
  wheelLocalList.clear();
  if (GameObject* body = vehicle.get()) {
    const std::string& name = body->name;
    auto add = [&](GameObject* wheel) {
      if (!wheel || wheelList.size() >= MaxWheels) return;
      wheelList.emplace_back(wheel);
      const MeshRenderer* r = wheel->GetComponentInChildren<MeshRenderer>(true);
      const float radius = r ? r->bounds().extents.y : 0.0f;
      wheelRadiusList.push_back(radius);
      const Vector3 local = wheel->transform()->localPosition();
      wheelLocalList.push_back(aRayAtRadius ? Vector3(local.x, radius, local.z) : local);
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
  centerCom = Vec3::zero;
  for (const Vector3& p : wheelLocalList) centerCom += p;
  if (!wheelLocalList.empty()) centerCom /= float(wheelLocalList.size());
  wheelOnGroundArray.fill(false);
  wheelOffsetList.assign(wheelList.size(), 0.0f);
}

void HoverVehicle::PlaceCenterOfMass(Rigidbody& aBody, DriveData& aDrive) {
  const float firstRadius = wheelRadiusList.empty() ? 0.0f : wheelRadiusList[0];
  com = Vector3(0.0f, firstRadius, centerCom.z);
  aBody.set_centerOfMass(com);

  PhysicMaterial grip;
  grip.dynamicFriction = 0.5f;
  grip.staticFriction = 0.1f;
  grip.bounciness = 0.05f;
  if (GameObject* b = vehicle.get()) {
    std::vector<Collider*> colliders;
    b->GetComponents(colliders);
    for (Collider* c : colliders) c->set_material(grip);
  }
  // This adds to the record, so it must run once per ReadDriveRecord: 0.08 with a radius of 0.35
  // gives 0.43, and a second call would give 0.78. A maxSpeed of 40 gives a maxSpeedInverse of
  // -20.
  aDrive.hoverOffset += firstRadius;
  aDrive.maxSpeedInverse = aDrive.maxSpeed * -0.5f;
}

void HoverVehicle::MeasureSpeed(DriveData& aDrive) {
  const Rigidbody* body = rigidBody.get();
  const Vector3 v = body ? body->velocity() : Vec3::zero;
  aDrive.currentSpeed = Vec3::Dot(v, transform()->forward());
  aDrive.currentSpeedPerc = CarPhysics::SpeedPercent(aDrive.currentSpeed, aDrive.maxSpeed);
}

float HoverVehicle::CastWheels(Rigidbody& aBody, const DriveData& aDrive, bool aLastGround) {
  Transform* root = transform();
  bodyUpVector = root->up();
  bodyDownVector = -bodyUpVector;
  hovering = false;
  float g = 0.0f;
  const size_t n = wheelList.size();
  if (n == 0) return 0.0f;
  const float share = 1.0f / float(n);
  for (size_t i = 0; i < n; ++i) {
    GameObject* wheel = wheelList[i].get();
    const Vector3 origin = root->TransformPoint(wheelLocalList[i]);
    // An offset of zero marks a wheel whose last cast hit nothing, so it is cast again even when
    // the last distances are to be reused.
    if (aLastGround && wheelOffsetList[i] > 0.0f) {
      const float spring = aDrive.strength * (aDrive.hoverOffset - wheelOffsetList[i]);
      const float damper = aDrive.damping * Vec3::Dot(aBody.GetPointVelocity(origin), bodyDownVector);
      aBody.AddForceAtPosition(bodyUpVector * ((spring + damper) * aDrive.mass), origin);
      hovering = true;
      g += share;
      continue;
    }
    ray.origin = origin;
    ray.direction = bodyDownVector;
    const float radius = wheelRadiusList[i];
    if (Physics::Raycast(origin, bodyDownVector, rayCastHit, aDrive.hoverOffset, layerMask,
                         QueryTriggerInteraction::Ignore)) {
      const float d = rayCastHit.distance;
      wheelOffsetList[i] = d;
      // The spring pushes harder the closer the ground is: strength 80, hoverOffset 0.43 and d
      // 0.38 give 80 * 0.05 = 4 per unit of mass. The damper is positive while this point sinks
      // and negative while it rises, which calms the bounce.
      const float spring = aDrive.strength * (aDrive.hoverOffset - d);
      const float damper = aDrive.damping * Vec3::Dot(aBody.GetPointVelocity(origin), bodyDownVector);
      aBody.AddForceAtPosition(bodyUpVector * ((spring + damper) * aDrive.mass), origin);
      hovering = true;
      g += share;
      GameObject* ground = rayCastHit.gameObject();
      // A hit on a rigid body or on layer 1 still carries the vehicle, but the wheel's flag and
      // position stay as they were.
      if (!rayCastHit.rigidbody && ground && ground->layer != 1) {
        wheelOnGroundArray[i] = true;
        // The wheel's centre goes one radius above the hit: d 0.40 and radius 0.35 lower it by
        // 0.05 from the ray's start.
        if (wheel) wheel->transform()->set_localPosition(wheelLocalList[i] + Vector3(0.0f, -(d - radius), 0.0f));
      }
    } else {
      wheelOffsetList[i] = 0.0f;
      wheelOnGroundArray[i] = false;
      if (wheel)
        wheel->transform()->set_localPosition(wheelLocalList[i] + Vector3(0.0f, -(aDrive.hoverOffset - radius), 0.0f));
    }
  }
  return g;
}

bool HoverVehicle::StandOnWheels(Rigidbody& aBody, const DriveData& aDrive, float aForwardSpeed, bool aLastGround,
                                 float& aGrounded) {
  aGrounded = CastWheels(aBody, aDrive, aLastGround);
  if (hovering) return true;
  // Still rolling fast: a jump or a bump, not yet a wreck on its back.
  if (aForwardSpeed >= 2.0f) return false;
  // A dot product below 0.3 means a tilt of more than about 72.5 degrees, so a body lying on its
  // side counts too.
  if (Vec3::Dot(bodyUpVector, Vec3::up) < 0.3f) {
    upsideDownTimer += Time::fixedDeltaTime;
    if (upsideDownTimer > 2.0f) {
      StopOnItsBack();
      upsideDownTimer = 0.0f;
    }
  } else {
    upsideDownTimer = 0.0f;
  }
  return false;
}

void HoverVehicle::Drive(Rigidbody& aBody, const DriveData& aDrive, float aForwardSpeed, float aGrounded,
                         float aVerAxis) {
  const float drive = CarPhysics::DriveAcceleration(aDrive.maxSpeed, aDrive.maxSpeedInverse, aDrive.accelerationGain,
                                                    aDrive.decelerationGain, aForwardSpeed, aGrounded, aVerAxis);
  if (drive != 0.0f) aBody.AddRelativeForce(Vector3(0.0f, 0.0f, drive * aDrive.mass));
}

void HoverVehicle::DampSpin(Rigidbody& aBody, Vector3 anOmega, float aForwardSpeed, float aGrounded, float aTurn,
                            float aMass) {
  if (Vec3::Magnitude(anOmega) <= 0.0f) return;
  aBody.AddRelativeTorque(Vector3(0.0f, -Vec3::Dot(anOmega, bodyUpVector) * aGrounded * aTurn * aMass, 0.0f));
  const float speed = std::fabs(aForwardSpeed);
  Vector3 w = aBody.angularVelocity();
  // Both factors reach 1 at their speed limits, so the damping fades out without a jump: 0.95 at
  // speed 10, and 0.9 * 0.8 = 0.72 per call at a standstill, where both apply.
  if (speed < 20.0f) w *= 0.9f + 0.005f * speed;
  if (speed < 5.0f) w *= 0.8f + 0.04f * speed;
  aBody.set_angularVelocity(w);
}

void HoverVehicle::Grip(Rigidbody& aBody, Vector3 aVelocity, float aGrounded, float aMass, float aGrip) {
  const float lateral = Vec3::Dot(transform()->right(), aVelocity);
  aBody.AddRelativeForce(Vector3(-(aGrounded * lateral * aMass * aGrip), 0.0f, 0.0f));
}

void HoverVehicle::StopOnItsBack() {
  Debug::Log("Not working yet!");
  if (Rigidbody* body = rigidBody.get()) {
    body->set_velocity(Vec3::zero);
    body->set_angularVelocity(Vec3::zero);
  }
}

}  // namespace gorsan
