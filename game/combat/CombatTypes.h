#pragma once
// Registers the classes of the combat core by name.
void RegisterCombatTypes();
