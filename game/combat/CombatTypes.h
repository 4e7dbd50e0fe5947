#pragma once
namespace gorsan {

// Registers the classes of the combat core by name.
void RegisterCombatTypes();

}  // namespace gorsan
