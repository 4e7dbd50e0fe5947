#pragma once
// Registers the enemy, its AI controller and ragdoll switch by name, and the enemy as the
// character kinds "Enemy" and "Boss" (the bosses fight as plain enemies until they have their own).
namespace gorsan {
void RegisterEnemyTypes();
}
