// How the boss moves between markers: turning, seeing the hero, and jumping up onto what stands
// in its way or holds its next marker.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/characters/Boss.h"
#include "game/characters/CharacterBossInput.h"

namespace gorsan {

using namespace engine;

void CharacterBossInput::RotateToTarget(Vector3 p) {
  Transform* t = transform();
  const Vector3 here = t->position();
  const Vector3 to(p.x - here.x, 0.0f, p.z - here.z);
  if (Vec3::SqrMagnitude(to) < 1e-8f) return;
  const Quaternion goal = Quat::LookRotation(Vec3::Normalized(to), Vec3::up);
  // Turning on the hero takes a moment he can see; a marker is faced at once.
  const bool atHero = targetData.target && Vec3::SqrMagnitude(p - targetData.position) < 1e-6f;
  if (atHero && AIData.turnSpeed > 0.0f && deltaTime > 0.0f)
    t->set_rotation(Quat::RotateTowards(t->rotation(), goal, AIData.turnSpeed * deltaTime));
  else
    t->set_rotation(goal);
}

bool CharacterBossInput::LineOfSightWithPlayer() {
  GameObject* target = targetData.target ? targetData.gameObject.get() : nullptr;
  if (!target) return false;
  const Vector3 from = transform()->position() + Vec3::up * 1.7f;
  const Vector3 to = targetData.position + Vec3::up - from;
  if (Vec3::SqrMagnitude(to) < 1e-8f) return true;
  if (!Physics::Raycast(from, Vec3::Normalized(to), rayCastHit, SightRange, SightMask)) return false;
  const GameObject* seen = rayCastHit.collider ? rayCastHit.collider->gameObject() : nullptr;
  // In a vehicle any of its colliders is the hero's.
  return seen && (seen == target || seen->transform()->IsChildOf(target->transform()));
}

bool CharacterBossInput::GroundedCheck() {
  const bool grounded = Physics::Raycast(transform()->position() + Vec3::up, -Vec3::up, 1.05f, GroundMask);
  if (characterMotor) characterMotor->grounded = grounded;
  return grounded;
}

void CharacterBossInput::Jump() {
  if (!characterMotor) return;
  Transform* t = transform();
  const Vector3 here = t->position();
  const Vector3 forward = t->forward();
  if (GroundedCheck() && jump) {
    // Back on the ground and nearly still: the jump is over.
    if (Vec3::SqrMagnitude(characterMotor->movement.velocity) < 10.0f) {
      jump = false;
      return;
    }
  }
  const float rise = bossData->targetPosition.y - here.y;
  RaycastHit& hit = rayCastHit;
  const bool knee = Physics::Raycast(here + Vec3::up * 0.5f + forward * 0.2f, forward, hit, 0.5f, GroundMask);
  if (!knee) {
    const bool above = Physics::Raycast(here + forward * 0.7f + Vec3::up * 0.5f, t->up(), hit, 1.5f, GroundMask);
    if (!above) {
      // Nothing ahead: keep a jump only while the marker is still above.
      if (rise < 1.0f) jump = false;
      return;
    }
  }
  // Something stands ahead: over it.
  float& height = characterMotor->jumping.baseHeight;
  if (height > 1.0f) {
    jump = true;
    return;
  }
  height = rise * 1.5f;
  if (height <= 1.0f) {
    GameObject* obstacle = hit.collider ? hit.collider->gameObject() : nullptr;
    const Renderer* drawn = obstacle ? obstacle->GetComponent<Renderer>() : nullptr;
    const float size = drawn ? drawn->bounds().size().y : (hit.collider ? hit.collider->bounds().size().y : 0.0f);
    height = size + 2.0f;
  }
  jump = true;
}

}  // namespace gorsan
