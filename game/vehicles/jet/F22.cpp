/*
 * Assembles the jet from its settings and model: named parts, engine trails, physics body, missile
 * anchors and flight sound. InitializeSpecific builds everything with the rear flame and the sound
 * off, and PlacedSpecific later works out the lift-off point from the final position. The
 * remaining methods are switches on those parts, and they do nothing when a part is absent.
 */
#include "game/vehicles/jet/F22.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/camera/SceneObjectExtensions.h"
#include "game/data/Data.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/Loader.h"
#include "game/data/Scripts.h"
#include "game/data/TransformExtensions.h"
#include "game/services/AudioManager.h"

namespace gorsan {

using namespace engine;

void F22::InitializeSpecific() {
  F22Data& d = f22Data;
  ReadGunSettings("PlaneSettings", "F22", vehicleData.typeSetting, d);
  d.currentRof2 = d.rof2;

  // A missing part is logged and comes back as null instead of stopping the build, so each use
  // below has to allow for null.
  auto find = [this](const std::string& path) -> GameObject* {
    Transform* t = transform()->Find(path);
    if (!t) Debug::LogError("[F22] Missing part " + path + " under " + gameObject()->name);
    return t ? t->gameObject() : nullptr;
  };
  d.turret = find("F22");
  d.barrel = find("F22/F22Missiles");

  // Engine trails behind the two nozzles.
  if (GameObject* body = vehicle.get()) {
    const Vector3 at[2] = {{0.5f, 1.0f, -6.0f}, {-0.5f, 1.0f, -6.0f}};
    for (int i = 0; i < 2; ++i) {
      GameObject* trail = Loader::LoadSceneObject("Effects/F22Trail_Prefab");
      if (!trail) continue;
      // Parenting comes first because the offset and the quarter turn that follow are relative to
      // the body.
      TransformExtensions::ResetToParent(trail->transform(), body->transform());
      trail->transform()->set_localPosition(at[i]);
      trail->transform()->Rotate(Vector3(0.0f, 90.0f, 0.0f));
      (i == 0 ? d.F22Trail1 : d.F22Trail2) = trail;
    }
  }
  // Has to come after the trails are loaded, since the flame is looked up inside the first one.
  DeactivateRearThrust();

  Rigidbody* rb = gameObject()->GetComponent<Rigidbody>();
  if (!rb) rb = gameObject()->AddComponent<Rigidbody>();
  // A mass below 1 in the settings is raised to 1, so the body never gets a zero or negative mass.
  rb->set_mass(std::max(1.0f, float(vehicleData.mass)));
  rb->set_drag(0.0f);
  rb->set_angularDrag(0.0f);
  rb->interpolation = true;
  d.rigidBody = rb;
  if (GameObject* b = d.turret.get()) d.collider = b->GetComponent<Collider>();
  // Works on the turret found above; the body starts solid, with its mesh colliders not convex.
  SetBodyColliders(true, false);

  Ref<GameObject>* flashes[4] = {&d.muzzleFlash1, &d.muzzleFlash2, &d.muzzleFlash3, &d.muzzleFlash4};
  for (int i = 0; i < 4; ++i) {
    GameObject* anchor = find("F22/F22Missiles/F22MuzzleFlash" + std::to_string(i + 1));
    GameObject* flash = anchor && !d.muzzleFlash.empty() ? Loader::LoadSceneObject("Effects/" + d.muzzleFlash + "_Prefab")
                                                         : nullptr;
    // Without a flash effect the bare anchor takes its place, so the launch position is still
    // known; the slot is null only when the anchor is missing too.
    if (flash) TransformExtensions::ResetToParent(flash->transform(), anchor->transform());
    *flashes[i] = flash ? flash : anchor;
  }
  if (AudioManager* audio = Scripts::audioManager.get()) d.flyingSound = audio->PlaySFX3D("Vehicles/F22Loop", gameObject(), "Aiming");
  // The loop is created once and silenced at once, ready for SetFlyingSound to switch it on.
  SetFlyingSound(false);
}

// Computed where the jet really stands: a jet made by name is placed only after its parts are built.
void F22::PlacedSpecific() {
  F22Data& d = f22Data;
  transform()->set_position(transform()->position() + Vector3(0.0f, SpawnRaise, 0.0f));
  // Measured from the raised position: a level jet placed at the origin facing +z, with the
  // default baseHeight of 200, gets the target (0, 210, 300).
  d.liftOffTarget = transform()->position() + transform()->forward() * LiftOffDistance + Vector3(0.0f, d.baseHeight, 0.0f);
  if (GameObject* marker = d.patrolObject.get()) marker->transform()->set_position(d.liftOffTarget);
}

// A wreck patrols no more.
void F22::KillSpecific(const ProjectileData&, const HitData&) {
  if (GameObject* marker = f22Data.patrolObject.get()) engine::Destroy(marker);
  // Clearing the reference makes a second call harmless, as no marker is left to destroy.
  f22Data.patrolObject.reset();
}

void F22::ActivateRearThrust() {
  if (GameObject* trail = f22Data.F22Trail1.get())
    if (GameObject* flame = GenericFunctionsScript::FindChild(trail, "MuzzleFlashRear"))
      SceneObjectExtensions::SetEmissionInChildren(flame, true);
}

void F22::DeactivateRearThrust() {
  if (GameObject* trail = f22Data.F22Trail1.get())
    if (GameObject* flame = GenericFunctionsScript::FindChild(trail, "MuzzleFlashRear"))
      SceneObjectExtensions::SetEmissionInChildren(flame, false);
}

void F22::SetFlyingSound(bool on) {
  if (AudioSource* s = f22Data.flyingSound.get())
    if (s->enabled() != on) s->set_enabled(on);
}

void F22::SetBodyColliders(bool aConvex, bool aTrigger) {
  GameObject* body = f22Data.turret.get();
  if (!body) return;
  std::vector<Collider*> colliders;
  body->GetComponents(colliders);
  for (Collider* c : colliders) {
    // Convexity exists only on mesh colliders; boxes and other shapes just take the trigger flag.
    if (auto* mesh = dynamic_cast<MeshCollider*>(c)) mesh->set_convex(aConvex);
    c->set_isTrigger(aTrigger);
  }
}

}  // namespace gorsan
