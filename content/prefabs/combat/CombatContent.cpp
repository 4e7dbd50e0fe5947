/*
 * Gathers the combat registrations in one call: characters, projectiles and effects first, then
 * the demo, the one step that is handed the world.
 */
#include "content/prefabs/combat/CombatContent.h"

#include "content/demo/combat/CombatDemo.h"
#include "content/effects/CombatEffects.h"
#include "content/prefabs/characters/CharacterPrefabs.h"
#include "content/prefabs/combat/ProjectilePrefabs.h"

namespace content {

void RegisterCombatContent(engine::World& world) {
  RegisterCharacterPrefabs();
  RegisterProjectilePrefabs();
  RegisterCombatEffects();
  RegisterCombatDemo(world);
}

}  // namespace content
