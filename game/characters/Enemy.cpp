#include "game/characters/Enemy.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/CharacterAnimationEventCatcher.h"
#include "game/characters/CharacterEnemyInput.h"
#include "game/characters/EnemyLinks.h"
#include "game/characters/EnemyRagdoll.h"
#include "game/combat/effects/ImpactManager.h"
#include "game/combat/weapons/WeaponClasses.h"
#include "game/data/Scripts.h"
#include "game/services/AudioManager.h"
#include "game/data/Data.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/TypeRegistry.h"

namespace gorsan {

using namespace engine;

namespace {

void SetLayerRecursively(GameObject* go, int layer) {
  go->layer = layer;
  for (Transform* c : go->transform()->children()) SetLayerRecursively(c->gameObject(), layer);
}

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
  SetLayerRecursively(go, Layers::Enemies);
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
  const Vector3 along = input.GetBulletDirection(from);
  // Starts outside its own capsule, so the ray never stops inside the enemy itself.
  ray.origin = from + along * 0.4f;
  ray.direction = along;
  const bool hit = Physics::Raycast(ray.origin, along, rayCastHit, AimRange, layerMask);
  hitData = HitData();
  hitData.result = hit;
  hitData.position = hit ? rayCastHit.point : Vector3(0.0f);
  hitData.distance =
      hit ? Vec3::Distance(weapon && weapon->initialized ? weapon->bulletOrigin() : from, rayCastHit.point) : 0.0f;
  hitData.gameObject = hit && rayCastHit.collider ? rayCastHit.collider->gameObject() : nullptr;
  if (hit) hitData.direction = rayCastHit.normal;
  input.hitData = hitData;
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
  if (aProjectileData.strength * aProjectileData.lifePercentage < FlingStrength) Fall();
  else BlowAway(aProjectileData);

  const Vector3 at = transform()->position();
  if (EnemyLinks::addSpawners && !characterData->spawners.empty()) EnemyLinks::addSpawners(at, characterData->spawners);
  if (EnemyLinks::addPickUps && !characterData->pickUps.empty()) EnemyLinks::addPickUps(at, characterData->pickUps);
  Destroy(go, RemoveAfter);
  if (EnemyLinks::processTarget) EnemyLinks::processTarget(type, characterData->score);
}

void Enemy::Fall() {
  Animator* a = animator.get();
  if (!a) return;
  const std::string death = "Death" + std::to_string(Random::Range(1, 5));
  if (a->layerCount() > 1) a->SetLayerWeight(1, 0.0f);
  a->SetBool(death, true);
  a->Play(death);
}

void Enemy::BlowAway(const ProjectileData& shot) {
  GameObject* go = gameObject();
  if (Animator* a = animator.get()) Destroy(a);
  Transform* t = transform();
  const Vector3 from(shot.position.x, t->position().y, shot.position.z);
  if (Vec3::SqrMagnitude(from - t->position()) > 1e-6f) t->LookAt(from);
  if (t->childCount() < 2) return;
  GameObject* root = t->GetChild(1)->gameObject();
  // The physics root carries no collider while the body walks: shots hit the capsule only.
  if (!root->GetComponent<Collider>()) {
    auto* box = root->AddComponent<BoxCollider>();
    box->set_size(Vector3(0.45f, 1.7f, 0.3f));
    box->set_center(Vector3(0.0f, -0.1f, 0.0f));
  }
  auto* body = root->AddComponent<Rigidbody>();
  body->set_drag(0.9f);
  body->set_angularDrag(0.6f);
  if (auto* ragdoll = go->GetComponent<EnemyRagdoll>()) ragdoll->SetRagdoll(true);
  ImpactManager::ImpactForce(body, shot.direction, shot.strength);
}

}  // namespace gorsan
