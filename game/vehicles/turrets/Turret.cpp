/*
 * Prepares an emplacement for its controllers: the gun settings are read into the subclass's
 * record, the parts are looked up by name, and the body, muzzle flashes and aiming sound are
 * attached. The controllers then work on that same record. A part that is not found stays null in
 * it, so code using the record checks before touching one.
 */
#include "game/vehicles/turrets/Turret.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/data/Data.h"
#include "game/data/Loader.h"
#include "game/data/Scripts.h"
#include "game/data/TransformExtensions.h"
#include "game/services/AudioManager.h"

namespace gorsan {

using namespace engine;

void TurretVehicle::InitializeSpecific() {
  TurretData& d = Record();
  ReadGunSettings("TurretSettings", "Turret", vehicleData.typeSetting, d);

  // For the gun turret the barrel path becomes "Turret/TurretTurret/TurretGuns", so renaming a
  // part in the model breaks the lookup.
  const std::string prefix = PartPrefix();
  const std::string head = prefix + "/" + prefix + "Turret";
  const std::string barrel = head + "/" + BarrelName();
  auto find = [this](const std::string& path) -> GameObject* {
    Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  };
  d.turret = find(head);
  d.barrel = find(barrel);
  GameObject* anchors[2] = {find(barrel + "/" + prefix + "MuzzleFlash1"), find(barrel + "/" + prefix + "MuzzleFlash2")};
  if (!d.turret || !d.barrel) Debug::LogError("[Turret] Missing parts under " + gameObject()->name);

  // Frozen in every axis, and kinematic too: nothing may push an emplacement, and the user
  // controller turns the root by its transform.
  Rigidbody* body = gameObject()->GetComponent<Rigidbody>();
  if (!body) body = gameObject()->AddComponent<Rigidbody>();
  body->set_mass(std::max(1.0f, float(vehicleData.mass)));
  body->set_constraints(FreezePosition | FreezeRotationX | FreezeRotationY | FreezeRotationZ);
  body->set_isKinematic(true);
  d.rigidBody = body;
  if (GameObject* b = vehicle.get()) {
    if (MeshCollider* mesh = b->GetComponent<MeshCollider>()) mesh->set_convex(true);
    d.collider = b->GetComponent<Collider>();
  }

  // The controllers use the flash object as the muzzle itself: a shot starts at its position. A
  // side whose anchor or effect is missing therefore fires no projectile.
  for (int i = 0; i < 2; ++i) {
    if (!anchors[i] || d.muzzleFlash.empty()) continue;
    GameObject* flash = Loader::LoadSceneObject("Effects/" + d.muzzleFlash + "_Prefab");
    if (!flash) continue;
    TransformExtensions::ResetToParent(flash->transform(), anchors[i]->transform());
    (i == 0 ? d.muzzleFlash1 : d.muzzleFlash2) = flash;
  }
  if (AudioManager* audio = Scripts::audioManager.get())
    if (GameObject* h = d.turret.get()) {
      // The sound is started here and from then on only enabled or disabled.
      d.aimingSound = audio->PlaySFX3D("Weapons/Aim", h, "Aiming");
      SetAimingSound(false);
    }
}

// Controllers call this every frame, so the source is written only on a change.
void TurretVehicle::SetAimingSound(bool on) {
  if (AudioSource* s = Record().aimingSound.get())
    if (s->enabled() != on) s->set_enabled(on);
}

}  // namespace gorsan
