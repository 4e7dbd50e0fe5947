/*
 * Places the hub's cameras relative to a moving target, easing by frame time so that they trail
 * it. CarCam splits the work: FixedUpdate derives velocity, target yaw and field of view from the
 * car's movement, and LateUpdate uses that yaw to place the camera. The two follow cameras work in
 * one step, and without a target they stay where they are.
 */
#include "game/side/hub/HubCameras.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace gorsan {

using namespace engine;

void CarCam::Start() { camera_ = gameObject()->GetComponent<Camera>(); }

void CarCam::FixedUpdate() {
  if (!car) return;
  const Vector3 velocity = (car->position() - lastCarPos_) / Time::fixedDeltaTime;
  lastCarPos_ = car->position();
  const float localForward = Vec3::Dot(velocity, car->forward());
  // Reversing faster than 0.5 units per second turns the view round: a car heading 30 degrees gets
  // a target yaw of 210. The margin keeps tiny backward movements at rest from flipping it.
  rotationVector.y = car->eulerAngles().y + (localForward < -0.5f ? 180.0f : 0.0f);
  if (camera_) camera_->fieldOfView = defaultFOV + Vec3::Magnitude(velocity) * zoomRatio * Time::deltaTime;
}

void CarCam::LateUpdate() {
  if (!car) return;
  Transform* t = transform();
  const float wantedHeight = car->position().y + height;
  float yaw = t->eulerAngles().y;
  float y = t->position().y;
  if (!placed_) {
    // First frame: start behind the car, not swinging in from wherever the camera was.
    placed_ = true;
    yaw = rotationVector.y = car->eulerAngles().y;
    y = wantedHeight;
    lastCarPos_ = car->position();
  }
  yaw = Mathf::LerpAngle(yaw, rotationVector.y, rotationDamping * Time::deltaTime);
  y = Mathf::Lerp(y, wantedHeight, heightDamping * Time::deltaTime);
  Vector3 p = car->position() - Quat::Euler(0, yaw, 0) * Vec3::forward * distance;
  // The offset behind the car is horizontal, so the separately eased height replaces whatever y it
  // gave.
  p.y = y;
  t->set_position(p);
  t->LookAt(car->position());
}

void CamFollow::LateUpdate() {
  if (!target) return;
  const Vector3 raised = target->position() + Vec3::up * camHeight;
  const Vector3 back = -target->forward();
  RaycastHit hit;
  // A wall hit at 4 units gives a radius of 3.75, which keeps the camera just in front of the
  // surface.
  tempRadius = Physics::Raycast(raised, back, hit, camRadius) ? hit.distance - 0.25f : camRadius;
  CamPosition = raised + back * tempRadius;
  Transform* t = transform();
  t->LookAt(target->position() + Vec3::up * targetHeight);
  t->set_position(Vec3::Slerp(t->position(), CamPosition, Time::deltaTime * damp));
}

void CameraFollow::Start() {
  if (!target) return;
  // The offset comes from the scene placement, so the target has to be set before Start for it to
  // be measured.
  XOffset = transform()->position().x - target->position().x;
  ZOffset = transform()->position().z - target->position().z;
}

void CameraFollow::Update() {
  if (!target) return;
  const Vector3 p = transform()->position();
  const Vector3 want(target->position().x + XOffset, p.y, target->position().z + ZOffset);
  transform()->set_position(Vec3::Lerp(p, want, Time::deltaTime * 20.0f));
}

}  // namespace gorsan
