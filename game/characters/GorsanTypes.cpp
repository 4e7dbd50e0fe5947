/*
 * Fills the type registry with factories, so that weapons, equipment and the hero's components can
 * be created from a string. RegisterHeroTypes is the full set and runs RegisterWeaponTypes as its
 * first step. It has to run before the hero builds his arsenal, since MakeWeapon and AddGadget
 * look classes up by these names.
 */
#include "game/characters/GorsanTypes.h"

#include "engine/core/Component.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/CharacterUserInput.h"
#include "game/characters/Gorsan.h"
#include "game/characters/Jetpack.h"
#include "game/combat/equipment/Explosive.h"
#include "game/combat/equipment/Gadget.h"
#include "game/combat/equipment/Power.h"
#include "game/combat/weapons/WeaponClasses.h"
#include "game/data/TypeRegistry.h"

namespace gorsan {

namespace {

// TypeRegistry::Register wants a default-constructible entry, which Entry is not.
template <class Base, class T>
void Register(const std::string& name) {
  // A name already in the table gets the new entry. The pointer is cast to Base before it becomes
  // void*, so it must be cast back to that same Base: a T* and its Base* can differ in address.
  TypeRegistry::Table().insert_or_assign(
      name, TypeRegistry::Entry{name, typeid(Base), [] { return static_cast<void*>(static_cast<Base*>(new T())); }});
}

}  // namespace

void RegisterWeaponTypes() {
  Register<Weapon, DesertEagle>("DesertEagle");
  Register<Weapon, Magnum>("Magnum");
  Register<Weapon, Remington>("Remington");
  Register<Weapon, AK47>("AK47");
  Register<Weapon, Rpg>("Rpg");
  Register<Weapon, EnemyWeapon>("EnemyWeapon");
}

void RegisterHeroTypes() {
  RegisterWeaponTypes();
  Register<Explosive, ExplosiveGrenade>("ExplosiveGrenade");
  Register<Explosive, ExplosiveNone>("ExplosiveNone");
  Register<Explosive, NoneExplosive>("NoneExplosive");
  Register<Gadget, TimeFreeze>("TimeFreeze");
  Register<Gadget, Pigeon>("Pigeon");
  Register<Gadget, Magnet>("Magnet");
  Register<Gadget, CashForKills>("CashForKills");
  Register<Gadget, RapidFire>("RapidFire");
  Register<Gadget, RabbitsFoot>("RabbitsFoot");
  Register<Power, PowerNone>("PowerNone");
  Register<Power, PowerFastMo>("PowerFastMo");
  Register<Power, PowerSlowMo>("PowerSlowMo");
  Register<Power, PowerSuperJump>("PowerSuperJump");
  // Components are filed under engine::Component and not under their own class, so that is the
  // base to ask for.
  Register<engine::Component, Gorsan>("Gorsan");
  Register<engine::Component, CharacterUserInput>("CharacterUserInput");
  Register<engine::Component, Jetpack>("Jetpack");
  // A character kind attaches the hero to an existing body, while the factory above creates him
  // without one.
  CharacterManager::RegisterKind("Gorsan", [](engine::GameObject* body) -> Character* {
    return body->AddComponent<Gorsan>();
  });
}

}  // namespace gorsan
