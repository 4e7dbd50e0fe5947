#pragma once
// The pick-ups' object templates ("Prefabs/PickUps/PickUp<kind>_Prefab") and their collection
// bursts ("Prefabs/Effects/PickUp<colour>_PS").
namespace content {

void RegisterPickUpPrefabs();

}  // namespace content
