/*
 * Floats and drives a boat by applying forces to its rigid body in each physics step. Trigger
 * contact stores the water, and until then FixedUpdate does nothing. Submersion compares the
 * hull's height with the water's top, and that fraction scales both buoyancy and drag.
 */
#include "game/side/hub/Boat.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace gorsan {

using namespace engine;

void CityWater::Start() {
  // As a trigger the water lets the hull sink in and reports the contact that Boat relies on.
  if (auto* c = gameObject()->GetComponent<Collider>()) c->set_isTrigger(true);
}

float CityWater::Top() const {
  auto* c = gameObject()->GetComponent<Collider>();
  return c ? c->bounds().max().y : transform()->position().y;
}

void Boat::Start() {
  body_ = gameObject()->GetComponent<Rigidbody>();
  if (!body_) body_ = gameObject()->AddComponent<Rigidbody>();
  body_->set_mass(mass);
  body_->set_drag(0.1f);
  body_->set_angularDrag(angularDrag);
  body_->set_centerOfMass({0, cogY, 0});
}

void Boat::OnTriggerEnter(Collider* other) { OnTriggerStay(other); }

void Boat::OnTriggerStay(Collider* other) {
  if (CityWater* w = other->gameObject()->GetComponent<CityWater>()) water = w;
}

float Boat::Submersion() const {
  if (!water) return 0.0f;
  const float top = water->Top();
  // With a height of 3 and the water's top at 0, a centre at y 1.5 gives 0, at 0 gives 0.5 and at
  // -1.5 gives 1.
  return Mathf::Clamp01((size.y / 2.0f - (transform()->position().y - top)) / size.y);
}

void Boat::FixedUpdate() {
  CityWater* w = water.get();
  if (!w || !body_) return;
  Transform* t = transform();
  const float v = canControl ? Input::GetAxis("Vertical") : 0.0f;
  const float h = canControl ? Input::GetAxis("Horizontal") : 0.0f;
  const float top = w->Top();
  const float time = Time::time;
  const Vector3 forward = t->forward(), right = t->right(), up = t->up();

  // Buoyancy, pushed at the low side so a tilted hull rights itself, and rocked by the waves.
  const float s = Submersion();
  // If the right side is raised so that right.y is 0.1, a width of 3 moves the point 0.15 to the
  // left, which is the low side.
  Vector3 at = t->TransformPoint(-Vector3(right.y * size.x / 2.0f, 0.0f, forward.y * size.z / 2.0f));
  at.x += w->waveXMotion1 * std::sin(w->waveFreq1 * time) + w->waveXMotion2 * std::sin(w->waveFreq2 * time) +
          w->waveXMotion3 * std::sin(w->waveFreq3 * time);
  at.z += w->waveYMotion1 * std::sin(w->waveFreq1 * time) + w->waveYMotion2 * std::sin(w->waveFreq2 * time) +
          w->waveYMotion3 * std::sin(w->waveFreq3 * time);
  // The push opposes gravity. At rest, a volume of 9000 carries a mass of 3000 when the hull is
  // one third under.
  body_->AddForceAtPosition(Physics::gravity * (-float(volume) * s), at);

  // The propeller only bites under water.
  const Vector3 prop = t->TransformPoint({0, -size.y / 2.0f, -size.z / 2.0f});
  if (prop.y < top) {
    // Full rudder at sensitivity 45 swings the thrust by just 0.45 degrees; the torque at the end
    // of the step adds to the turn.
    const float a = h * float(rudderSensivity) / 100.0f * Mathf::Deg2Rad;
    body_->AddForceAtPosition((forward * std::cos(a) - right * std::sin(a)) * motorForce * v, prop);
  }

  // Water drag, stronger the deeper the hull sits.
  const Vector3 velocity = body_->velocity();
  const Vector3 local = t->InverseTransformDirection(velocity);
  // Drag is worked out in the boat's own axes so it can differ by direction: the defaults resist
  // sideways motion with 6 but forward motion with 0.2, which limits sliding.
  const Vector3 d = -Vec3::Scale(local, drag);
  const Vector3 dWorld = t->TransformDirection(d);
  const float speed = Vec3::Magnitude(velocity);
  const Vector3 dragAt(t->position().x, top - (std::fabs(forward.y) * size.z / 2.0f + std::fabs(up.y) * size.y / 2.0f),
                       t->position().z);
  // The factor runs from 1 out of the water to waterDragFactor when fully under; with 8 and a
  // half-sunk hull it is 0.5 * 7 + 1 = 4.5.
  body_->AddForceAtPosition(dWorld * speed * (s * float(w->waterDragFactor - 1) + 1.0f), dragAt);
  body_->AddForce(dWorld * 500.0f);

  // The rudder turns the boat harder the faster it goes.
  const float f = Vec3::Dot(velocity, forward);
  // Squaring the forward speed gives no torque at rest and four times as much at double the speed.
  body_->AddTorque(up * (f * f * float(rudderSensivity) * h));
}

}  // namespace gorsan
