#include "game/characters/Enemy.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/characters/CharacterAnimationEventCatcher.h"
#include "game/characters/CharacterEnemyInput.h"
#include "game/characters/EnemyBody.h"
#include "game/characters/EnemyLinks.h"
#include "game/combat/weapons/WeaponClasses.h"
#include "game/data/Scripts.h"
#include "game/services/AudioManager.h"
#include "game/data/Data.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/TypeRegistry.h"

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
    capsule->set_center(Vector3(0.0f, 1.07f, 0.0f));
    capsule->slopeLimit = 45.0f;
    capsule->set_radius(CapsuleRadius);
    capsule->set_height(2.0f);
  }
  if (CharacterMotor* motor = characterMotor.get()) motor->jumping.enabled = false;

  GameObject* go = gameObject();
  EnemyBody::SetLayerRecursively(go, Layers::Enemies);
  if (GameObject* placer = spawnData.gameObject.get()) transform()->set_position(placer->transform()->position());
  targetLocation = spawnData.position;

  auto* input = go->AddComponent<CharacterEnemyInput>();
  controller = input;
  input->Initialize();
  input->set_enabled(false);

  currentWeapon = characterData->weapon;
  weapon = std::make_unique<EnemyWeapon>();
  weapon->Initialize(characterData, go, animator.get());
  previousWeapon = currentWeapon;
  // The body holds its weapon the way the hero holds the same model.
  if (Animator* a = animator.get(); a && weapon->initialized) a->SetBool(weapon->prefab, true);

  const std::string spineName = PivotNamedSpine01(characterData->prefab) ? "Spine_01" : type + " Spine1";
  spine = GenericFunctionsScript::FindChild(go, spineName);
  if (!spine) Debug::LogWarning("[Enemy] " + type + ": no aiming pivot \"" + spineName + "\"; aiming from the body");
}

CharacterEnemyInput* Enemy::enemyInput() const { return dynamic_cast<CharacterEnemyInput*>(controller.get()); }

void Enemy::UpdateSpecific() {
  if (IsDead()) return;
  CharacterMotor* motor = characterMotor.get();
  CharacterInputController* input = controller.get();
  if (Data::pause) {
    if (motor) motor->set_enabled(false);
    if (input) input->set_enabled(false);
    return;
  }
  if (motor) motor->set_enabled(true);
  if (input) input->set_enabled(allowInput);
  if (!input) return;

  if (currentWeapon != previousWeapon) MakeWeapon();
  if (Animator* a = animator.get()) {
    a->SetFloat("Horizontal", input->horAxis);
    a->SetFloat("Vertical", input->verAxis);
  }
  if (input->primaryFire) Aim(*input);
  if (weapon) weapon->Update(input->primaryFire, &hitData);
}

void Enemy::MakeWeapon() {
  if (weapon && weapon->initialized) weapon->Destroy();
  weapon = TypeRegistry::Create<Weapon>(currentWeapon);
  if (!weapon) {
    Debug::LogError("[Enemy] No weapon class " + currentWeapon);
    weapon = std::make_unique<Weapon>();
  }
  weapon->Initialize(characterData, gameObject(), animator.get());
  previousWeapon = currentWeapon;
}

void Enemy::Aim(CharacterInputController& input) {
  const Vector3 from = spine ? spine->transform()->position() : transform()->position() + Vector3(0.0f, 1.4f, 0.0f);
  EnemyBody::Aim(*this, input, from, input.GetBulletDirection(from), AimRange, weapon.get());
}

bool Enemy::Damage(const ProjectileData& aProjectileData, const HitData& aHitData) {
  // A body already killed (it stays for a moment) takes no more hits: the kill counts once,
  // whatever else strikes it in the same step.
  if (IsDead()) return false;
  CharacterData& d = *characterData;
  if (!d.godMode) d.health -= aProjectileData.damage;
  if (d.health <= 0.0f) {
    Kill(aProjectileData, aHitData);
    return true;
  }
  const int r = Random::Range(1, 5);
  if (Animator* a = animator.get(); a && a->isActiveAndEnabled()) {
    for (int i = 1; i <= 4; ++i) a->SetBool("Hit" + std::to_string(i), false);
    a->SetBool("Hit" + std::to_string(r), true);
  }
  if (AudioManager* audio = Scripts::audioManager.get())
    audio->PlaySFX3D("Characters/Enemies/EnemyHit" + std::to_string(r), gameObject(), "Impact");
  return false;
}

void Enemy::Kill(const ProjectileData& aProjectileData, const HitData&) {
  if (IsDead()) return;
  characterData->playerDead = true;
  GameObject* go = gameObject();
  if (CharacterMotor* m = characterMotor.get()) Destroy(m);
  if (CharacterController* c = characterController.get()) Destroy(c);
  if (CharacterInputController* c = controller.get()) Destroy(c);
  if (weapon && weapon->initialized) weapon->Destroy();
  Destroy(this);
  go->AddComponent<CharacterAnimationEventCatcher>();

  if (AudioManager* audio = Scripts::audioManager.get())
    audio->PlaySFX3D("Characters/Enemies/EnemyDeath", go, "Impact");
  if (aProjectileData.strength * aProjectileData.lifePercentage < FlingStrength) EnemyBody::Fall(animator.get(), true);
  else EnemyBody::BlowAway(*this, aProjectileData);

  const Vector3 at = transform()->position();
  if (EnemyLinks::addSpawners && !characterData->spawners.empty()) EnemyLinks::addSpawners(at, characterData->spawners);
  if (EnemyLinks::addPickUps && !characterData->pickUps.empty()) EnemyLinks::addPickUps(at, characterData->pickUps);
  Destroy(go, RemoveAfter);
  if (EnemyLinks::processTarget) EnemyLinks::processTarget(type, characterData->score);
}

}  // namespace gorsan
