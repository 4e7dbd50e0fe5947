/*
 * Enters the character components in TypeRegistry under string names, so that code holding only a
 * name, such as BuildBody in CharacterManager, can add the matching class to an object.
 */
#include "game/characters/CharacterClasses.h"

#include "engine/core/Component.h"
#include "game/characters/Boss.h"
#include "game/characters/BossActivationTrigger.h"
#include "game/characters/CharacterAnimationEventCatcher.h"
#include "game/characters/CharacterBossInput.h"
#include "game/characters/CharacterEnemyInput.h"
#include "game/characters/CharacterInputController.h"
#include "game/characters/CharacterUserInput.h"
#include "game/characters/Enemy.h"
#include "game/characters/EnemyRagdoll.h"
#include "game/characters/Gorsan.h"
#include "game/characters/Jetpack.h"
#include "game/data/TypeRegistry.h"

namespace gorsan {

// Has to run before the first character is built: BuildBody looks its kind up with
// TypeRegistry::Find and, without an entry, logs an error and returns null.
void RegisterCharacterClasses() {
  using engine::Component;
  using R = TypeRegistry;
  // CharacterManager::AddCharacter passes "Gorsan", "Enemy" and "Boss" as literal kinds, so these
  // three strings must change together with it.
  R::Register<Component, Gorsan>("Gorsan");
  R::Register<Component, Enemy>("Enemy");
  R::Register<Component, Boss>("Boss");
  R::Register<Component, CharacterUserInput>("CharacterUserInput");
  R::Register<Component, CharacterEnemyInput>("CharacterEnemyInput");
  R::Register<Component, CharacterBossInput>("CharacterBossInput");
  R::Register<Component, BossActivationTrigger>("BossActivationTrigger");
  R::Register<Component, CharacterInputController>("CharacterInputController");
  R::Register<Component, CharacterAnimationEventCatcher>("CharacterAnimationEventCatcher");
  R::Register<Component, Jetpack>("Jetpack");
  R::Register<Component, EnemyRagdoll>("EnemyRagdoll");
}

}  // namespace gorsan
