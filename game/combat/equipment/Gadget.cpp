/*
 * Switches on the perks a hero gains and answers whether one is owned. Initialize records the type
 * name and mission time, then hands over to the virtual InitializeSpecific, whose overrides call
 * the base first to store the character data and set gadgetActive. From there the effects differ:
 * TimeFreeze works in Update, Magnet and RapidFire set shared flags, and the others play a sound
 * here and are found by type name through GadgetOwned.
 */
#include "game/combat/equipment/Gadget.h"

#include "engine/core/Log.h"
#include "game/characters/Gorsan.h"
#include "game/combat/equipment/EquipmentLinks.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/services/AudioManager.h"
#include "game/data/Scripts.h"

namespace gorsan {

namespace {
void PlayGadgetSound(const char* aName) {
  if (AudioManager* audio = Scripts::audioManager.get()) audio->PlaySFX("", aName, 1.0f);
}
}  // namespace

void Gadget::Initialize(std::shared_ptr<CharacterData> aCharacterData, WeaponSlots* aWeapons) {
  // The virtual ClassName gives the concrete name, so a Magnet stores "Magnet", the exact string
  // GadgetOwned compares with.
  type = ClassName();
  // missionTime is an optional hook; without one the stamp is 0.
  activationTime = EquipmentLinks::missionTime ? EquipmentLinks::missionTime() : 0;
  InitializeSpecific(std::move(aCharacterData), aWeapons);
  engine::Debug::Log("[Gadget] " + type + " gained");
}

void Gadget::InitializeSpecific(std::shared_ptr<CharacterData> aCharacterData, WeaponSlots*) {
  characterData_ = std::move(aCharacterData);
  gadgetActive = true;
}

void TimeFreeze::InitializeSpecific(std::shared_ptr<CharacterData> aCharacterData, WeaponSlots* aWeapons) {
  Gadget::InitializeSpecific(std::move(aCharacterData), aWeapons);
  PlayGadgetSound("Interface/GadgetBulletTime");
}

void TimeFreeze::Update() {
  // Refilled on each call, so bullet time spent since the last frame is made good here.
  if (gadgetActive && characterData_) characterData_->bulletTimeAsPercentage = 1.0f;
}

void Pigeon::InitializeSpecific(std::shared_ptr<CharacterData> aCharacterData, WeaponSlots* aWeapons) {
  Gadget::InitializeSpecific(std::move(aCharacterData), aWeapons);
  PlayGadgetSound("Interface/GadgetHolyPigeon");
}

void Magnet::InitializeSpecific(std::shared_ptr<CharacterData> aCharacterData, WeaponSlots* aWeapons) {
  Gadget::InitializeSpecific(std::move(aCharacterData), aWeapons);
  EquipmentLinks::pickUpMagnetActive = true;
  // The flag above is set even when no hook is installed.
  if (EquipmentLinks::setPickUpMagnet) EquipmentLinks::setPickUpMagnet(true);
  PlayGadgetSound("Interface/GadgetCashMagnet");
}

void CashForKills::InitializeSpecific(std::shared_ptr<CharacterData> aCharacterData, WeaponSlots* aWeapons) {
  Gadget::InitializeSpecific(std::move(aCharacterData), aWeapons);
  PlayGadgetSound("Interface/GadgetPainKiller");
}

void RapidFire::InitializeSpecific(std::shared_ptr<CharacterData> aCharacterData, WeaponSlots* aWeapons) {
  Gadget::InitializeSpecific(std::move(aCharacterData), aWeapons);
  WeaponManager::rapidFire = true;
}

void RabbitsFoot::InitializeSpecific(std::shared_ptr<CharacterData> aCharacterData, WeaponSlots* aWeapons) {
  Gadget::InitializeSpecific(std::move(aCharacterData), aWeapons);
  PlayGadgetSound("Interface/GadgetRabbitsFoot");
}

bool GadgetManager::GadgetOwned(const std::string& aGadgetname) {
  Gorsan* hero = Scripts::gorsan.get();
  if (!hero) return false;
  // Null entries are skipped, and gadgetActive is not looked at: a gadget switched off still
  // counts as owned.
  for (const auto& g : hero->gadgets)
    if (g && g->type == aGadgetname) return true;
  return false;
}

}  // namespace gorsan
