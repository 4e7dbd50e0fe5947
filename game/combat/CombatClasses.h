#pragma once
namespace gorsan {

// Registers the combat classes by name: weapons, explosives, gadgets, powers, projectiles and the
// effect components.
void RegisterCombatClasses();

}  // namespace gorsan
