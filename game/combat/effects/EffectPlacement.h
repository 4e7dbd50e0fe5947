#pragma once
// What explosions and impacts share: the effect body from its pool or template, the holder
// "Effects", and the sound with its numbered variants.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace gorsan {

// "base_N" becomes base + a random whole number 1..N-1; other names stay as they are.
std::string PickSoundVariant(const std::string& aSound);
// The effect from the pool named aPrefab, else a new "Effects/" + aPrefab + "_Prefab"; null when
// neither exists.
engine::GameObject* TakeEffect(const std::string& aPrefab);
// The scene object "Effects", found or created.
engine::GameObject* FindOrCreateEffectsHolder();
// Plays "Effects/" + sound on the effect in the sound set "Impact" (nothing for "None").
void PlayEffectSound(const std::string& aSound, engine::GameObject* aEffect);

}  // namespace gorsan
