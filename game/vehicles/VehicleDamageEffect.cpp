/*
 * Shows a vehicle's last stage of damage and finishes it off. Initialize ties the effect to its
 * vehicle and starts the smoke; from then on Update watches the health, lights the fire once and
 * feeds timed damage back through Vehicle::Damage. When that damage brings the health to zero,
 * Vehicle::Kill calls Destroy here, which lets the smoke outlive the vehicle.
 */
#include "game/vehicles/VehicleDamageEffect.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/effects/EffectComponents.h"
#include "game/services/AudioManager.h"
#include "game/data/Data.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/Loader.h"
#include "game/data/Scripts.h"
#include "game/vehicles/Vehicle.h"

namespace gorsan {

using namespace engine;

// Turns "Effects/VehicleSmoke_prefab" into "Effects/VehicleSmoke_Prefab" before loading; a path
// without the suffix is passed on unchanged.
GameObject* VehicleDamageEffect::LoadTemplate(const std::string& aPath) {
  constexpr std::string_view suffix = "_prefab";
  std::string path = aPath;
  // A path shorter than the suffix would make the unsigned subtraction wrap round and substr
  // throw.
  if (path.size() >= suffix.size()) {
    std::string tail = path.substr(path.size() - suffix.size());
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Templates are registered with "_Prefab"; data and older code also write "_prefab".
    if (tail == suffix) path = path.substr(0, path.size() - suffix.size()) + "_Prefab";
  }
  return Loader::LoadSceneObject(path);
}

// Setting damageEffect keeps Vehicle::Damage from adding a second effect on the next hit. The
// smoke hangs on a child named after the prefab, such as "TankSmoke" for "Tank", or on the vehicle
// itself if there is none.
void VehicleDamageEffect::Initialize(Vehicle* aVehicle) {
  vehicle = aVehicle;
  if (!aVehicle) return;
  aVehicle->vehicleData.damageEffect = true;
  GameObject* anchor = GenericFunctionsScript::FindChild(aVehicle->gameObject(), aVehicle->vehicleData.prefab + "Smoke");
  referenceObject = anchor ? anchor : aVehicle->gameObject();
  AddSmokeOrFire("Smoke");
}

// Gives null if the template does not load; with no anchor the effect is returned where it was
// loaded, without a parent.
GameObject* VehicleDamageEffect::Attach(const std::string& aPath) {
  GameObject* effect = LoadTemplate(aPath);
  GameObject* anchor = referenceObject.get();
  if (!effect || !anchor) return effect;
  effect->transform()->SetParent(anchor->transform(), false);
  effect->transform()->set_localPosition(Vec3::zero);
  effect->transform()->set_localRotation(Quat::identity);
  effect->AddComponent<ParticleOffset>();
  return effect;
}

void VehicleDamageEffect::AddSmokeOrFire(const std::string& aType) {
  if (aType == "Smoke") {
    smoke = Attach("Effects/VehicleSmoke_prefab");
    Debug::Log("[VehicleDamageEffect] Smoke");
  } else if (aType == "Fire") {
    fire = Attach("Effects/VehicleFire_prefab");
    if (Scripts::audioManager && vehicle)
      fireAudio = Scripts::audioManager->PlaySFX3D("Effects/FireLoop", vehicle->gameObject(), "Medium");
    // Set even if the fire template failed to load, so Update does not try again each frame.
    onFire = true;
    Debug::Log("[VehicleDamageEffect] Fire");
  }
}

void VehicleDamageEffect::Update() {
  if (Data::pause) return;
  Vehicle* v = vehicle.get();
  if (!v) return;
  // The fire is never put out: once onFire is set, a later rise in health does not stop the
  // burning.
  if (v->vehicleData.health <= FireHealth && !onFire) AddSmokeOrFire("Fire");
  if (!onFire) return;
  damageTimer -= Time::deltaTime;
  if (damageTimer > 0.0f) return;
  // Restarted from a full second, so a long frame costs one tick and not several.
  damageTimer = 1.0f;
  ProjectileData burn;
  burn.damage = damagePerSecondWhenOnFire;
  // Kept last, since this call can reach Kill and from there Destroy on this effect. Damage also
  // scales the tick: from health 5 a vehicle not in use lasts about 5 seconds, one in use about
  // 50.
  v->Damage(burn, HitData());
}

void VehicleDamageEffect::Destroy() {
  if (GameObject* s = smoke.get()) {
    std::vector<ParticleSystem*> systems;
    s->GetComponentsInChildren(systems, true);
    for (ParticleSystem* ps : systems) ps->Stop();
    // The smoke drifts off on its own while the vehicle goes.
    s->transform()->SetParent(nullptr, true);
    engine::Destroy(s, 2.5f);
  }
  if (GameObject* f = fire.get(); f && onFire) engine::Destroy(f);
  if (AudioSource* a = fireAudio.get()) {
    a->Stop();
    engine::Destroy(a);
  }
  engine::Destroy(this);
}

}  // namespace gorsan
