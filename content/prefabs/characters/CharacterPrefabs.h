#pragma once
// Bodies of every character type: a low-poly humanoid figure on the named skeleton with the
// humanoid animator, on the hero's or the enemies' layer.
#include <string_view>

#include "engine/core/GameObject.h"

namespace content {
void BuildCharacterBody(engine::GameObject* root, std::string_view characterType);
// "Prefabs/Gorsan/Gorsan_Prefab" and "Prefabs/Enemies/<type>_Prefab" for every enemy and boss.
void RegisterCharacterPrefabs();
}  // namespace content
