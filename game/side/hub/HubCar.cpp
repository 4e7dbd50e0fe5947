/*
 * Moves a car by hand from a throttle, a steering value and its own speed, using physics queries
 * only to find walls and ground. The keyboard driver writes throttle and steering in Update, and
 * the controller consumes them in FixedUpdate. Disabling either one clears the inputs, and
 * disabling the controller also zeroes the speed, so a parked car does not resume its old motion.
 */
#include "game/side/hub/HubCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace gorsan {

using namespace engine;

void HubCarController::OnDisable() {
  speed = 0.0f;
  throttle = steering = 0.0f;
}

void HubCarController::FixedUpdate() {
  const float dt = Time::fixedDeltaTime;
  // Throttle against the current motion uses the braking rate: at speed 10 with throttle -1, a
  // 0.02 s step takes off 0.36.
  if (throttle > 0.0f)
    speed += (speed < 0.0f ? braking : acceleration) * throttle * dt;
  else if (throttle < 0.0f)
    speed += (speed > 0.0f ? braking : acceleration) * throttle * dt;
  else
    speed = Mathf::MoveTowards(speed, 0.0f, rolling * dt);
  speed = Mathf::Clamp(speed, -maxReverse, maxSpeed);

  // Its own body is no obstacle and no ground.
  ScopedLayer self(gameObject(), Layers::IgnoreRaycast);
  const int mask = obstacleMask & ~Layers::Bit(Layers::IgnoreRaycast);
  Transform* t = transform();
  // Steering fades in up to 6 units per second, so 3 gives half the turn rate and standing still
  // gives none. The sign flips in reverse, as the heading of a real car does.
  const float grip = Mathf::Clamp(speed / 6.0f, -1.0f, 1.0f);
  t->Rotate(Vec3::up, steering * turnRate * grip * dt, Transform::Space::World);
  const Vector3 step = t->forward() * (speed * dt);
  // step points backwards in reverse, so the probe then sits behind the car and it can back away
  // from a wall in front.
  const Vector3 ahead = t->position() + Vector3(0, 0.8f, 0) + Vec3::Normalized(step) * radius;
  // A wall ahead stops the car rather than letting it into the building.
  if (speed != 0.0f && Physics::CheckSphere(ahead, 0.5f, mask, QueryTriggerInteraction::Ignore)) {
    speed = 0.0f;
    return;
  }
  Vector3 p = t->position() + step;
  RaycastHit ground;
  // The ray starts 2 above the new position and reaches 4 below it. With no hit the car keeps its
  // height.
  if (Physics::Raycast(p + Vector3(0, 2, 0), Vec3::down, ground, 6.0f, mask, QueryTriggerInteraction::Ignore))
    p.y = ground.point.y;
  t->set_position(p);
}

void HubCarKeyboardDriver::Start() {
  if (!car) car = gameObject()->GetComponent<HubCarController>();
}

void HubCarKeyboardDriver::Update() {
  if (!car) return;
  car->throttle = Input::GetAxisRaw("Vertical");
  car->steering = Input::GetAxisRaw("Horizontal");
}

void HubCarKeyboardDriver::OnDisable() {
  if (car) car->throttle = car->steering = 0.0f;
}

}  // namespace gorsan
