#pragma once
namespace gorsan {

// Registers the hero, his controller and jetpack, every weapon, explosive, gadget and power
// class by name, and the hero as the character kind "Gorsan".
void RegisterHeroTypes();

}  // namespace gorsan
