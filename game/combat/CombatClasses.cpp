/*
 * Registers the combat classes by name in the type registry, so that data and enum names can be
 * turned into objects. Each entry pairs a base class with a concrete one: weapons, explosives,
 * gadgets and powers have bases of their own, while projectiles and effects are filed as
 * components. It must run before anything is created by these names.
 */
#include "game/combat/CombatClasses.h"

#include "engine/core/Component.h"
#include "game/combat/effects/EffectComponents.h"
#include "game/combat/equipment/Explosive.h"
#include "game/combat/equipment/Gadget.h"
#include "game/combat/equipment/Power.h"
#include "game/combat/projectiles/ApacheRocket.h"
#include "game/combat/projectiles/Ballistic.h"
#include "game/combat/projectiles/DefaultBullet.h"
#include "game/combat/projectiles/Grenade.h"
#include "game/combat/projectiles/Missile.h"
#include "game/combat/projectiles/Rocket.h"
#include "game/combat/weapons/WeaponClasses.h"
#include "game/data/TypeRegistry.h"

namespace gorsan {

void RegisterCombatClasses() {
  using engine::Component;
  using R = TypeRegistry;
  // The strings must match the hero's availableWeapons entries letter for letter. A mismatch logs
  // an error and leaves a placeholder in the slot.
  R::Register<Weapon, DesertEagle>("DesertEagle");
  R::Register<Weapon, Magnum>("Magnum");
  R::Register<Weapon, Remington>("Remington");
  R::Register<Weapon, AK47>("AK47");
  R::Register<Weapon, Rpg>("Rpg");
  R::Register<Weapon, EnemyWeapon>("EnemyWeapon");
  R::Register<Explosive, ExplosiveGrenade>("ExplosiveGrenade");
  R::Register<Explosive, ExplosiveNone>("ExplosiveNone");
  R::Register<Explosive, NoneExplosive>("NoneExplosive");
  // AddGadget uses the GADGETS enum name as the key, so renaming an enum value means changing its
  // string here too.
  R::Register<Gadget, TimeFreeze>("TimeFreeze");
  R::Register<Gadget, Pigeon>("Pigeon");
  R::Register<Gadget, Magnet>("Magnet");
  R::Register<Gadget, CashForKills>("CashForKills");
  R::Register<Gadget, RapidFire>("RapidFire");
  R::Register<Gadget, RabbitsFoot>("RabbitsFoot");
  R::Register<Power, PowerNone>("PowerNone");
  R::Register<Power, PowerFastMo>("PowerFastMo");
  R::Register<Power, PowerSlowMo>("PowerSlowMo");
  R::Register<Power, PowerSuperJump>("PowerSuperJump");
  // From here on the base is Component, so a lookup has to ask for that and not for the
  // projectile's own class.
  R::Register<Component, DefaultBullet>("DefaultBullet");
  R::Register<Component, Missile>("Missile");
  R::Register<Component, F22Missile>("F22Missile");
  R::Register<Component, Rocket>("Rocket");
  R::Register<Component, ApacheRocket>("ApacheRocket");
  R::Register<Component, Shell>("Shell");
  R::Register<Component, Bomb>("Bomb");
  R::Register<Component, Grenade>("Grenade");
  R::Register<Component, DestroyOnParticlesDone>("DestroyOnParticlesDone");
  R::Register<Component, AutoDestruct>("AutoDestruct");
  R::Register<Component, ParticleOffset>("ParticleOffset");
}

}  // namespace gorsan
