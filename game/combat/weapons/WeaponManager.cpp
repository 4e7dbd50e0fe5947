/*
 * Keeps the hero's weapon list and the rapid-fire switch in shared statics. Initialize reads the
 * purchases, so GameData::boughtShopItems must be filled beforehand.
 */
#include "game/combat/weapons/WeaponManager.h"

#include <algorithm>

#include "game/data/GameData.h"

namespace gorsan {

void WeaponManager::Initialize() {
  rapidFire = false;
  availableWeapons.clear();
  for (std::string_view name : EnumNames<WEAPONS>::names) availableWeapons.emplace_back(name);
  const std::string dropped = IsBought("ShopItem12") ? "DesertEagle" : "Magnum";
  // The rest keep their order: with "ShopItem12" bought the list is Magnum, Remington, AK47, Rpg.
  availableWeapons.erase(std::remove(availableWeapons.begin(), availableWeapons.end(), dropped),
                         availableWeapons.end());
}

void WeaponManager::Reset() {
  availableWeapons.clear();
  rapidFire = false;
}

bool WeaponManager::IsBought(const std::string& aShopItem) {
  const auto& items = GameData::boughtShopItems;
  return std::find(items.begin(), items.end(), aShopItem) != items.end();
}

}  // namespace gorsan
