/*
 * Handles a throwable from its data entry to the projectile it launches. Initialize derives the
 * entry name from the virtual ClassName, so a subclass selects its data by its name alone. Update
 * then uses rof as a countdown and calls UseExplosive when it runs out.
 */
#include "game/combat/equipment/Explosive.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/camera/CameraManager.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/services/AudioManager.h"
#include "game/data/Data.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/Scripts.h"

namespace gorsan {

using namespace engine;

void Explosive::Initialize(GameObject* aParent) {
  parent = aParent;
  const std::string cls = ClassName();
  // Drops the nine letters of "Explosive": "ExplosiveGrenade" looks up "Grenade", while the base
  // class itself gets an empty name.
  const std::string name = cls.size() > 9 ? cls.substr(9) : std::string();
  explosiveData = ExplosiveData();
  const DicDictionary* all = Data::SharedDict("Explosives");
  const DicEntry* entry = all ? all->Get(name) : nullptr;
  if (entry && entry->Is(DicEntry::EntryType::DICT)) {
    GenericFunctionsScript::ParseDictionaryToClass(entry->d(), explosiveData);
  } else {
    Debug::LogWarning("[Explosive] No entry \"" + name + "\" under \"Explosives\"; using the defaults");
  }
  // Set after parsing, so a type in the entry cannot change which projectile is thrown.
  explosiveData.type = name;
  // rof is counted down in Update, so the interval from the data is kept here to restart it.
  explosiveData.sourceRof = explosiveData.rof;
  if (WeaponManager::IsBought("ShopItem3")) explosiveData.unlimitedAmmo = true;
  camera = CameraManager::activeCamera.get();
  // Runs last so that an override sees the finished data and the camera.
  InitializeSpecific();
}

bool Explosive::Update(bool aFire, const HitData& aHitData) {
  // Ammunition must be above 0 even when it is unlimited; that flag just stops the count from
  // going down.
  if (aFire && explosiveData.ammo > 0) {
    explosiveData.rof -= Time::deltaTime;
    if (explosiveData.rof > 0.0f) return false;
    UpdateEffects();
    UseExplosive(aHitData);
    // With an interval of 0.5, holding fire throws again about half a second later. Time overshot
    // within a frame is not carried over.
    explosiveData.rof = explosiveData.sourceRof;
    return true;
  }
  // Letting go clears the wait, so the next press throws on its first frame, even straight after a
  // throw.
  explosiveData.rof = 0.0f;
  return false;
}

void Explosive::UseExplosive(const HitData& aHitData) {
  GameObject* owner = parent.get();
  if (!owner) return;
  const Transform* t = owner->transform();
  // Released clear of the thrower's own capsule, or the grenade's contact ray finds him first
  // and it bursts in his hand.
  const Vector3 position = t->position() + Vector3(0.0f, 1.0f, 0.0f) + t->forward() * ReleaseAhead;
  ProjectileManager::AddProjectile(explosiveData.type, position, t->forward(), aHitData, aHitData.gameObject.get());
  if (!explosiveData.unlimitedAmmo) explosiveData.ammo -= 1;
  Debug::Log("[Explosive] UseExplosive(" + explosiveData.type + ") ammo " + std::to_string(explosiveData.ammo));
  if (AudioManager* audio = Scripts::audioManager.get()) audio->PlaySFX3D("Weapons/" + explosiveData.sound, owner, "Weapon");
}

}  // namespace gorsan
