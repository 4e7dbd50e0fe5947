#pragma once
// The hero's body ("Prefabs/Gorsan/Gorsan_Prefab"), his jetpack with its flames, his jump and
// landing dust, and the weapons in his hand.
#include "engine/core/GameObject.h"

namespace content {
// The hero figure with his grip "Hand_R" and the aiming pivot "Spine_01" between spine and chest.
void BuildHeroBody(engine::GameObject* root);
// Everything above; runs after the combat content so this body is the hero's.
void RegisterHeroContent();
}  // namespace content
