/*
 * Sets up the parts the fighting characters share and carries input into the motor. Initialize has
 * to run first, as it fills the references the other methods read, and it ends in the kind's own
 * InitializeSpecific. After that FixedUpdate turns the controller's axes into a movement
 * direction, while animation events arrive by name through OnMessage.
 */
#include "game/characters/Character.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/data/Data.h"

namespace gorsan {

using namespace engine;

void Character::Initialize(const std::string& aType, CONTROLLER, std::shared_ptr<CharacterData> aCharacterData,
                           const SpawnData& aSpawnData) {
  type = aType;
  // A null record is replaced by a default one, because the speeds and jump height below are read
  // from it without a check.
  characterData = aCharacterData ? std::move(aCharacterData) : std::make_shared<CharacterData>();
  hitData = HitData();

  GameObject* go = gameObject();
  // Existing components are reused, so initializing the same object again retunes them instead of
  // adding a second set.
  auto* capsule = go->GetComponent<CharacterController>();
  if (!capsule) capsule = go->AddComponent<CharacterController>();
  capsule->set_center(Vector3(0.0f, 1.01f, 0.0f));
  capsule->slopeLimit = 90.0f;
  capsule->set_radius(CapsuleRadius);
  capsule->set_height(1.85f);
  characterController = capsule;

  auto* motor = go->GetComponent<CharacterMotor>();
  if (!motor) motor = go->AddComponent<CharacterMotor>();
  // Direction changes are instant: the animation carries the feel, not the motor.
  motor->movement.maxGroundAcceleration = 1000000.0f;
  motor->movement.maxAirAcceleration = 1000000.0f;
  motor->movement.maxForwardSpeed = characterData->speed;
  motor->movement.maxSidewaysSpeed = characterData->speed;
  motor->movement.maxBackwardsSpeed = characterData->speed;
  motor->movement.gravity = 80.0f;
  motor->movement.maxFallSpeed = 40.0f;
  motor->jumping.baseHeight = characterData->jumpHeight;
  motor->jumping.extraHeight = 0.0f;
  motor->sliding.enabled = false;
  motor->useFixedUpdate = false;
  characterMotor = motor;

  animator = go->GetComponent<Animator>();
  spawnData = aSpawnData;
  transform()->SetPositionAndRotation(aSpawnData.position, aSpawnData.rotation);

  // Comes last because a kind builds on what is set above: Boss, for one, overrides the capsule
  // and copies the spawn position.
  InitializeSpecific();
}

void Character::FixedUpdate() {
  if (Data::pause || !allowInput || IsDead()) return;
  CharacterMotor* motor = characterMotor.get();
  CharacterInputController* input = controller.get();
  if (!motor || !input) return;
  input->ReadControls();
  // The axes are relative to the body, so they are turned by its heading: at 90 degrees with
  // horAxis 0 and verAxis 1, (0, 1, 1) becomes (1, 1, 0).
  const float heading = transform()->eulerAngles().y;
  // The vertical 1 is what the motor has always been given; it only reads the horizontal part.
  motor->inputMoveDirection = Quat::AngleAxis(heading, Vec3::up) * Vector3(input->horAxis, 1.0f, input->verAxis);
}

void Character::AllowInput(bool aState) {
  allowInput = aState;
  // FixedUpdate stops writing the direction once input is off, so without this the motor would
  // keep the last one and walk on.
  if (CharacterMotor* motor = characterMotor.get()) motor->inputMoveDirection = Vector3(0.0f);
  if (CharacterInputController* input = controller.get()) {
    input->Reset();
    input->set_enabled(aState);
  }
}

// Death outranks the damage, and the upper limits are inclusive: 1.0 is still small, 5.0 still
// medium, 5.1 large.
std::string Character::GetImpactType(float aDamage) {
  if (IsDead()) return "EnemyDie";
  if (aDamage <= 1.0f) return "EnemyHitSmall";
  if (aDamage <= 5.0f) return "EnemyHitMedium";
  return "EnemyHitLarge";
}

bool Character::Damage(const ProjectileData&, const HitData&) { return false; }

void Character::SetAnimation(const std::string& anAnimation) {
  if (Animator* a = animator.get()) a->SetBool(anAnimation, true);
}

void Character::ResetAnimation(const std::string& anAnimation) {
  // A late event on a dead character is only logged; the flag is still cleared.
  if (IsDead()) Debug::Log("[Character] I am already dead!");
  if (Animator* a = animator.get()) a->SetBool(anAnimation, false);
}

void Character::PlaySFX(const std::string&) {}

bool Character::OnMessage(std::string_view name, const MessageArg& arg) {
  // The pointer form of any_cast gives null on another type instead of throwing, so a message
  // without a string reaches the receiver as empty text.
  const std::string* text = std::any_cast<std::string>(&arg);
  const std::string value = text ? *text : std::string();
  if (name == "SetAnimation") SetAnimation(value);
  else if (name == "ResetAnimation") ResetAnimation(value);
  else if (name == "PlaySFX") PlaySFX(value);
  else return false;
  return true;
}

}  // namespace gorsan
