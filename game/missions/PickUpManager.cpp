/*
 * Creates pick-ups by name, keeps a list of the live ones and pays out what they are worth. A name
 * is looked up in the shared "PickUps", its template is loaded, and the object gets a PickUp
 * component that runs itself from there. When that component decides it is collected, it calls
 * back into PickUpReward and then Remove; on expiry it calls Remove alone. The list, holder, layer
 * and magnet flag are static, so they outlive a mission until Initialize or Reset changes them.
 */
#include "game/missions/PickUpManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/characters/Gorsan.h"
#include "game/combat/equipment/EquipmentLinks.h"
#include "game/combat/equipment/Gadget.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/missions/MissionLinks.h"
#include "game/missions/PickUp.h"
#include "game/services/AudioManager.h"
#include "game/data/Data.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/Loader.h"
#include "game/data/Scripts.h"

namespace gorsan {

using namespace engine;

namespace {

// Gives 0 when the dictionary, the "Grenade" entry or an int "ammo" is missing, so the reward then
// adds nothing.
int GrenadeAmmo() {
  const DicDictionary* explosives = Data::SharedDict("Explosives");
  const DicDictionary* grenade = explosives ? explosives->GetDict("Grenade") : nullptr;
  const DicEntry* ammo = grenade ? grenade->Get("ammo") : nullptr;
  return ammo && ammo->Is(DicEntry::EntryType::INT) ? ammo->i() : 0;
}

// Any weapon of the list but its first (the pistol in the first slot is never a reward).
std::string WeaponReward(Gorsan& hero) {
  const std::vector<std::string>& names = WeaponManager::availableWeapons;
  if (names.size() < 2) return "Weapon";
  // The lower bound of 1 skips the first slot: with four names the index is 1, 2 or 3. With fewer
  // than two names there is nothing to draw, and the early return gives no weapon.
  const std::string& name = names[size_t(Random::Range(1, int(names.size())))];
  if (auto weapon = EnumFromName<WEAPONS>(name)) hero.AddWeapon(*weapon);
  return name;
}

// Draws evenly among the gadgets not yet owned, by collecting their positions in the name list. If
// positions 1 and 4 are missing, the draw picks one of two slots and yields 1 or 4. The cast needs
// GADGETS to be numbered from 0 in the order of its names. When all are owned, "GadgetBonus" is
// returned for display and no gadget is added.
std::string GadgetReward(Gorsan& hero) {
  std::vector<int> missing;
  int i = 0;
  for (std::string_view name : EnumNames<GADGETS>::names) {
    if (!GadgetManager::GadgetOwned(std::string(name))) missing.push_back(i);
    ++i;
  }
  if (missing.empty()) return "GadgetBonus";
  const int pick = missing[size_t(Random::Range(0, int(missing.size())))];
  hero.AddGadget(static_cast<GADGETS>(pick));
  return std::string(EnumNames<GADGETS>::names[size_t(pick)]);
}

// A pick-up named after one of the hero's weapons gives that weapon (a crate that drops the
// launcher by name is worth walking to).
void NamedWeaponReward(Gorsan& hero, const std::string& aKind) {
  const std::vector<std::string>& names = WeaponManager::availableWeapons;
  // Kinds that are no weapon also arrive here, as the last case of PickUpReward, and leave the
  // hero unchanged.
  if (std::find(names.begin(), names.end(), aKind) == names.end()) return;
  const auto weapon = EnumFromName<WEAPONS>(aKind);
  if (weapon) hero.AddWeapon(*weapon);
}

bool IsSkin(const std::string& kind) {
  return kind == "SkinTommy" || kind == "SkinSonny" || kind == "SkinArnold" || kind == "SkinBruce";
}

}  // namespace

void PickUpManager::Initialize() {
  // Drops references whose object is gone; pick-ups that still exist stay in the list.
  pickUps.erase(std::remove_if(pickUps.begin(), pickUps.end(), [](const auto& p) { return !p; }), pickUps.end());
  GameObject* holder = GameObject::Find("PickUps");
  if (!holder) holder = World::Current()->CreateObject("PickUps");
  pickupHolder = holder;
  pickUpMagnetActive = false;
  pickupLayer = Layers::NameToLayer("PickUps");
}

GameObject* PickUpManager::AddPickUp(const std::string& name, const Vector3& position, bool falling) {
  pickUpCounter += 1;
  if (name == "None") return nullptr;
  // A fresh record for each call, because PickUp counts lifeTime down on its own copy.
  PickUpData data;
  if (!GenericFunctionsScript::ParseEntryToClass(Data::SharedDict("PickUps"), name, data)) {
    Debug::LogError("[PickUpManager] AddPickUp(): no pick-up \"" + name + "\" in the shared \"PickUps\"");
    return nullptr;
  }
  GameObject* object = Loader::LoadSceneObject("PickUps/" + data.prefab + "_Prefab");
  if (!object) return nullptr;
  PickUp* pickUp = object->AddComponent<PickUp>();
  pickUp->Initialize(data, position, falling);
  // Covers a pick-up added before set-up or after the holder was destroyed. Note that Initialize
  // also switches the magnet off.
  if (!pickupHolder) Initialize();
  object->transform()->SetParent(pickupHolder->transform(), true);
  pickUps.emplace_back(object);
  if (MissionLinks::createMapIcon) MissionLinks::createMapIcon(object, name);
  return object;
}

void PickUpManager::AddPickUps(const Vector3& position, std::vector<std::string>& names, float radius) {
  if (names.empty()) return;
  if (std::find(names.begin(), names.end(), "Random") != names.end()) {
    // This edits the caller's vector: it comes back without "Random", so a second call with the
    // same vector would drop all of the remaining names.
    std::string pick = GetRandomPickupFromList(names);
    if (pick.empty()) {
      Debug::LogWarning("[PickUpManager] AddPickUps(): a \"Random\" list with no names to pick from; nothing dropped");
      return;
    }
    AddPickUp(pick, position);
    return;
  }
  // A lone drop lands exactly on the position; only several are scattered.
  if (names.size() == 1) {
    AddPickUp(names.front(), position);
    return;
  }
  for (const std::string& name : names) {
    // The circle's y becomes the world's z, so the drops spread over the ground and keep their
    // height.
    const Vector2 spread = Random::insideUnitCircle() * radius;
    AddPickUp(name, position + Vector3(spread.x, 0.0f, spread.y));
  }
}

std::string PickUpManager::GetRandomPickupFromList(std::vector<std::string>& names) {
  names.erase(std::remove(names.begin(), names.end(), "Random"), names.end());
  // Guards the draw below, which needs at least one name to index.
  if (names.empty()) return {};
  return names[size_t(Random::Range(0, int(names.size())))];
}

std::string PickUpManager::GetRandomPickup() {
  const DicDictionary* d = Data::SharedDict("PickUps");
  if (!d || d->empty()) return {};
  return (d->begin() + Random::Range(0, int(d->size())))->key;
}

void PickUpManager::PickUpReward(GameObject*, const std::string& aKind, const PickUpData& aData) {
  // What the HUD is told: the kind itself, unless a random weapon or gadget replaces it with the
  // name drawn.
  std::string shown = aKind;
  if (Gorsan* hero = Scripts::gorsan.get()) {
    CharacterData& data = *hero->characterData;
    if (aKind == "HealthSmall") {
      // Capped at the maximum: 95 of 100 becomes 100, not 105.
      data.health = std::min(data.maxHealth, data.health + 10.0f);
    } else if (aKind == "HealthBig") {
      data.health = data.maxHealth;
    } else if (aKind == "Weapon") {
      shown = WeaponReward(*hero);
    } else if (aKind == "Explosive") {
      // Without an explosive in hand there is nothing to add ammunition to, and the pick-up is
      // still used up.
      if (hero->explosive) hero->explosive->explosiveData.ammo += GrenadeAmmo();
    } else if (aKind == "Gadget") {
      shown = GadgetReward(*hero);
    } else if (IsSkin(aKind)) {
      hero->ChangeSkin(aKind);
    } else {
      NamedWeaponReward(*hero, aKind);
    }
  }
  Debug::Log("[PickUpManager] PickUpReward(" + aKind + ") " + shown);
  if (MissionLinks::hudPickUp) {
    // The value is only passed on here; nothing in this method adds it to cash or score.
    MissionLinks::hudPickUp(shown, aData.value);
  } else if (Scripts::audioManager && !aData.sound.empty() && aData.sound != "None") {
    // Until the HUD announces pick-ups the collection is at least heard.
    Scripts::audioManager->PlaySFX(aData.sound);
  }
}

// An inactive pick-up returns early from its Update, so its lifetime, fall and magnet pull stand
// still too.
void PickUpManager::SetPickupsActive(bool state) {
  for (const auto& p : pickUps)
    if (GameObject* go = p.get())
      if (PickUp* pickUp = go->GetComponent<PickUp>()) pickUp->pickUpActive = state;
}

void PickUpManager::Remove(GameObject* aPickUp) {
  // Also clears out dead references. As it erases from pickUps, it must not be called from a loop
  // over that list.
  pickUps.erase(std::remove_if(pickUps.begin(), pickUps.end(),
                               [&](const auto& p) { return !p || p.get() == aPickUp; }),
                pickUps.end());
  World::Current()->Destroy(aPickUp);
}

// Forgets the pick-ups without destroying their objects; the holder and the magnet flag stay as
// they are.
void PickUpManager::Reset() {
  pickUpCounter = 0;
  pickUps.clear();
}

}  // namespace gorsan
