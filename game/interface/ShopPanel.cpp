/*
 * Fills the shop in stages whenever it opens, then answers presses. Enabling hides every child and
 * starts a coroutine that reveals the parts a tenth of a second apart, building the grid and
 * filling the box on the way. informationShopItem ties grid and box together: a press on an item
 * sets it, and the buy button spends on whatever it names. After a purchase both are rebuilt, so
 * they read ownership afresh from ShopItemManager.
 */
#include "game/interface/ShopPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "game/interface/AtlasSprites.h"
#include "game/interface/InterfaceScript.h"
#include "game/interface/PanelParts.h"
#include "game/missions/ShopItemManager.h"
#include "game/services/QLocalization.h"

namespace gorsan {

using engine::Debug;
using engine::GameObject;
using panel::Show;

engine::Vector3 ShopPanel::ItemPosition(int i) {
  // Items count from 1, hence i - 1: item 7 gives 6 % 5 = 1, so x = 128 - 256 = -128, in the
  // second row at y = 42.
  const int column = (i - 1) % 5;
  const float y = i <= 5 ? 146.0f : i <= 10 ? 42.0f : -58.0f;
  return {128.0f * float(column) - 256.0f, y, 0.0f};
}

void ShopPanel::OnEnable() {
  for (engine::Transform* child : transform()->children()) child->gameObject()->SetActive(false);
  // A run still in progress is stopped first, so two runs cannot interleave their reveals and grid
  // builds.
  if (sequence_) StopCoroutine(sequence_);
  sequence_ = StartCoroutine(ShopPanelSequence());
}

engine::Sequence ShopPanel::ShopPanelSequence() {
  Debug::Log("ShopPanelSequence started!");
  Show(background);
  Show(header);
  co_await engine::Wait(0.1f);
  Show(shopItems);
  BuildShopItems();
  co_await engine::Wait(0.1f);
  Show(information);
  UpdateInformation("ShopItem1");
  co_await engine::Wait(0.1f);
  Show(cash);
  UpdateCash();
  co_await engine::Wait(0.1f);
  Show(brandingButton);
  Show(shopBackButton);
  // Dropping the handle tells the next OnEnable that no run is left to stop.
  sequence_ = {};
  Debug::Log("ShopPanelSequence done!");
}

void ShopPanel::BuildShopItems() {
  if (!shopItems || !shopItemTemplate) return;
  panel::DestroyChildren(shopItems.get());
  for (int i = 1; i <= ShopItemManager::kItemCount; ++i) {
    // One name serves as the sprite's key in the atlas, the item's key in ShopItemManager and the
    // child name that OnButton looks up.
    const std::string name = "ShopItem" + std::to_string(i);
    GameObject* item = gameObject()->world()->Instantiate(shopItemTemplate.get(), shopItems.get());
    item->transform()->set_localScale(engine::Vector3(1.0f));
    panel::Place(item, ItemPosition(i));
    item->name = name;
    item->SetActive(true);
    if (auto* image = item->GetComponent<engine::Image>()) image->sprite = AtlasSprites::Get(gorsan2ShopItemsAtlas, name);
    const bool bought = ShopItemManager::IsBought(name);
    panel::ShowChild(item, "Check", bought);
    // The badge is worked out at build time from the cash of that moment; Update refreshes the
    // cash text alone.
    panel::ShowChild(item, "New", !bought && ShopItemManager::CanAfford(name));
    panel::ShowChild(item, "Selector", false);
  }
  // Focus follows the rebuilt grid: the item in the box, as the player left it.
  if (InterfaceScript* ui = Scripts::interfaceScript.get())
    if (ui->eventSystem && panel::Shown(shopItems.get())) {
      GameObject* selected = ui->eventSystem->currentSelectedGameObject();
      // A live, named selection is left alone; focus moves to the grid just when the selected
      // object is gone, hidden or nameless.
      if (!selected || !selected->activeInHierarchy() || selected->name.empty())
        panel::Select(panel::Child(shopItems.get(), informationShopItem));
    }
}

void ShopPanel::UpdateInformation(const std::string& shopItem) {
  // After a purchase the argument is this very field, so this can be a self-assignment, which
  // std::string allows.
  informationShopItem = shopItem;
  if (informationHeader) informationHeader->text = QLocalization::Get(shopItem + "HeaderText");
  if (informationDescription) informationDescription->text = QLocalization::Get(shopItem + "DescriptionText");
  if (buyButtonText)
    buyButtonText->text = QLocalization::Get("BuyText") + " " + ShopItemManager::PriceAsString(shopItem);
  const bool bought = ShopItemManager::IsBought(shopItem);
  // On mobile an unowned ShopItem5 shows neither the buy button nor the owned mark.
  Show(buyButton, !bought && !(GameData::mobile && shopItem == "ShopItem5"));
  Show(owned, bought);
  Show(notEnoughCash, false);
}

void ShopPanel::UpdateCash() {
  shownCash_ = GameData::cash;
  if (cashValue) cashValue->text = panel::CashText(GameData::cash);
}

void ShopPanel::Update() {
  // Compared every frame, so the text is rebuilt only when the cash differs from what was last
  // shown.
  if (GameData::cash != shownCash_) UpdateCash();
}

void ShopPanel::DeactivateCashWarning() { Show(notEnoughCash, false); }

void ShopPanel::OnButton(const std::string& aButtonName) {
  if (aButtonName == "BuyButton") {
    if (ShopItemManager::Buy(informationShopItem)) {
      panel::Sfx("Interface/Buy");
      BuildShopItems();
      UpdateInformation(informationShopItem);
      panel::Select(owned ? panel::Child(shopItems.get(), informationShopItem) : nullptr);
    } else {
      panel::Sfx("Interface/Unavailable");
      Show(notEnoughCash);
      // A second refused press must restart the full second: with presses at 0 and 0.8 s, the
      // first timer would otherwise hide the warning at 1.0 s instead of 1.8 s.
      CancelInvoke("DeactivateCashWarning");
      Invoke("DeactivateCashWarning", 1.0f, [this] { DeactivateCashWarning(); });
    }
    return;
  }
  // Only the fifteen grid items; anything else would show an empty box with a price of $0.
  if (!ShopItemManager::IsShopItem(aButtonName) || !panel::Child(shopItems.get(), aButtonName)) {
    Debug::LogWarning("[ShopPanel] \"" + aButtonName + "\" is not a shop item; nothing changes");
    return;
  }
  // Every selector is cleared before one is lit, so no record of the previous choice is needed.
  if (shopItems)
    for (engine::Transform* item : shopItems->transform()->children())
      panel::ShowChild(item->gameObject(), "Selector", false);
  GameObject* item = panel::Child(shopItems.get(), aButtonName);
  panel::ShowChild(item, "Selector", true);
  panel::ShowChild(item, "New", false);
  UpdateInformation(aButtonName);
  panel::Sfx("Interface/Select");
}

}  // namespace gorsan
