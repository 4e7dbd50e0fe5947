/*
 * Runs an ordinary enemy from setup to death on top of the shared EnemyBody helpers. Setup fits
 * the capsule, adds the AI controller, arms the weapon and looks up the aiming pivot. Each frame
 * the controller's axes go to the animator and its fire flag to the aim ray and the weapon;
 * hitData links those two, as Aim fills it just before the weapon reads it. Damage takes the
 * health and passes a killing shot on to Kill, which leaves the rest to EnemyBody::Die.
 */
#include "game/characters/Enemy.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/characters/CharacterEnemyInput.h"
#include "game/characters/EnemyBody.h"
#include "game/data/Data.h"
#include "game/data/GameLayers.h"
#include "game/data/GenericFunctionsScript.h"

namespace gorsan {

using namespace engine;

namespace {

bool PivotNamedSpine01(const std::string& prefab) {
  return prefab == "EnemyJuggernaut" || prefab == "EnemyKatie" || prefab == "EnemyBigBoss" || prefab == "EnemySuit";
}

}  // namespace

void Enemy::InitializeSpecific() {
  allowInput = true;
  characterData->AI = true;

  if (CharacterController* capsule = characterController.get()) {
    // With a height of 2.0 around this centre, the capsule reaches from 0.07 to 2.07 above the
    // body's origin.
    capsule->set_center(Vector3(0.0f, 1.07f, 0.0f));
    capsule->slopeLimit = 45.0f;
    capsule->set_radius(CapsuleRadius);
    capsule->set_height(2.0f);
  }
  if (CharacterMotor* motor = characterMotor.get()) motor->jumping.enabled = false;

  GameObject* go = gameObject();
  EnemyBody::SetLayerRecursively(go, GameLayers::Enemies);
  if (GameObject* placer = spawnData.gameObject.get()) transform()->set_position(placer->transform()->position());
  targetLocation = spawnData.position;

  EnemyBody::TakeControl(*this, go->AddComponent<CharacterEnemyInput>());
  // Both names start equal, so the first UpdateSpecific does not see a change and replace the
  // weapon that Arm makes below.
  currentWeapon = previousWeapon = characterData->weapon;
  EnemyBody::Arm(*this, weapon);

  const std::string spineName = PivotNamedSpine01(characterData->prefab) ? "Spine_01" : type + " Spine1";
  spine = GenericFunctionsScript::FindChild(go, spineName);
  if (!spine) Debug::LogWarning("[Enemy] " + type + ": no aiming pivot \"" + spineName + "\"; aiming from the body");
}

CharacterEnemyInput* Enemy::enemyInput() const { return dynamic_cast<CharacterEnemyInput*>(controller.get()); }

void Enemy::UpdateSpecific() {
  if (IsDead() || !EnemyBody::RunsThisFrame(*this)) return;
  CharacterInputController* input = controller.get();

  // A new name in currentWeapon is enough to swap weapons; the swap happens before the weapon is
  // used in this frame.
  if (currentWeapon != previousWeapon) MakeWeapon();
  if (Animator* a = animator.get()) {
    a->SetFloat("Horizontal", input->horAxis);
    a->SetFloat("Vertical", input->verAxis);
  }
  // The ray is cast only while firing, so without the trigger the weapon is handed the result of
  // the last cast.
  if (input->primaryFire) Aim(*input);
  if (weapon) weapon->Update(input->primaryFire, &hitData);
}

void Enemy::MakeWeapon() {
  EnemyBody::ChangeWeapon(*this, weapon, currentWeapon, "Enemy");
  previousWeapon = currentWeapon;
}

void Enemy::Aim(CharacterInputController& input) {
  // Without a pivot the ray starts 1.4 above the body's origin.
  const Vector3 from = spine ? spine->transform()->position() : transform()->position() + Vector3(0.0f, 1.4f, 0.0f);
  EnemyBody::Aim(*this, input, from, input.GetBulletDirection(from), AimRange, weapon.get());
}

bool Enemy::Damage(const ProjectileData& aProjectileData, const HitData& aHitData) {
  // A body already killed (it stays for a moment) takes no more hits: the kill counts once,
  // whatever else strikes it in the same step.
  if (IsDead()) return false;
  if (EnemyBody::TakeDamage(*this, aProjectileData)) {
    Kill(aProjectileData, aHitData);
    return true;
  }
  // The upper bound is exclusive, so r is 1 to 4; it picks both the hit animation and the matching
  // cry.
  const int r = Random::Range(1, 5);
  if (Animator* a = animator.get(); a && a->isActiveAndEnabled()) {
    // The four flags are cleared first, so that only the newest hit stays raised.
    for (int i = 1; i <= 4; ++i) a->SetBool("Hit" + std::to_string(i), false);
    a->SetBool("Hit" + std::to_string(r), true);
  }
  EnemyBody::HitCry(*this, r);
  return false;
}

void Enemy::Kill(const ProjectileData& aProjectileData, const HitData&) {
  // Kill is public and can be reached without Damage, so it checks for death itself.
  if (IsDead()) return;
  EnemyBody::Die(*this, weapon.get(), aProjectileData, RemoveAfter, true);
}

}  // namespace gorsan
