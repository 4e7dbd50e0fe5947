// The hero's weapon slots: picking up, dropping and switching, and his gadgets.
#include <algorithm>

#include "engine/core/Log.h"
#include "game/characters/Gorsan.h"
#include "game/characters/GorsanSounds.h"
#include "game/data/GameData.h"
#include "game/data/TypeRegistry.h"

namespace gorsan {

using namespace engine;

// The index found in availableWeapons also serves as the index into weapons, because both keep the
// same order. A name listed twice gives its first position.
int Gorsan::SlotOf(const std::string& aName) const {
  auto it = std::find(availableWeapons.begin(), availableWeapons.end(), aName);
  return it == availableWeapons.end() ? -1 : int(it - availableWeapons.begin());
}

int Gorsan::SlotOf(WEAPONS aWeapon) const { return SlotOf(std::string(EnumName(aWeapon))); }

// A name the registry doesn't know yields a bare Weapon, not null, because the switching code
// dereferences slots without a null check. That placeholder is not initialized here, and AddWeapon
// would try to build the weapon again on the next pickup.
std::unique_ptr<Weapon> Gorsan::MakeWeapon(const std::string& aName) {
  std::unique_ptr<Weapon> made = TypeRegistry::Create<Weapon>(aName);
  if (!made) {
    Debug::LogError("[Gorsan] No weapon class " + aName);
    return std::make_unique<Weapon>();
  }
  made->Initialize(characterData, gameObject(), animator.get());
  return made;
}

void Gorsan::CountWeapons() {
  // Null slots and slots of type "None" are left out, so this is the number of weapons held and
  // not the number of slots.
  amountOfWeapons = int(std::count_if(weapons.begin(), weapons.end(),
                                      [](const std::unique_ptr<Weapon>& w) { return w && w->type != "None"; }));
}

// aSlot must be a valid index with a weapon object behind it. The old weapon is put away before
// the pointer moves, since afterwards nothing here could reach it.
void Gorsan::SwitchTo(int aSlot) {
  if (weapon && weapon->initialized) weapon->SetWeaponActive(false);
  weapon = weapons[size_t(aSlot)].get();
  if (weapon->initialized) weapon->SetWeaponActive(true);
  // A list entry that is no WEAPONS name leaves currentWeapon as it was.
  if (auto w = EnumFromName<WEAPONS>(availableWeapons[size_t(aSlot)])) currentWeapon = *w;
  GorsanSounds::Play(std::string(GorsanSounds::SwitchWeapon));
  Debug::Log("[Gorsan] Weapon in hand: " + availableWeapons[size_t(aSlot)]);
}

void Gorsan::NextWeapon() {
  const int i = SlotOf(currentWeapon);
  const int n = int(weapons.size());
  if (i < 0) return;
  int target = i;
  // On desktop the search stops at the last slot, on mobile it wraps around. With 5 slots and slot
  // 3 in hand, k = 1 to 4 tries 4, 0, 1 and 2, so the slot in hand is never tried.
  if (!GameData::mobile) {
    if (i == n - 1) return;
    for (int j = i + 1; j < n; ++j)
      if (weapons[size_t(j)]->type != "None") {
        target = j;
        break;
      }
  } else {
    for (int k = 1; k < n; ++k) {
      const int j = (i + k) % n;
      if (weapons[size_t(j)]->type != "None") {
        target = j;
        break;
      }
    }
  }
  // With no other weapon to take, he keeps the one in hand and no switch sound plays.
  if (target == i) return;
  SwitchTo(target);
}

void Gorsan::PreviousWeapon() {
  const int i = SlotOf(currentWeapon);
  // Covers both a weapon missing from the list (-1) and the first slot, below which there is
  // nothing.
  if (i <= 0) return;
  int target = i;
  for (int j = i - 1; j >= 0; --j)
    if (weapons[size_t(j)]->type != "None") {
      target = j;
      break;
    }
  SwitchTo(target);
}

void Gorsan::AddWeapon(WEAPONS aWeapon) {
  const std::string name(EnumName(aWeapon));
  const int slot = SlotOf(name);
  if (slot < 0) {
    Debug::LogWarning("[Gorsan] AddWeapon(" + name + "): not among the weapons the hero can hold");
    return;
  }
  Weapon& owned = *weapons[size_t(slot)];
  // A weapon he already owns is only reset, and the one in hand stays there.
  if (owned.initialized) {
    owned.ResetWeapon(false);
    Debug::Log("[Gorsan] AddWeapon(" + name + "): ammunition " + std::to_string(owned.ammo));
    return;
  }
  if (weapon && weapon->initialized) weapon->SetWeaponActive(false);
  // The assignment frees the slot's old object, which may be the very placeholder that weapon
  // points to, so weapon must be set again straight after.
  weapons[size_t(slot)] = MakeWeapon(name);
  weapon = weapons[size_t(slot)].get();
  currentWeapon = aWeapon;
  CountWeapons();
  GorsanSounds::Play(std::string(GorsanSounds::SwitchWeapon));
  Debug::Log("[Gorsan] AddWeapon(" + name + ")");
}

void Gorsan::RemoveWeapon(WEAPONS aWeapon) {
  // A placeholder in hand has nothing to drop.
  if (!weapon || !weapon->initialized) return;
  const std::string name(EnumName(aWeapon));
  Debug::Log("[Gorsan] RemoveWeapon(" + name + ")");
  weapon->Destroy();
  const int slot = SlotOf(name);
  if (slot < 0) return;
  // Weapon is a plain pointer into the slots and has to follow the new placeholder at once. The
  // search then runs downwards: with slot 2 removed and slot 1 empty, slot 0 comes to hand. If no
  // lower slot is initialized, the placeholder stays in hand and currentWeapon keeps its value.
  weapons[size_t(slot)] = std::make_unique<Weapon>();
  weapon = weapons[size_t(slot)].get();
  for (int j = slot - 1; j >= 0; --j) {
    if (!weapons[size_t(j)]->initialized) continue;
    weapon = weapons[size_t(j)].get();
    weapon->SetWeaponActive(true);
    if (auto w = EnumFromName<WEAPONS>(availableWeapons[size_t(j)])) currentWeapon = *w;
    break;
  }
  GorsanSounds::Play(std::string(GorsanSounds::SwitchWeapon));
  CountWeapons();
}

void Gorsan::AddGadget(GADGETS aGadget) {
  const std::string name(EnumName(aGadget));
  // He holds one gadget of a type at most: a second pickup resets and reactivates the first. This
  // depends on the gadget's type being equal to its enum name.
  for (auto& g : gadgets) {
    if (g && g->type == name) {
      g->ResetGadget();
      g->SetGadgetActive(true);
      return;
    }
  }
  std::unique_ptr<Gadget> made = TypeRegistry::Create<Gadget>(name);
  if (!made) {
    Debug::LogError("[Gorsan] No gadget class " + name);
    return;
  }
  made->Initialize(characterData, &weapons);
  gadgets.push_back(std::move(made));
}

}  // namespace gorsan
