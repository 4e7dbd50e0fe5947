/*
 * Builds and runs two rotorcraft on shared steps: find the named parts, set up the rigid body and
 * rotor loop, put muzzle effects on their anchors, then spin the rotors on each update. The order
 * in InitializeSpecific matters, since SetUpBody reads the body part and MuzzleFlashAt the effect
 * name from the record that Rotor() returns. Helicopter flies in Fly from its controller's sticks,
 * while Apache's update only turns the rotors. Helicopter's shots leave along the muzzle's forward
 * direction, so Aim has to point the muzzles before Fire.
 */
#include "game/vehicles/helicopters/Helicopter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/camera/SceneObjectExtensions.h"
#include "game/combat/ProjectileManager.h"
#include "game/data/Data.h"
#include "game/data/HitData.h"
#include "game/data/Loader.h"
#include "game/data/Scripts.h"
#include "game/data/TransformExtensions.h"
#include "game/services/AudioManager.h"

namespace gorsan {

using namespace engine;

// ---- shared ----

GameObject* Rotorcraft::Part(const std::string& aPath) {
  Transform* t = transform()->Find(aPath);
  if (!t) Debug::LogError("[" + ClassName() + "] Missing part " + aPath + " under " + gameObject()->name);
  return t ? t->gameObject() : nullptr;
}

GameObject* Rotorcraft::MuzzleFlashAt(GameObject* aAnchor) {
  const std::string& effect = Rotor().muzzleFlash;
  // Only a null anchor gives null. With no effect name, or when the prefab does not load, the bare
  // anchor serves as the muzzle, so shots still have a place and a direction.
  if (!aAnchor || effect.empty()) return aAnchor;
  GameObject* flash = Loader::LoadSceneObject("Effects/" + effect + "_Prefab");
  if (!flash) return aAnchor;
  TransformExtensions::ResetToParent(flash->transform(), aAnchor->transform());
  return flash;
}

void Rotorcraft::SetUpBody(const char* aRotorSound) {
  RotorcraftData& d = Rotor();
  Rigidbody* rb = gameObject()->GetComponent<Rigidbody>();
  if (!rb) rb = gameObject()->AddComponent<Rigidbody>();
  // Smaller masses in the data are raised to 1, so the body cannot get a zero or negative mass.
  rb->set_mass(std::max(1.0f, float(vehicleData.mass)));
  rb->interpolation = true;
  rb->set_useGravity(false);
  rb->set_constraints(FreezeRotation);
  d.rigidBody = rb;
  // The collider and the rotor loop both belong to the body part, so d.body must be set before
  // this method runs; without it neither is set up here.
  if (GameObject* b = d.body.get()) {
    if (MeshCollider* mesh = b->GetComponent<MeshCollider>()) mesh->set_convex(true);
    d.collider = b->GetComponent<Collider>();
  }
  if (AudioManager* audio = Scripts::audioManager.get())
    if (GameObject* b = d.body.get()) d.rotorSound = audio->PlaySFX3D(aRotorSound, b, "Aiming");
  SetRotorSound(false);
}

void Rotorcraft::SetRotorSound(bool on) {
  if (AudioSource* s = Rotor().rotorSound.get())
    if (s->enabled() != on) s->set_enabled(on);
}

void Rotorcraft::SpinRotors(float aDegrees) {
  if (aDegrees == 0.0f) return;
  RotorcraftData& d = Rotor();
  if (GameObject* main = d.mainRotor.get()) main->transform()->Rotate(Vec3::up, aDegrees, Transform::Space::Self);
  if (GameObject* tail = d.tailRotor.get()) tail->transform()->Rotate(Vec3::right, aDegrees * 2.0f, Transform::Space::Self);
}

void Rotorcraft::Drop() {
  if (Rigidbody* rb = Rotor().rigidBody.get()) {
    rb->set_constraints(0);
    rb->set_useGravity(true);
  }
  Rotor().rotorSpeed = 0.0f;
  SetRotorSound(false);
}

void Rotorcraft::EnterVehicleSpecific() {
  // Only the visible body is straightened; the root keeps its heading.
  if (GameObject* b = Rotor().body.get()) b->transform()->set_localRotation(Quat::identity);
}

// ---- Helicopter ----

FlightTuning Helicopter::Tuning() const {
  return {maxSpeed, accelerationMultiplier, dragMultiplier, maxPitchAngle, maxRollAngle};
}

void Helicopter::InitializeSpecific() {
  HelicopterData& d = helicopterData;
  ReadGunSettings("HelicopterSettings", "Helicopter", vehicleData.typeSetting, d);
  d.body = Part("Helicopter");
  d.barrel = Part("Helicopter/HelicopterGuns");
  d.mainRotor = Part("Helicopter/HelicopterMainRotor");
  d.tailRotor = Part("Helicopter/HelicopterTailRotor");
  SetUpBody("Vehicles/HelicopterLoop");
  d.muzzleFlash1 = MuzzleFlashAt(Part("Helicopter/HelicopterGuns/HelicopterMuzzleFlash1"));
  d.muzzleFlash2 = MuzzleFlashAt(Part("Helicopter/HelicopterGuns/HelicopterMuzzleFlash2"));
}

void Helicopter::UpdateSpecific() { Fly(Time::deltaTime); }

void Helicopter::Fly(float aDeltaTime) {
  HelicopterData& d = helicopterData;
  VehicleInputController* c = controller.get();
  if (Rigidbody* rb = d.rigidBody.get()) {
    FlightInput in;
    if (c) in = {c->horAxis, c->verAxis, c->up, c->down};
    const FlightTuning tuning = Tuning();
    const Vector3 lv = RotorFlight::Apply(*rb, *transform(), d.body.get(), tuning, in);
    if (c && c->type != "Empty") {
      if (AudioSource* s = d.rotorSound.get()) s->pitch = RotorFlight::RotorPitch(tuning, lv);
      // The rate is in degrees per second: over a 0.02 s frame, 1200 turns the main rotor by 24
      // degrees and the tail rotor by 48. Other controller types leave rotorSpeed as it is here;
      // the AI raises it itself in LiftOff.
      if (c->type == "User") d.rotorSpeed = 1200.0f;
    }
  }
  SpinRotors(d.rotorSpeed * aDeltaTime);
}

void Helicopter::Aim(Vector3 aTargetPosition) {
  HelicopterData& d = helicopterData;
  GameObject* first = d.muzzleFlash1.get();
  // A target at the muzzle's own position gives no direction to look in, so that muzzle keeps its
  // rotation.
  for (GameObject* m : {first, d.muzzleFlash2.get()})
    if (m && Vec3::SqrMagnitude(aTargetPosition - m->transform()->position()) > 1e-6f) m->transform()->LookAt(aTargetPosition);
  // Only the first muzzle's pitch is copied, so the barrel tips up and down but does not turn
  // sideways on the body.
  if (GameObject* barrel = d.barrel.get())
    if (first) barrel->transform()->set_localEulerAngles({first->transform()->eulerAngles().x, 0.0f, 0.0f});
}

void Helicopter::Fire(GameObject* aMuzzleFlash) {
  HelicopterData& d = helicopterData;
  if (!aMuzzleFlash || d.projectile.empty()) return;
  if (AudioManager* audio = Scripts::audioManager.get())
    if (!d.sound.empty() && d.barrel) audio->PlaySFX3D(d.sound, d.barrel.get(), "FireGun");
  ProjectileManager::AddProjectile(d.projectile, aMuzzleFlash->transform()->position(), aMuzzleFlash->transform()->forward(),
                                   HitData(), nullptr, nullptr);
  SceneObjectExtensions::PlayInChildren(aMuzzleFlash);
}

// ---- Apache ----

void Apache::InitializeSpecific() {
  ApacheData& d = apacheData;
  ReadGunSettings("HelicopterSettings", "Apache", vehicleData.typeSetting, d);
  d.body = Part("Apache");
  d.gun = Part("Apache/ApacheGun");
  d.rocketLauncher = Part("Apache/ApacheMissilePods");
  d.mainRotor = Part("Apache/ApacheMainRotor");
  d.tailRotor = Part("Apache/ApacheTailRotor");
  SetUpBody("Vehicles/HeavyHelicopterLoop");
  d.muzzleFlash5 = MuzzleFlashAt(Part("Apache/ApacheGun/ApacheMuzzleFlash5"));
  // Index i takes the part numbered i + 1, so i = 0 fills muzzleFlash1 from ApacheMuzzleFlash1.
  // launchers then refers to the same four objects in the same order.
  Ref<GameObject>* pods[4] = {&d.muzzleFlash1, &d.muzzleFlash2, &d.muzzleFlash3, &d.muzzleFlash4};
  for (int i = 0; i < 4; ++i) {
    *pods[i] = MuzzleFlashAt(Part("Apache/ApacheMissilePods/ApacheMuzzleFlash" + std::to_string(i + 1)));
    d.launchers[size_t(i)] = *pods[i];
  }
}

// Degrees per frame, not per second: the Apache's rotor rate is counted in frames.
void Apache::UpdateSpecific() { SpinRotors(apacheData.rotorSpeed); }

}  // namespace gorsan
