#pragma once
// The weapons in the hand ("Prefabs/Weapons/<name>_Prefab"): low-poly models pointing along +Z
// with the grip at the origin, each with its "<name>Fire1_Dummy" muzzle and "<name>Shell1_Dummy"
// ejection markers; and their muzzle flashes and shells ("Prefabs/Effects/...").
namespace content {
void RegisterWeaponModels();
void RegisterWeaponEffects();
}  // namespace content
