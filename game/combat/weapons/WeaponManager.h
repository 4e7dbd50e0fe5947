#pragma once
// The weapon names the hero can own (his slots follow this list) and the rapid-fire switch.
#include <string>
#include <vector>

#include "game/combat/weapons/WeaponTypes.h"

namespace gorsan {

class WeaponManager {
 public:
  static inline std::vector<std::string> availableWeapons;
  static inline bool rapidFire = false;

  // Every WEAPONS name in order, without the pistol the shop did not give: "DesertEagle" goes
  // when "ShopItem12" is bought, else "Magnum".
  static void Initialize();
  static void Reset();
  static bool IsBought(const std::string& aShopItem);
};

}  // namespace gorsan
