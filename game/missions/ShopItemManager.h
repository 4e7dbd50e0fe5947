#pragma once
// Shop items: permanent purchases paid with cash, "ShopItem1" .. "ShopItem15", priced by the
// shared "ShopItems" entry and kept in `GameData::boughtShopItems` (saved with the user data).
// Most of them take effect when the next mission is set up.
#include <string>
#include <string_view>

namespace gorsan {

class ShopItemManager {
 public:
  static constexpr int kItemCount = 15;

  // True for "ShopItem1" .. "ShopItem15" exactly.
  static bool IsShopItem(std::string_view name);
  static bool IsBought(std::string_view name);
  static int Price(const std::string& name);
  // "$12,345"
  static std::string PriceAsString(const std::string& name);
  static bool CanAfford(const std::string& name);
  // Pays and saves; false (with the reason logged) when owned, too dear or not a shop item.
  static bool Buy(const std::string& name);
  // The bought items' effects on a new mission, in purchase order; the hero exists.
  static void InitializeShopItems();
  // The jetpack on the hero's back.
  static void CreateJetpack();
};

}  // namespace gorsan
