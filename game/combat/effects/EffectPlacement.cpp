/*
 * Shared steps for spawning an effect: get a body, find the common parent and play a sound. The
 * explosion and impact managers call these in turn.
 */
#include "game/combat/effects/EffectPlacement.h"

#include <cctype>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/services/AudioManager.h"
#include "game/services/PoolManager.h"
#include "game/data/Loader.h"
#include "game/data/Scripts.h"

namespace gorsan {

using namespace engine;

// "Boom_4" gives "Boom1" to "Boom3", without the underscore, and "Boom_1" gives "Boom1". A name
// with nothing or a non-digit after its last underscore comes back unchanged.
std::string PickSoundVariant(const std::string& aSound) {
  const size_t underscore = aSound.rfind('_');
  if (underscore == std::string::npos || underscore + 1 >= aSound.size()) return aSound;
  int n = 0;
  for (size_t i = underscore + 1; i < aSound.size(); ++i) {
    // Stops once the number has passed 1000 with characters still to read, which keeps n far from
    // integer overflow.
    if (!std::isdigit(static_cast<unsigned char>(aSound[i])) || n > 1000) return aSound;
    n = n * 10 + (aSound[i] - '0');
  }
  if (n < 2) return aSound.substr(0, underscore) + "1";
  return aSound.substr(0, underscore) + std::to_string(Random::Range(1, n));
}

GameObject* TakeEffect(const std::string& aPrefab) {
  GameObject* effect = PoolManager::DoesPoolExist(aPrefab) ? PoolManager::GetObjectFromPool(aPrefab) : nullptr;
  // Also covers a pool that exists but hands out nothing.
  if (!effect) effect = Loader::LoadSceneObject("Effects/" + aPrefab + "_Prefab");
  return effect;
}

GameObject* FindOrCreateEffectsHolder() {
  GameObject* holder = GameObject::Find("Effects");
  if (!holder) holder = World::Current()->CreateObject("Effects");
  return holder;
}

void PlayEffectSound(const std::string& aSound, GameObject* aEffect) {
  if (aSound == "None" || aSound.empty() || !Scripts::audioManager) return;
  Scripts::audioManager->PlaySFX3D("Effects/" + PickSoundVariant(aSound), aEffect, "Impact");
}

}  // namespace gorsan
