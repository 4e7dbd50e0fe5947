#pragma once
// What an enemy and a boss do alike with their bodies: the layer of the whole body, the aim ray,
// the weapon, the damage a shot does, and death: the fall of a weak kill and the fling of a
// strong one.
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "game/data/ProjectileData.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace gorsan {

class Character;
class CharacterInputController;
class Weapon;

namespace EnemyBody {

// A kill at least this strong (the shot's strength x life percentage) flings the body.
inline constexpr float FlingStrength = 1.0f;

void SetLayerRecursively(engine::GameObject* aObject, int aLayer);

// Casts the character's aim ray from aFrom along aAlong and fills its and the controller's hit
// record; distances are measured from the muzzle when the weapon has one.
void Aim(Character& aCharacter, CharacterInputController& anInput, engine::Vector3 aFrom,
         engine::Vector3 aAlong, float aRange, const Weapon* aWeapon);

// A weak kill: one of the four death animations. aSetFlag also raises its animator flag.
void Fall(engine::Animator* anAnimator, bool aSetFlag);

// A strong kill: the animator goes, the body turns to the shot and its physics root (child 1)
// is pushed away by the shot's strength.
void BlowAway(Character& aCharacter, const ProjectileData& aShot);

// Paused, the body's motor and controller rest; otherwise they run, the controller only while
// input is allowed. False while paused or without a controller: nothing more to do this frame.
bool RunsThisFrame(Character& aCharacter);

// The kind's own controller in charge, set up and resting until the fight starts.
void TakeControl(Character& aCharacter, CharacterInputController* anInput);

// The record's weapon as an enemy weapon, held the way the hero holds the same model.
void Arm(Character& aCharacter, std::unique_ptr<Weapon>& aWeapon);

// The weapon of the class aClass in place of the one held (a plain weapon, logged under aTag,
// when there is no such class).
void ChangeWeapon(Character& aCharacter, std::unique_ptr<Weapon>& aWeapon, const std::string& aClass,
                  const std::string& aTag);

// The shot's damage off the health (none in god mode); true when that kills.
bool TakeDamage(Character& aCharacter, const ProjectileData& aShot);

// The hurt cry "Characters/Enemies/EnemyHit<n>".
void HitCry(Character& aCharacter, int aCry);

// An enemy's death: the motor, capsule, controller, weapon and the kind's script go, the body
// falls (aFallFlag as for Fall) or is flung, drops its death spawners and pick-ups, is removed
// after aRemoveAfter seconds, and its score is reported.
void Die(Character& aCharacter, Weapon* aWeapon, const ProjectileData& aShot, float aRemoveAfter, bool aFallFlag);

}  // namespace EnemyBody

}  // namespace gorsan
