#pragma once
// The shop: a grid of the fifteen items with an information box and a buy button. Picking an
// item shows it in the box; buying pays cash and marks the item owned.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/math/Math.h"
#include "game/interface/PanelButtonReceiver.h"

namespace engine {
class Text;
}

namespace gorsan {

class ShopPanel : public PanelButtonReceiver {
  GORSAN_CLONEABLE(ShopPanel)
 public:
  using Object = engine::Ref<engine::GameObject>;
  Object background, brandingButton, header, shopItemTemplate, shopItems, shopBackButton;
  Object information;
  engine::Ref<engine::Text> informationHeader, informationDescription;
  std::string informationShopItem = "ShopItem1";
  Object buyButton;
  engine::Ref<engine::Text> buyButtonText;
  Object owned, notEnoughCash, cash;
  engine::Ref<engine::Text> cashValue;
  std::string gorsan2ShopItemsAtlas = "ShopItems";

  void OnEnable() override;
  void Update() override;
  void OnButton(const std::string& aButtonName) override;
  void BuildShopItems();
  void UpdateInformation(const std::string& shopItem);
  void UpdateCash();
  void DeactivateCashWarning();

  // Item i (1..15): five columns of three rows.
  static engine::Vector3 ItemPosition(int i);

 private:
  engine::Sequence ShopPanelSequence();
  int shownCash_ = -1;
  engine::SequenceHandle sequence_;
};

}  // namespace gorsan
