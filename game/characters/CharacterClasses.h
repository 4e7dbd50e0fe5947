#pragma once
namespace gorsan {

// Registers the character classes by name: the character kinds ("Gorsan", "Enemy", "Boss") that
// CharacterManager adds to a body, and the controllers and parts of the hero and the enemies.
void RegisterCharacterClasses();

}  // namespace gorsan
