#pragma once
// The wave shooter's object templates: the player's plane, the enemy ships, their shots, the
// barrels and the explosions, all built from primitives.
namespace content::side {

void RegisterShooterPrefabs();

// Template paths.
inline constexpr const char* kAirplanePrefab = "Prefabs/Side/Shooter/Airplane_Prefab";
inline constexpr const char* kTntPrefab = "Prefabs/Side/Shooter/Tnt_Prefab";
const char* EnemyPrefab(int n);  // 1..10: enemyOne .. enemyTen

}  // namespace content::side
