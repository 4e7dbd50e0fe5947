/*
 * Works on whichever Character is passed in and keeps no state of its own. TakeControl and Arm
 * prepare a body; each frame RunsThisFrame decides whether it acts, and Aim leaves its result in
 * both the character and the controller. TakeDamage only reports that a shot kills: the caller
 * must then call Die, which strips the components, picks Fall or BlowAway by the strength of the
 * shot and reports through those EnemyLinks hooks that are set.
 */
#include "game/characters/EnemyBody.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterMotor.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterAnimationEventCatcher.h"
#include "game/characters/EnemyLinks.h"
#include "game/characters/EnemyRagdoll.h"
#include "game/combat/effects/ImpactManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponClasses.h"
#include "game/data/Data.h"
#include "game/data/Scripts.h"
#include "game/data/TypeRegistry.h"
#include "game/services/AudioManager.h"

namespace gorsan::EnemyBody {

using namespace engine;

// Overwrites the layer of the object and of all its descendants, so a layer that a child had of
// its own is lost.
void SetLayerRecursively(GameObject* go, int layer) {
  go->layer = layer;
  for (Transform* c : go->transform()->children()) SetLayerRecursively(c->gameObject(), layer);
}

void Aim(Character& c, CharacterInputController& input, Vector3 from, Vector3 along, float range,
         const Weapon* weapon) {
  // Starts outside its own capsule, so the ray never stops inside the character itself.
  c.ray.origin = from + along * 0.4f;
  c.ray.direction = along;
  const bool hit = Physics::Raycast(c.ray.origin, along, c.rayCastHit, range, c.layerMask);
  HitData& h = c.hitData;
  // The record is emptied first, so a miss keeps no object or direction from an earlier ray.
  h = HitData();
  h.result = hit;
  h.position = hit ? c.rayCastHit.point : Vector3(0.0f);
  // Without an initialized weapon the distance counts from the unshifted start: with a unit
  // direction, a hit 10.0 along the ray reads 10.4.
  h.distance = hit ? Vec3::Distance(weapon && weapon->initialized ? weapon->bulletOrigin() : from, c.rayCastHit.point)
                   : 0.0f;
  h.gameObject = hit && c.rayCastHit.collider ? c.rayCastHit.collider->gameObject() : nullptr;
  // The direction stored is the normal of the surface struck, not the way the ray travels.
  if (hit) h.direction = c.rayCastHit.normal;
  input.hitData = h;
}

void Fall(Animator* a, bool setFlag) {
  if (!a) return;
  const std::string death = "Death" + std::to_string(Random::Range(1, 5));
  // Layer 1 would blend over the death animation, so its weight goes to zero; the index exists
  // only with two or more layers.
  if (a->layerCount() > 1) a->SetLayerWeight(1, 0.0f);
  if (setFlag) a->SetBool(death, true);
  a->Play(death);
}

void BlowAway(Character& c, const ProjectileData& shot) {
  GameObject* go = c.gameObject();
  // A running animator would keep posing the bones against the physics.
  if (Animator* a = c.animator.get()) Destroy(a);
  Transform* t = c.transform();
  // The shot's point is taken at the body's own height, so LookAt turns the body about the
  // vertical only.
  const Vector3 from(shot.position.x, t->position().y, shot.position.z);
  // A shot straight above or below gives no direction to face; anything within 0.001 units
  // sideways counts as that.
  if (Vec3::SqrMagnitude(from - t->position()) > 1e-6f) t->LookAt(from);
  // Without a second child there is no physics root to push, and the body is only turned.
  if (t->childCount() < 2) return;
  GameObject* root = t->GetChild(1)->gameObject();
  // The physics root carries no collider while the body walks: shots hit the capsule only.
  if (!root->GetComponent<Collider>()) {
    auto* box = root->AddComponent<BoxCollider>();
    // Around the centre set below, the box spans -0.95 to 0.75 vertically in the root's own space.
    box->set_size(Vector3(0.45f, 1.7f, 0.3f));
    box->set_center(Vector3(0.0f, -0.1f, 0.0f));
  }
  auto* body = root->AddComponent<Rigidbody>();
  body->set_drag(0.9f);
  body->set_angularDrag(0.6f);
  // Comes before the push, because a kinematic body ignores forces; the call also covers the
  // rigidbody just added to the root.
  if (auto* ragdoll = go->GetComponent<EnemyRagdoll>()) ragdoll->SetRagdoll(true);
  ImpactManager::ImpactForce(body, shot.direction, shot.strength);
}

void TakeControl(Character& c, CharacterInputController* input) {
  c.controller = input;
  input->Initialize();
  // RunsThisFrame switches the controller on once allowInput is set.
  input->set_enabled(false);
}

void Arm(Character& c, std::unique_ptr<Weapon>& weapon) {
  weapon = std::make_unique<EnemyWeapon>();
  weapon->Initialize(c.characterData, c.gameObject(), c.animator.get());
  // The animator flag is named after the weapon's prefab, and a weapon that did not initialize
  // raises none.
  if (Animator* a = c.animator.get(); a && weapon->initialized) a->SetBool(weapon->prefab, true);
}

// A missing motor does not stop the frame but a missing controller does, so after true the caller
// can use the controller without a check.
bool RunsThisFrame(Character& c) {
  CharacterMotor* motor = c.characterMotor.get();
  CharacterInputController* input = c.controller.get();
  if (Data::pause) {
    if (motor) motor->set_enabled(false);
    if (input) input->set_enabled(false);
    return false;
  }
  if (motor) motor->set_enabled(true);
  if (input) input->set_enabled(c.allowInput);
  return input != nullptr;
}

void ChangeWeapon(Character& c, std::unique_ptr<Weapon>& weapon, const std::string& weaponClass,
                  const std::string& tag) {
  if (weapon && weapon->initialized) weapon->Destroy();
  weapon = TypeRegistry::Create<Weapon>(weaponClass);
  if (!weapon) {
    Debug::LogError("[" + tag + "] No weapon class " + weaponClass);
    // The plain weapon keeps the pointer filled for the Initialize call below and for later
    // callers.
    weapon = std::make_unique<Weapon>();
  }
  weapon->Initialize(c.characterData, c.gameObject(), c.animator.get());
}

bool TakeDamage(Character& c, const ProjectileData& shot) {
  CharacterData& d = *c.characterData;
  // God mode skips only the subtraction. Health of 30 hit for 30 leaves 0, which already counts as
  // a kill.
  if (!d.godMode) d.health -= shot.damage;
  return d.health <= 0.0f;
}

void HitCry(Character& c, int cry) {
  if (AudioManager* audio = Scripts::audioManager.get())
    audio->PlaySFX3D("Characters/Enemies/EnemyHit" + std::to_string(cry), c.gameObject(), "Impact");
}

void Die(Character& c, Weapon* weapon, const ProjectileData& shot, float removeAfter, bool fallFlag) {
  CharacterData& d = *c.characterData;
  d.playerDead = true;
  GameObject* go = c.gameObject();
  if (CharacterMotor* m = c.characterMotor.get()) Destroy(m);
  if (CharacterController* cc = c.characterController.get()) Destroy(cc);
  if (CharacterInputController* input = c.controller.get()) Destroy(input);
  if (weapon && weapon->initialized) weapon->Destroy();
  // The character, its data and its animator are still read below, so this relies on Destroy not
  // freeing the component at once.
  Destroy(&c);
  go->AddComponent<CharacterAnimationEventCatcher>();

  if (AudioManager* audio = Scripts::audioManager.get())
    audio->PlaySFX3D("Characters/Enemies/EnemyDeath", go, "Impact");
  // The strength is scaled by the shot's remaining life: 2.0 at 0.4 gives 0.8 and a fall, 2.0 at
  // 0.5 gives 1.0 and a fling. BlowAway then pushes with the unscaled strength.
  if (shot.strength * shot.lifePercentage < FlingStrength) Fall(c.animator.get(), fallFlag);
  else BlowAway(c, shot);

  const Vector3 at = c.transform()->position();
  // A hook that is not set is skipped, and an empty list makes no call.
  if (EnemyLinks::addSpawners && !d.spawners.empty()) EnemyLinks::addSpawners(at, d.spawners);
  if (EnemyLinks::addPickUps && !d.pickUps.empty()) EnemyLinks::addPickUps(at, d.pickUps);
  Destroy(go, removeAfter);
  if (EnemyLinks::processTarget) EnemyLinks::processTarget(c.type, d.score);
}

}  // namespace gorsan::EnemyBody
