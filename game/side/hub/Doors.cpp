/*
 * Eases hub objects between an open and a closed rotation and flips the state on a key press.
 * Door::Update serves its subclasses through the virtual InRange and Axis. Chest has its own loop
 * without a range test.
 */
#include "game/side/hub/Doors.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace gorsan {

using namespace engine;

bool Door::InRange() {
  // A zero mask gives false without a physics query.
  playerInRange = playerLayer && Physics::CheckSphere(transform()->position(), playerRange, playerLayer);
  return playerInRange;
}

bool GarageDoor::InRange() {
  carInRange = carLayer && Physics::CheckSphere(transform()->position(), carRange, carLayer);
  return carInRange;
}

void Door::Update() {
  const bool inRange = InRange();
  const Quaternion want = Quat::AngleAxis(open ? openDegrees : closeDegrees, Axis());
  transform()->set_localRotation(Quat::Slerp(transform()->localRotation(), want, 0.05f));
  // enter still holds last frame's result, so a press in the first frame in range does nothing.
  if (Input::GetKeyDown(KeyCode::E) && enter) {
    open = !open;
    Debug::Log("[" + gameObject()->name + (open ? "] Open" : "] Closed"));
  }
  enter = inRange;
}

void Chest::Update() {
  if (Input::GetKeyDown(KeyCode::O)) {
    open = !open;
    Debug::Log(open ? "[Chest] Open" : "[Chest] Closed");
  }
  const Quaternion want = open ? Quat::AngleAxis(openDegrees, Vec3::right) : Quat::AngleAxis(closeDegrees, Vec3::left);
  transform()->set_localRotation(Quat::Slerp(transform()->localRotation(), want, 0.05f));
}

}  // namespace gorsan
