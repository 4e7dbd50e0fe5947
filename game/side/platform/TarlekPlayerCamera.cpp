#include "game/side/platform/TarlekPlayerCamera.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/side/platform/CustomController.h"
#include "game/side/platform/PlayerMachine.h"
#include "game/side/platform/package/SuperCharacterController.h"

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
  if (!controller) controller = machine->capsule();
  const Vector3 up = controller ? controller->up() : Vec3::up;
  const Vector3 look = machine->lookDirection;
  Transform* t = transform();
  Vector3 position = target->position();
  if (pitchInput && input) yRotation += input->Current.MouseInput.y;
  const Vector3 left = Vec3::Cross(look, up);
  const Quaternion rotation = Quat::AngleAxis(yRotation, left) * Quat::LookRotation(look, up);
  position -= (rotation * Vec3::forward) * Distance;
  position += up * Height;
  t->SetPositionAndRotation(position, rotation);
}

void PlayerAnim::Start() {
  if (!player) player = World::Current()->FindObjectOfType<SuperCharacterController>();
}

void PlayerAnim::Update() {
  if (!player) return;
  isGrounded = player->IsGrounded(0.5f);
  jump = !isGrounded;
  if (auto* a = dynamic_cast<Animator*>(anim)) a->SetBool("jump", jump);
}

void ColDetector::Start() {
  if (!machine) machine = gameObject()->GetComponentInParent<PlatformPlayerMachine>();
}

void ColDetector::OnTriggerEnter(Collider* other) {
  if (other->gameObject()->CompareTag("JumpPlatform")) {
    inPlatform = true;
    if (machine) machine->SetState(PlayerStates::Jump);
  }
  OnTriggerStay(other);
}

void ColDetector::OnTriggerStay(Collider* other) {
  GameObject* go = other->gameObject();
  if (go->CompareTag("JumpPlatform")) inPlatform = true;
  if (go->CompareTag("Snow") && snowParticles) snowParticles->SetActive(true);
}

void ColDetector::OnTriggerExit(Collider* other) {
  GameObject* go = other->gameObject();
  if (go->CompareTag("JumpPlatform")) inPlatform = false;
  if (go->CompareTag("Snow") && snowParticles) snowParticles->SetActive(false);
}

}  // namespace gorsan
