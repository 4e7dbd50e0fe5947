#pragma once
namespace content {

// The mission grid's badges and the shop's fifteen item tiles ("ShopItems/ShopItem1" ..).
void RegisterProgressionSprites();

}  // namespace content
