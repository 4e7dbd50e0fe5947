/*
 * Fills the shared type table with one factory for each combat component, so that code holding
 * only a class name, such as AttachFlight with a result of ClassOf, can create the object. The
 * names must match those results letter for letter, and the table has to be filled before the
 * first shot is fired. A repeated call overwrites entries instead of doubling them.
 */
#include "game/combat/CombatTypes.h"

#include "engine/core/Component.h"
#include "game/characters/CharacterAnimationEventCatcher.h"
#include "game/characters/CharacterInputController.h"
#include "game/combat/effects/EffectComponents.h"
#include "game/combat/projectiles/ApacheRocket.h"
#include "game/combat/projectiles/Ballistic.h"
#include "game/combat/projectiles/DefaultBullet.h"
#include "game/combat/projectiles/Grenade.h"
#include "game/combat/projectiles/Missile.h"
#include "game/combat/projectiles/Rocket.h"
#include "game/data/TypeRegistry.h"

#include <string>

namespace gorsan {

namespace {

// TypeRegistry::Register needs a default-constructible entry; this stores one without that.
template <class Base, class T>
void Register(const std::string& name) {
  // The inner cast to Base fixes which address is stored. With several bases it may differ from
  // the address of T, and whoever reads the void pointer can only turn it back into the type named
  // by typeid(Base).
  TypeRegistry::Table().insert_or_assign(
      name, TypeRegistry::Entry{name, typeid(Base), [] { return static_cast<void*>(static_cast<Base*>(new T())); }});
}

}  // namespace

void RegisterCombatTypes() {
  using engine::Component;
  Register<Component, DefaultBullet>("DefaultBullet");
  Register<Component, Missile>("Missile");
  Register<Component, F22Missile>("F22Missile");
  Register<Component, Rocket>("Rocket");
  Register<Component, ApacheRocket>("ApacheRocket");
  Register<Component, Shell>("Shell");
  Register<Component, Bomb>("Bomb");
  Register<Component, Grenade>("Grenade");
  Register<Component, DestroyOnParticlesDone>("DestroyOnParticlesDone");
  Register<Component, AutoDestruct>("AutoDestruct");
  Register<Component, ParticleOffset>("ParticleOffset");
  Register<Component, CharacterInputController>("CharacterInputController");
  Register<Component, CharacterAnimationEventCatcher>("CharacterAnimationEventCatcher");
}

}  // namespace gorsan
