/*
 * Flies the jet for the player with forces on a non-kinematic body. Each unpaused Update stores
 * the inputs in fields, then either leaves the vehicle or calls Step, which counts down the two
 * fire timers, steers through UserInput and fires. Step relies on the stored inputs, so ReadInput
 * has to come first. Initialize prepares the body for flight, Leave gives it back to gravity, and
 * Destroy restores the mobile joystick.
 */
#include "game/vehicles/jet/F22UserController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/camera/CameraManager.h"
#include "game/combat/ProjectileManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/HitData.h"
#include "game/data/Scripts.h"
#include "game/services/AudioManager.h"
#include "game/vehicles/VehicleLinks.h"

namespace gorsan {

using namespace engine;

void F22UserController::Initialize() {
  f22 = dynamic_cast<F22*>(vehicle.get());
  F22* jet = f22.get();
  f22Data = jet ? &jet->f22Data : nullptr;
  if (!jet) return;
  Transform* root = jet->transform();
  // Keeps the heading but drops pitch and roll, so the flight starts level.
  root->set_rotation(Quat::Euler(0.0f, root->eulerAngles().y, 0.0f));
  if (Rigidbody* rb = f22Data->rigidBody.get()) {
    // UserInput steers with forces, which a kinematic body would ignore. Gravity is off because
    // nothing there supplies lift, and the rotation freeze keeps collisions from spinning the jet.
    rb->set_isKinematic(false);
    rb->set_useGravity(false);
    rb->set_constraints(FreezeRotation);
  }
  jet->ActivateRearThrust();
  jet->SetFlyingSound(true);
  if (GameData::mobile && VehicleLinks::joystickSet) VehicleLinks::joystickSet("Plane");
}

void F22UserController::Update() {
  if (Data::pause || !f22Data) return;
  ReadInput();
  if (use) {
    // Leaving replaces (and so removes) this controller.
    Leave();
    return;
  }
  Step(Time::deltaTime);
}

void F22UserController::ReadInput() {
  horAxis = Input::GetAxis("Horizontal");
  verAxis = Input::GetAxis("Vertical");
  // A held virtual button counts as input even while its axis reads zero.
  horAxisAsBool = VirtualInput::GetButton("Horizontal") || horAxis != 0.0f;
  verAxisAsBool = VirtualInput::GetButton("Vertical") || verAxis != 0.0f;
  primaryFire = Input::GetButton("Fire1") || Input::GetAxis("Fire1 Joystick Trigger") > 0.0f;
  secondaryFire = Input::GetButton("Fire2") || Input::GetAxis("Fire2 Joystick Trigger") > 0.0f;
  boost = Input::GetButton("Jump");
  brake = Input::GetButton("Crouch");
  F22* jet = f22.get();
  // The press that got the hero in is still down this frame.
  use = Input::GetButtonDown("Use") && (!jet || jet->EnterFrame() != Time::frameCount);
}

void F22UserController::Step(float aDeltaTime) {
  if (!f22Data) return;
  F22Data& d = *f22Data;
  deltaTime = aDeltaTime;
  d.currentRof -= deltaTime;
  currentRof2 -= deltaTime;
  if (AudioSource* s = d.flyingSound.get()) s->pitch = multiply;
  UserInput();
  // Releasing the button clears the wait, so the next press fires at once: with a 0.02 second
  // frame the timer is at -0.02 when tested. While the button stays down, shots are spaced by rof.
  // The bomb timer below works the same way with rof2.
  if (!primaryFire) {
    d.currentRof = 0.0f;
  } else if (d.currentRof < 0.0f) {
    d.currentRof = d.rof;
    Fire1(GetCurrentLauncher());
  }
  if (!secondaryFire) {
    currentRof2 = 0.0f;
  } else if (currentRof2 < 0.0f) {
    currentRof2 = rof2;
    Fire2();
  }
}

float F22UserController::TargetSpeed() const {
  // With the default of 65 this gives 100 when boosting and 30 when braking; boost wins if both
  // are held.
  return boost ? maxSpeed + BoostSpeed : brake ? maxSpeed - BoostSpeed : maxSpeed;
}

void F22UserController::UserInput() {
  F22* jet = f22.get();
  Rigidbody* rb = f22Data ? f22Data->rigidBody.get() : nullptr;
  if (!jet || !rb) return;
  // The turn rates fade within a few frames of letting go.
  rotX *= 0.25f;
  rotY *= 0.25f;
  // The sign of the axis alone matters, so a slight push turns as fast as a full one.
  if (verAxisAsBool) rotY = verAxis < 0.0f ? -1.0f : 1.0f;
  if (horAxisAsBool) rotX = horAxis < 0.0f ? 1.5f : -1.5f;
  Transform* root = jet->transform();
  // Multiplying on the right turns about the jet's own axes. There is no yaw: a turn is flown by
  // rolling and then pitching.
  rb->MoveRotation(root->rotation() * Quat::AngleAxis(rotY, Vec3::right) * Quat::AngleAxis(rotX, Vec3::forward));

  // In the jet's own frame z is speed along the nose, while x and y are sideways and vertical
  // drift, which can then be corrected separately.
  const Vector3 lv = root->InverseTransformDirection(rb->velocity());
  const float m = rb->mass();
  // The push is in proportion to the missing speed: at 45 with a goal of 65 it accelerates by 40
  // units per second squared. A sideways drift of 2 is countered with 10, which bends the path
  // towards the nose after a turn. The mass factor makes light and heavy jets respond alike.
  rb->AddRelativeForce(Vec3::forward * (2.0f * (TargetSpeed() - lv.z) * m) + Vec3::left * (lv.x * m * 5.0f) +
                       Vec3::down * (lv.y * m * 5.0f));
}

void F22UserController::Leave() {
  F22* jet = f22.get();
  // Undoes the flight setup, so the empty jet can fall and tumble. ExitVehicle comes last because
  // it takes this controller off the jet.
  if (Rigidbody* rb = f22Data->rigidBody.get()) {
    rb->set_drag(0.5f);
    rb->set_angularDrag(0.5f);
    rb->set_constraints(0);
    rb->set_useGravity(true);
  }
  jet->SetFlyingSound(false);
  jet->DeactivateRearThrust();
  jet->ExitVehicle();
}

GameObject* F22UserController::GetCurrentLauncher() {
  F22Data& d = *f22Data;
  GameObject* launchers[4] = {d.muzzleFlash1.get(), d.muzzleFlash2.get(), d.muzzleFlash3.get(), d.muzzleFlash4.get()};
  // The counter runs 1, 2, 3, 4 and back to 1, so index 3 is followed by index 0. The mask keeps
  // the index within the array even if the public field was set outside that range.
  GameObject* launcher = launchers[(currentLauncher - 1) & 3];
  currentLauncher = currentLauncher % 4 + 1;
  return launcher;
}

void F22UserController::Fire1(GameObject* aMuzzleFlash) {
  F22Data& d = *f22Data;
  GameObject* camera = CameraManager::activeCamera.get();
  // Returning before the sound keeps a shot with no muzzle or projectile name silent, though its
  // launcher's turn and the wait are already spent.
  if (!aMuzzleFlash || d.projectile.empty()) return;
  // A touch above the view line, so missiles clear the nose.
  const Vector3 direction = (camera ? camera->transform()->forward() : transform()->forward()) + Vector3(0.0f, 0.05f, 0.0f);
  if (AudioManager* audio = Scripts::audioManager.get())
    if (!d.sound.empty() && d.barrel) audio->PlaySFX3D(d.sound, d.barrel.get(), "FireGun");
  ProjectileManager::AddProjectile(d.projectile, aMuzzleFlash->transform()->position(), direction, HitData(),
                                   GetMissileTarget(), gameObject());
}

void F22UserController::Fire2() {
  F22Data& d = *f22Data;
  GameObject* body = d.turret.get();
  if (!body || d.projectile2.empty()) return;
  if (AudioManager* audio = Scripts::audioManager.get())
    if (!d.sound2.empty() && d.barrel) audio->PlaySFX3D(d.sound2, d.barrel.get(), "FireGun");
  ProjectileManager::AddProjectile(d.projectile2, body->transform()->position(), body->transform()->forward(), HitData(),
                                   GetBombTarget(), gameObject());
}

// Takes the first thing hit within 1000 units of the camera along its view. With no camera or no
// hit the missile gets a null target.
GameObject* F22UserController::GetMissileTarget() {
  GameObject* camera = CameraManager::activeCamera.get();
  if (!camera) return nullptr;
  RaycastHit hit;
  if (!Physics::Raycast(camera->transform()->position(), camera->transform()->forward(), hit, 1000.0f,
                        ProjectileManager::projectileLayerMask))
    return nullptr;
  GameObject* go = hit.gameObject();
  // Never the jet itself: its colliders sit on the body below the root.
  if (!go || go == gameObject() || go->transform()->IsChildOf(transform())) return nullptr;
  return go;
}

GameObject* F22UserController::GetBombTarget() {
  RaycastHit hit;
  // The ray goes straight down in the world, not along the jet's belly, so banking does not shift
  // the target.
  if (!Physics::Raycast(transform()->position(), Vec3::down, hit, 1000.0f, ProjectileManager::projectileLayerMask))
    return nullptr;
  return hit.gameObject();
}

void F22UserController::Destroy() {
  // Matches the switch to the plane joystick in Initialize, under the same conditions.
  if (GameData::mobile && VehicleLinks::joystickSet) VehicleLinks::joystickSet("Normal");
  VehicleInputController::Destroy();
}

}  // namespace gorsan
