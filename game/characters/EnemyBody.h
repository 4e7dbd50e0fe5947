#pragma once
// What an enemy and a boss do alike with their bodies: the layer of the whole body, the aim ray,
// the fall of a weak kill and the fling of a strong one.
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

}  // namespace EnemyBody

}  // namespace gorsan
