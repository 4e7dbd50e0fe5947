/*
 * Builds the camera's pose each LateUpdate from the player's look direction, the capsule's up and
 * a summed pitch angle; without a target or machine the camera stays where it is.
 */
#include "game/side/platform/TarlekPlayerCamera.h"

#include "engine/core/GameObject.h"
#include "game/side/platform/CustomController.h"
#include "game/side/platform/PlayerMachine.h"

namespace gorsan {

using namespace engine;

void TarlekPlayerCamera::Start() {
  if (!PlayerTarget) return;
  target = PlayerTarget->transform();
  machine = PlayerTarget->GetComponent<PlatformPlayerMachine>();
  input = PlayerTarget->GetComponent<PlayerInputSource>();
  controller = machine ? machine->capsule() : PlayerTarget->GetComponent<CustomController>();
}

void TarlekPlayerCamera::LateUpdate() {
  if (!target || !machine) return;
  // The capsule may not have been there in Start, so it is asked for again until found, with world
  // up standing in.
  if (!controller) controller = machine->capsule();
  const Vector3 up = controller ? controller->up() : Vec3::up;
  const Vector3 look = machine->lookDirection;
  Transform* t = transform();
  Vector3 position = target->position();
  if (pitchInput && input) yRotation += input->Current.MouseInput.y;
  const Vector3 left = Vec3::Cross(look, up);
  // The right-hand factor applies first: face along look, then pitch about the left axis.
  const Quaternion rotation = Quat::AngleAxis(yRotation, left) * Quat::LookRotation(look, up);
  position -= (rotation * Vec3::forward) * Distance;
  // The raise follows the capsule's up, not the pitched view, so pitching doesn't tilt it.
  position += up * Height;
  t->SetPositionAndRotation(position, rotation);
}

}  // namespace gorsan
