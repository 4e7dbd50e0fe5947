// What the bought shop items change when a mission is set up. Items read elsewhere (unlimited
// ammunition, grenades, the vehicle generator, the cash doubler, the map's markers) do nothing
// here.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/characters/Gorsan.h"
#include "game/characters/Jetpack.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "game/missions/MissionLinks.h"
#include "game/missions/ShopItemManager.h"

namespace gorsan {

using engine::Debug;
using engine::GameObject;

namespace {

// The sign below its holder in the city, switched on; null (with a warning) when the city lacks it.
GameObject* ActivateSign(const char* holderName, const char* signName) {
  GameObject* holder = GameObject::Find(holderName);
  engine::Transform* sign = holder ? holder->transform()->Find(signName) : nullptr;
  if (!sign) {
    Debug::LogWarning(std::string("[ShopItems] The city has no \"") + holderName + "/" + signName + "\"");
    return nullptr;
  }
  sign->gameObject()->SetActive(true);
  if (MissionLinks::createMapIcon) MissionLinks::createMapIcon(sign->gameObject(), signName);
  return sign->gameObject();
}

}  // namespace

void ShopItemManager::CreateJetpack() {
  Gorsan* hero = Scripts::gorsan.get();
  if (!hero) return;
  Jetpack* jetpack = hero->gameObject()->GetComponent<Jetpack>();
  if (!jetpack) jetpack = hero->gameObject()->AddComponent<Jetpack>();
  jetpack->gorsan = hero;
  jetpack->AttachModel();
}

void ShopItemManager::InitializeShopItems() {
  Gorsan* hero = Scripts::gorsan.get();
  if (!hero) {
    Debug::LogWarning("[ShopItems] InitializeShopItems: no hero, nothing set up");
    return;
  }
  // A copy: the effects must not see a purchase made while they run.
  const std::vector<std::string> bought = GameData::boughtShopItems;
  for (const std::string& item : bought) {
    if (item == "ShopItem1") {
      CreateJetpack();
      if (Jetpack* jetpack = hero->gameObject()->GetComponent<Jetpack>()) jetpack->Initialize();
    } else if (item == "ShopItem4") {
      if (hero->characterData) hero->characterData->godMode = true;
    } else if (item == "ShopItem6") {
      ActivateSign("OutfitSigns", "OutfitSign");
    } else if (item == "ShopItem7") {
      if (GameObject* sign = ActivateSign("ParkingSigns", "ParkingSign"))
        if (MissionLinks::registerVehicles) MissionLinks::registerVehicles(sign, false);
    } else if (item == "ShopItem12") {
      hero->AddWeapon(WEAPONS::Magnum);
    } else if (item == "ShopItem13") {
      hero->AddWeapon(WEAPONS::Remington);
    } else if (item == "ShopItem14") {
      hero->AddWeapon(WEAPONS::AK47);
    } else if (item == "ShopItem15") {
      hero->AddWeapon(WEAPONS::Rpg);
    } else {
      continue;
    }
    Debug::Log("[ShopItems] Set up: " + item);
  }
}

}  // namespace gorsan
