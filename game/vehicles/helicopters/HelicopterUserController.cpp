/*
 * Turns the player's input into heading, aim, thrust and gunfire for the two rotorcraft. Each
 * unpaused Update reads the input first, then either leaves the craft or runs one Step, which
 * yaws, aims and counts down the fire timers. Those timers live in the craft's own data record,
 * which the controllers only point to, so Initialize has to find the craft before anything else
 * works.
 */
#include "game/vehicles/helicopters/HelicopterUserController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/camera/CameraManager.h"
#include "game/camera/SceneObjectExtensions.h"
#include "game/combat/ProjectileManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/HitData.h"
#include "game/data/Scripts.h"
#include "game/services/AudioManager.h"

namespace gorsan {

using namespace engine;

// ---- shared ----

void RotorcraftUserController::Initialize() {
  Rotorcraft* craft = Craft();
  if (!craft) return;
  Transform* root = craft->transform();
  // Keeps the heading but drops pitch and roll, so control starts from a level craft.
  root->set_rotation(Quat::Euler(0.0f, root->eulerAngles().y, 0.0f));
  if (Rigidbody* rb = craft->Rotor().rigidBody.get()) {
    // The flight force is zero at rest with the sticks centred, so with gravity on the craft would
    // sink instead of hovering.
    rb->set_useGravity(false);
    // Contacts cannot spin the body; the heading changes through Yaw.
    rb->set_constraints(FreezeRotation);
  }
  craft->SetRotorSound(true);
  continuesX = !GameData::mobile;
}

void RotorcraftUserController::Update() {
  if (Data::pause) return;
  ReadInput();
  if (use) {
    // Leaving replaces (and so removes) this controller.
    Leave();
    return;
  }
  Step(Time::deltaTime);
}

void RotorcraftUserController::ReadInput() {
  horAxis = Input::GetAxis("Horizontal");
  verAxis = Input::GetAxis("Vertical");
  up = Input::GetButton("Jump");
  down = Input::GetButton("Crouch");
  primaryFire = Input::GetButton("Fire1") || Input::GetAxis("Fire1 Joystick Trigger") > 0.0f;
  Rotorcraft* craft = Craft();
  // The press that got the hero in is still down this frame.
  use = Input::GetButtonDown("Use") && (!craft || craft->EnterFrame() != Time::frameCount);
  mouseX = Input::GetAxis("Mouse X") * GameData::mouseSensitivity;
}

void RotorcraftUserController::Yaw(float m) {
  Rotorcraft* craft = Craft();
  if (!craft) return;
  Transform* root = craft->transform();
  const Vector3 e = root->localEulerAngles();
  Rigidbody* rb = craft->Rotor().rigidBody.get();
  // Turns through the rigidbody when there is one, so that physics carries out the rotation; the
  // bare transform is the fallback.
  auto turn = [&](Quaternion q) {
    if (rb)
      rb->MoveRotation(q);
    else
      root->set_rotation(q);
  };
  if (continuesX) {
    // Here m is an angle in degrees added each frame, not a rate, so it is not scaled by the frame
    // time.
    turn(Quat::Euler(e + Vector3(0.0f, m, 0.0f)));
  } else if (m == 0.0f) {
    // While the stick rests, the reference follows the heading; it freezes once m leaves zero.
    // From a stored 90 with m at 1 the goal is 115: the first turn reaches 107.5, the next 112.75,
    // each covering 0.7 of what is left.
    storedY = e.y;
  } else {
    // Phones: the stick's angle sets the heading about where it was when the thumb went down.
    turn(Quat::Euler(e.x, Mathf::LerpAngle(e.y, storedY + m * maxAngle, lerpFactor), e.z));
  }
}

Vector3 RotorcraftUserController::AimPoint() {
  GameObject* camera = CameraManager::activeCamera.get();
  Rotorcraft* craft = Craft();
  if (!camera || !craft) return craft ? craft->transform()->position() + craft->transform()->forward() * 1000.0f : Vec3::zero;
  Transform* c = camera->transform();
  const Vector3 forward = c->forward();
  // Starts the ray 3 units beyond the craft's distance from the camera, so the craft itself does
  // not catch it. With the camera 12 away, the ray begins 15 ahead of the camera.
  const Vector3 from = c->position() + forward * (Vec3::Distance(c->position(), craft->transform()->position()) + 3.0f);
  if (Physics::Raycast(from, forward, rayCastHit, 1000.0f, ProjectileManager::projectileLayerMask)) return rayCastHit.point;
  // On a miss the old hit is cleared, so the field never keeps a target from an earlier frame.
  rayCastHit = RaycastHit();
  return from + forward * 1000.0f;
}

void RotorcraftUserController::Leave() {
  Rotorcraft* craft = Craft();
  if (!craft) return;
  // Leaving removes this controller, so no member may be used once these two calls are done.
  craft->Drop();
  craft->ExitVehicle();
}

// ---- Helicopter ----

void HelicopterUserController::Initialize() {
  // Must precede the shared Initialize, which asks Craft() for this reference and gives up on
  // null. A vehicle of another type leaves both fields null, and Step then does nothing.
  helicopter = dynamic_cast<Helicopter*>(vehicle.get());
  helicopterData = helicopter ? &helicopter->helicopterData : nullptr;
  RotorcraftUserController::Initialize();
}

void HelicopterUserController::UserInput() {
  Yaw(mouseX);
  if (Helicopter* h = helicopter.get()) h->Aim(AimPoint());
}

void HelicopterUserController::Step(float aDeltaTime) {
  if (!helicopterData) return;
  deltaTime = aDeltaTime;
  UserInput();
  HelicopterData& d = *helicopterData;
  if (!primaryFire) {
    d.currentRof = 0.0f;  // the first shot of a press leaves at once
    return;
  }
  d.currentRof -= deltaTime;
  if (d.currentRof < 0.0f) {
    // Restarts from the full interval and drops the overshoot, so shots fall on whole frames: with
    // rof 0.1 and frames of 0.04, a held trigger fires on frames 1, 4 and 7, every 0.12.
    d.currentRof = d.rof;
    // Counts on across presses, so the barrels keep alternating; starting from 0, the first shot
    // uses muzzleFlash2.
    ++currentBarrel;
    helicopter->Fire(currentBarrel % 2 == 0 ? d.muzzleFlash1.get() : d.muzzleFlash2.get());
  }
}

// ---- Apache ----

void ApacheUserController::Initialize() {
  apache = dynamic_cast<Apache*>(vehicle.get());
  apacheData = apache ? &apache->apacheData : nullptr;
  if (apacheData) apacheData->rotorSpeed = 1200.0f;
  RotorcraftUserController::Initialize();
}

void ApacheUserController::ReadInput() {
  // Has to run first, because the secondary fire test reads the down flag it sets.
  RotorcraftUserController::ReadInput();
  // Fire2 shares a key with nothing while descending; the trigger always fires.
  secondaryFire = (Input::GetButton("Fire2") && !down) || Input::GetAxis("Fire2 Joystick Trigger") > 0.0f;
}

void ApacheUserController::UserInput() {
  Yaw(mouseX);
  Apache* a = apache.get();
  if (!a || !apacheData) return;
  ApacheData& d = *apacheData;
  if (Rigidbody* rb = d.rigidBody.get()) {
    const FlightTuning tuning{maxSpeed, accelerationMultiplier, dragMultiplier, maxPitchAngle, maxRollAngle};
    // The returned local velocity is the one the force was computed from, so the rotor sound
    // matches the same frame's motion.
    const Vector3 lv = RotorFlight::Apply(*rb, *a->transform(), d.body.get(), tuning, {horAxis, verAxis, up, down});
    if (AudioSource* s = d.rotorSound.get()) s->pitch = RotorFlight::RotorPitch(tuning, lv);
  }
  d.rotorSpeed = 1200.0f;
}

void ApacheUserController::Aim() {
  if (!apacheData) return;
  // A point less than about 0.001 from the gun gives no usable direction, so the gun then keeps
  // its last one.
  const Vector3 point = AimPoint();
  if (GameObject* gun = apacheData->gun.get())
    if (Vec3::SqrMagnitude(point - gun->transform()->position()) > 1e-6f) gun->transform()->LookAt(point);
}

void ApacheUserController::Fire1() {
  // Relies on Step having checked apacheData. The shot starts at the muzzle but flies along the
  // gun, which Aim has just turned; without a projectile name, sound and flash still play.
  ApacheData& d = *apacheData;
  GameObject* muzzle = d.muzzleFlash5.get();
  GameObject* gun = d.gun.get();
  if (AudioManager* audio = Scripts::audioManager.get())
    if (gun) audio->PlaySFX3D("Weapons/M4Fire", gun, "FireGun");
  if (muzzle && gun && !d.projectile.empty())
    ProjectileManager::AddProjectile(d.projectile, muzzle->transform()->position(), gun->transform()->forward(), HitData(),
                                     nullptr, nullptr);
  if (muzzle) SceneObjectExtensions::PlayInChildren(muzzle);
}

void ApacheUserController::Fire2(GameObject* aMuzzleFlash) {
  ApacheData& d = *apacheData;
  GameObject* gun = d.gun.get();
  if (AudioManager* audio = Scripts::audioManager.get())
    if (GameObject* pods = d.rocketLauncher.get()) audio->PlaySFX3D("Weapons/TankShot", pods, "FireGun");
  // Rockets start at the pod but take the nose gun's direction, since Aim turns the gun and not
  // the pods.
  if (aMuzzleFlash && gun && !d.projectile2.empty())
    ProjectileManager::AddProjectile(d.projectile2, aMuzzleFlash->transform()->position(), gun->transform()->forward(),
                                     HitData(), nullptr, gameObject());
  if (aMuzzleFlash) SceneObjectExtensions::PlayInChildren(aMuzzleFlash);
}

void ApacheUserController::Step(float aDeltaTime) {
  if (!apacheData) return;
  deltaTime = aDeltaTime;
  UserInput();
  Aim();
  ApacheData& d = *apacheData;
  if (!primaryFire) {
    d.currentRof = 0.0f;
  } else if ((d.currentRof -= deltaTime) < 0.0f) {
    d.currentRof = d.rof;
    Fire1();
  }
  if (!secondaryFire) {
    d.currentRof2 = 0.0f;
  } else if ((d.currentRof2 -= deltaTime) < 0.0f) {
    // The first rocket leaves the third pod, then the fourth, first and second.
    ++currentLauncher;
    // The launcher index is not reset on release, so the next press goes on with the next pod.
    d.currentRof2 = d.rof2;
    Fire2(d.launchers[size_t(currentLauncher % 4)].get());
  }
}

}  // namespace gorsan
