/*
 * Gives the combat demo its simple fighter, a gunner that fires rockets by timer and a camera
 * shake. A fighter loses health in Damage and passes to Kill at zero, which strips its components
 * but leaves the body lying for a while. The gunner picks targets by whether they still have a
 * Character, so a stripped body drops out of its round.
 */
#include "content/demo/combat/DemoCharacters.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/characters/CharacterAnimationEventCatcher.h"
#include "game/combat/CameraShake.h"
#include "game/combat/ProjectileManager.h"
#include "game/services/AudioManager.h"
#include "game/data/Scripts.h"

using namespace gorsan;

namespace content {

using namespace engine;

void DemoFighter::InitializeSpecific() {
  controller = gameObject()->AddComponent<CharacterInputController>();
  controller->Initialize();
}

bool DemoFighter::Damage(const ProjectileData& aProjectileData, const HitData& aHitData) {
  if (IsDead()) return false;
  CharacterData& d = *characterData;
  // God mode only spares the health; the hit animation below still plays.
  if (!d.godMode) d.health -= aProjectileData.damage;
  d.healthAsPercentage = d.maxHealth > 0.0f ? std::max(0.0f, d.health / d.maxHealth) : 0.0f;
  if (d.health > 0.0f) {
    SetAnimation("Hit" + std::to_string(Random::Range(1, 5)));
    return false;
  }
  Kill(aProjectileData, aHitData);
  return true;
}

void DemoFighter::Kill(const ProjectileData&, const HitData&) {
  characterData->playerDead = true;
  if (Animator* a = animator.get()) a->SetBool("Death" + std::to_string(Random::Range(1, 5)), true);
  GameObject* go = gameObject();
  if (CharacterMotor* m = characterMotor.get()) Destroy(m);
  if (CharacterController* c = characterController.get()) Destroy(c);
  if (CharacterInputController* c = controller.get()) Destroy(c);
  go->AddComponent<CharacterAnimationEventCatcher>();
  // Removing the fighter itself is what marks the body as fallen for the gunner. The object stays
  // 8 seconds longer so the death animation can be seen.
  Destroy(this);
  Destroy(go, 8.0f);
}

void DemoRocketGunner::Update() {
  timer_ += Time::deltaTime;
  const float due = started_ ? interval : firstShot;
  if (timer_ < due) return;
  // Reset before the search, so a round that finds no target also waits a full interval before
  // trying again.
  timer_ = 0.0f;
  started_ = true;

  // The next target still standing.
  GameObject* target = nullptr;
  // next_ carries over between shots, so targets take turns. Each is tried at most once per shot,
  // and an empty list skips the loop and its modulo.
  for (size_t tries = 0; tries < targets.size() && !target; ++tries) {
    GameObject* t = targets[next_ % targets.size()].get();
    ++next_;
    if (t && t->GetComponent<Character>()) target = t;
  }
  if (!target) return;

  Transform* self = transform();
  const Vector3 aimPoint = target->transform()->position() + Vector3(0.0f, 1.1f, 0.0f);
  const Vector3 muzzle = self->position() + Vector3(0.0f, 1.5f, 0.0f) + self->right() * 0.3f;
  // Aiming at the gunner's own height turns him about the vertical axis only, without tilting the
  // body.
  self->LookAt(Vector3(aimPoint.x, self->position().y, aimPoint.z));
  const Vector3 direction = Vec3::Normalized(aimPoint - muzzle);
  HitData aim;
  RaycastHit hit;
  if (Physics::Raycast(muzzle + direction * 0.5f, direction, hit, 200.0f, ProjectileManager::projectileLayerMask))
    aim = ProjectileManager::RayCastHitToHitData(hit);
  ProjectileManager::AddProjectile(projectile, muzzle, direction, aim, aim.gameObject.get(), gameObject());
  if (Scripts::audioManager) Scripts::audioManager->PlaySFX3D("Weapons/RpgFire", gameObject(), "Impact");
  if (auto* a = gameObject()->GetComponent<Animator>()) {
    a->SetBool("Rpg", true);
    a->SetBool("Fire1", true);
  }
}

void DemoCameraShake::Start() { rest_ = transform()->rotation(); }

void DemoCameraShake::LateUpdate() {
  if (CombatCamera::lastShakeIntensity > 0.0f) {
    shake_ = std::max(shake_, CombatCamera::lastShakeIntensity);
    // Cleared once taken, so one explosion does not renew the shake every frame.
    CombatCamera::lastShakeIntensity = 0.0f;
  }
  // Fades by 4 per second: a shake of 2 is gone after half a second.
  shake_ = std::max(0.0f, shake_ - Time::deltaTime * 4.0f);
  const Vector3 jitter(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0.0f);
  // Built from the resting rotation each frame, so jitter never adds up and the view returns
  // exactly to rest; any other rotation set on the camera is overwritten.
  transform()->set_rotation(rest_ * Quat::Euler(jitter * shake_));
}

}  // namespace content
