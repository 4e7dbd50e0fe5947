/*
 * Answers what a shop item costs and whether it is owned, and carries out purchases. Prices come
 * from the shared "ShopItems", while owned items and cash live in GameData. Buy ties these
 * together: it checks the name, ownership and cash in that order, and only then changes anything
 * and saves.
 */
#include "game/missions/ShopItemManager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "game/data/Data.h"
#include "game/data/DicEntry.h"
#include "game/data/GameData.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/UserData.h"

namespace gorsan {

using engine::Debug;

bool ShopItemManager::IsShopItem(std::string_view name) {
  constexpr std::string_view prefix = "ShopItem";
  if (name.substr(0, prefix.size()) != prefix) return false;
  std::string_view digits = name.substr(prefix.size());
  // Refusing a leading zero leaves one spelling per item: "ShopItem7" passes, "ShopItem07" does
  // not, so the same item cannot be owned under two names.
  if (digits.empty() || digits.size() > 2 || digits[0] == '0') return false;
  int n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return ec == std::errc() && end == digits.data() + digits.size() && n >= 1 && n <= kItemCount;
}

bool ShopItemManager::IsBought(std::string_view name) {
  const auto& items = GameData::boughtShopItems;
  return std::find(items.begin(), items.end(), name) != items.end();
}

// A missing or non-int price also returns 0, so callers can tell it from a real price of 0 only by
// the log.
int ShopItemManager::Price(const std::string& name) {
  DicDictionary* items = Data::SharedDict("ShopItems");
  const DicDictionary* item = items ? items->GetDict(name) : nullptr;
  const DicEntry* price = item ? item->Get("CashPrice") : nullptr;
  if (!price || !price->Is(DicEntry::EntryType::INT)) {
    Debug::LogError("[ShopItems] No int \"CashPrice\" in the shared \"ShopItems\" -> \"" + name + "\"");
    return 0;
  }
  if (price->i() == 0) Debug::Log("[ShopItems] Price for: " + name + " returned 0!");
  return price->i();
}

std::string ShopItemManager::PriceAsString(const std::string& name) {
  return "$" + GenericFunctionsScript::AddSeparatorInInt(Price(name), ",");
}

bool ShopItemManager::CanAfford(const std::string& name) { return Price(name) <= GameData::cash; }

bool ShopItemManager::Buy(const std::string& name) {
  // A name outside the fifteen would be bought for nothing and never do anything.
  if (!IsShopItem(name)) {
    Debug::LogWarning("[ShopItems] NOT bought. " + name + " is not a shop item.");
    return false;
  }
  if (IsBought(name)) {
    Debug::Log("[ShopItems] NOT bought. You already own " + name + "!");
    return false;
  }
  // Read once, so the amount checked is the amount deducted. Cash equal to the price is enough:
  // 500 buys an item for 500 and leaves 0.
  int price = Price(name);
  if (price > GameData::cash) {
    Debug::Log("[ShopItems] NOT bought. " + name + " Price is: " + std::to_string(price) +
               ". You own: " + std::to_string(GameData::cash));
    return false;
  }
  GameData::boughtShopItems.push_back(name);
  GameData::cash -= price;
  // Saving comes after both changes, so the item and its payment are already in GameData together.
  UserData::Save();
  Debug::Log("[ShopItems] Bought: " + name + ". Congratualations on your new purchase.");
  return true;
}

}  // namespace gorsan
