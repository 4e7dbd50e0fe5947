/*
 * Turns the player's input into turret turning, shots and barrel aiming for two kinds of tank.
 * Each unpaused Update reads the input into fields and, unless the hero is leaving, passes on to
 * Step, which turns the turret and then calls the subclass's Weapons and Aim. Shots therefore use
 * the barrel pitch and grenade target left by the previous frame's Aim. Initialize has to find the
 * matching vehicle first: without it Tracked() is null and Step does nothing.
 */
#include "game/vehicles/tanks/TankUserController.h"

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Physics.h"
#include "game/camera/CameraManager.h"
#include "game/camera/SceneObjectExtensions.h"
#include "game/combat/ProjectileManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/vehicles/VehicleLinks.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/tanks/TankAim.h"

namespace gorsan {

using namespace engine;

// ---- Both ----

void TankUserControllerBase::Initialize() {
  continuesX = !GameData::mobile;
  // Both sticks: one drives, the look side turns the turret.
  if (GameData::mobile && VehicleLinks::joystickSet) VehicleLinks::joystickSet("Turret");
}

void TankUserControllerBase::Reset() {
  verAxis = horAxis = 0.0f;
  verAxisAsBool = horAxisAsBool = primaryFire = secondaryFire = use = false;
  mouseX = 0.0f;
}

void TankUserControllerBase::Destroy() {
  if (GameData::mobile && VehicleLinks::joystickSet) VehicleLinks::joystickSet("Normal");
  // The sound loops belong to the tank and not to this controller, so a running one has to be
  // switched off here, before the base class cleans up.
  if (TrackedVehicle* t = Tracked()) {
    t->SetDrivingSound(false);
    t->SetAimingSound(false);
  }
  VehicleInputController::Destroy();
}

void TankUserControllerBase::Update() {
  if (Data::pause) return;
  UserInput();
  if (use) {
    // Leaving replaces (and so removes) this controller.
    if (TrackedVehicle* t = Tracked()) t->ExitVehicle();
    return;
  }
  Step(Time::deltaTime);
}

void TankUserControllerBase::UserInput() {
  horAxis = Input::GetAxis("Horizontal");
  verAxis = Input::GetAxis("Vertical");
  // The 0.1 dead zone applies to the flags only; horAxis and verAxis keep even the smallest
  // deflection.
  horAxisAsBool = VirtualInput::GetButton("Horizontal") || std::fabs(horAxis) > 0.1f;
  verAxisAsBool = VirtualInput::GetButton("Vertical") || std::fabs(verAxis) > 0.1f;
  primaryFire = Input::GetButton("Fire1") || Input::GetAxis("Fire1 Joystick Trigger") > 0.0f;
  secondaryFire = Input::GetButton("Fire2") || Input::GetAxis("Fire2 Joystick Trigger") > 0.0f;
  TrackedVehicle* t = Tracked();
  // The press that got the hero in is still down this frame.
  use = Input::GetButtonDown("Use") && (!t || t->EnterFrame() != Time::frameCount);
  mouseX = Input::GetAxis("Mouse X");
}

void TankUserControllerBase::Step(float aDeltaTime) {
  TrackedVehicle* t = Tracked();
  if (!t) return;
  deltaTime = aDeltaTime;
  t->SetDrivingSound(horAxis != 0.0f || verAxis != 0.0f);
  const float m = mouseX;
  if (GameObject* turret = t->TurretObject()) {
    Transform* tr = turret->transform();
    if (continuesX) {
      // The look input turns the turret by an amount per frame, without a time factor: an input of
      // 0.5 at sensitivity 1 gives 5 degrees.
      tr->Rotate(Vec3::up, m * GameData::mouseSensitivity * 10.0f, Transform::Space::Self);
    } else if (m == 0.0f) {
      // While the stick rests, the present yaw is remembered as the zero point for the next
      // deflection.
      storedY = tr->localEulerAngles().y;
    } else {
      const Vector3 e = tr->localEulerAngles();
      // Here the input is a deflection from storedY, not a rate. With storedY and the yaw at 350
      // and m = 1, the goal is 395, that is 35; LerpAngle goes the short way through 360 and
      // covers 0.7 of the 45 degrees in the first frame, 31.5. Holding the stick brings the turret
      // to rest at the goal.
      tr->set_localEulerAngles({e.x, Mathf::LerpAngle(e.y, storedY + m * maxAngle, lerpFactor), e.z});
    }
  }
  t->SetAimingSound(m != 0.0f);
  Weapons();
  Aim();
}

bool TankUserControllerBase::AimPoint(Vector3& aPoint) {
  GameObject* camera = CameraManager::activeCamera.get();
  TrackedVehicle* t = Tracked();
  if (!camera || !t) return false;
  const Vector3 from = camera->transform()->position();
  const Vector3 forward = camera->transform()->forward();
  // The barrel is out of the way of its own aim ray.
  GameObject* barrel = Barrel();
  if (barrel) SceneObjectExtensions::SetLayerRecursively(barrel, Layers::IgnoreRaycast);
  RaycastHit hit;
  bool got = Physics::Raycast(from, forward, hit, 1000.0f, ProjectileManager::projectileLayerMask);
  // The layer is put back straight after the ray, hit or miss, or later raycasts would go on
  // ignoring the barrel.
  if (barrel) SceneObjectExtensions::SetLayerRecursively(barrel, VehicleManager::VehicleLayer());
  // Aiming at the own hull would shoot straight down into it.
  if (got && t->vehicle && VehicleManager::IsInBounds(t->vehicle.get(), hit.point)) got = false;
  // With no usable hit the point still lies on the view ray, far enough out for the barrel to run
  // almost parallel to the camera.
  aPoint = got ? hit.point : from + forward * 1000.0f;
  aimPoint = aPoint;
  return true;
}

void TankUserControllerBase::PointBarrel(GameObject* aBarrel, Vector3 aPoint) {
  if (!aBarrel) return;
  Transform* b = aBarrel->transform();
  const Vector3 to = aPoint - b->position();
  if (Vec3::SqrMagnitude(to) < 1e-8f) return;
  b->set_rotation(Quat::LookRotation(Vec3::Normalized(to)));
  Vector3 e = b->eulerAngles();
  // An upward pitch reads as 360 minus the angle: 30 degrees up is 330 and becomes 340, which is
  // 20 up. Downward pitches start from 0 and stay below this range, so they are not limited.
  if (e.x > 200.0f && e.x < 340.0f) {
    e.x = 340.0f;
    b->set_eulerAngles(e);
  }
}

// ---- Tank ----

void TankUserController::Initialize() {
  // A vehicle of another type gives null here, and then tankData, Tracked() and Barrel() are null
  // too.
  tank = dynamic_cast<Tank*>(vehicle.get());
  tankData = tank ? &tank->tankData : nullptr;
  TankUserControllerBase::Initialize();
}

void TankUserController::Weapons() {
  if (!tankData) return;
  TankData& d = *tankData;
  if (!primaryFire) {
    d.currentRof = 0.0f;  // the first shot of a press leaves at once
    return;
  }
  d.currentRof -= deltaTime;
  // With rof = 0.5 the first frame of a press takes the timer from 0 to below 0 and fires; the
  // next shot waits until more than 0.5 seconds of frame time has been subtracted.
  if (d.currentRof < 0.0f) {
    d.currentRof = d.rof;
    Fire();
  }
}

void TankUserController::Aim() {
  Vector3 point;
  if (AimPoint(point)) PointBarrel(Barrel(), point);
}

void TankUserController::Fire() {
  // Needs tankData to be set; Weapons checks that before it calls.
  TankData& d = *tankData;
  TankAim::ShotSound(d.sound, d.barrel.get());
  TankAim::Shoot(d.projectile, d.muzzleFlash1.get(), d.barrel.get(), nullptr, tank ? tank->gameObject() : nullptr);
  if (GameObject* flash = d.muzzleFlash1.get()) SceneObjectExtensions::PlayInChildren(flash);
  TankAim::Shake(5.0f);
}

// ---- Mammoth tank ----

void MammothTankUserController::Initialize() {
  mammothTank = dynamic_cast<MammothTank*>(vehicle.get());
  mammothTankData = mammothTank ? &mammothTank->mammothTankData : nullptr;
  // The marker is found by name, so one left by an earlier controller is used again instead of
  // adding a second.
  GameObject* target = GameObject::Find("MammothTankGrenadeTarget");
  if (!target)
    if (World* w = World::Current()) target = w->CreateObject("MammothTankGrenadeTarget");
  grenadeTarget = target;
  TankUserControllerBase::Initialize();
}

void MammothTankUserController::Weapons() {
  if (!mammothTankData) return;
  MammothTankData& d = *mammothTankData;
  if (!primaryFire) {
    d.currentRof = 0.0f;
  } else if ((d.currentRof -= deltaTime) < 0.0f) {
    d.currentRof = d.rof;
    // Counting up before the choice makes the first shot number 1, which is odd and leaves from
    // muzzleFlash2; the next leaves from muzzleFlash1, and so on in turn. The second weapon
    // alternates the same way with its own counter, starting at muzzleFlash4.
    ++currentBarrel1;
    Fire1(currentBarrel1 % 2 == 0 ? d.muzzleFlash1.get() : d.muzzleFlash2.get());
  }
  if (!secondaryFire) {
    d.currentRof2 = 0.0f;
  } else if ((d.currentRof2 -= deltaTime) < 0.0f) {
    d.currentRof2 = d.rof2;
    ++currentBarrel2;
    Fire2(currentBarrel2 % 2 == 0 ? d.muzzleFlash3.get() : d.muzzleFlash4.get(), grenadeTarget.get());
  }
}

void MammothTankUserController::Aim() {
  Vector3 point;
  if (!AimPoint(point)) return;
  // Fire2 passes on this object and not a position, so it has to be moved every frame, whether or
  // not a grenade is fired.
  if (GameObject* target = grenadeTarget.get()) target->transform()->set_position(point);
  PointBarrel(Barrel(), point);
}

void MammothTankUserController::Fire1(GameObject* aMuzzleFlash) {
  MammothTankData& d = *mammothTankData;
  TankAim::ShotSound(d.sound, d.barrel.get());
  TankAim::Shoot(d.projectile, aMuzzleFlash, d.barrel.get(), nullptr, nullptr);
  if (aMuzzleFlash) SceneObjectExtensions::PlayInChildren(aMuzzleFlash);
  TankAim::Shake(12.0f);
}

void MammothTankUserController::Fire2(GameObject* aMuzzleFlash, GameObject* aTarget) {
  MammothTankData& d = *mammothTankData;
  TankAim::ShotSound(d.sound2, d.launcher.get());
  // The launcher only carries the sound; the grenade starts at the given muzzle and leaves along
  // the barrel's forward.
  TankAim::Shoot(d.projectile2, aMuzzleFlash, d.barrel.get(), aTarget, mammothTank ? mammothTank->gameObject() : nullptr);
  if (aMuzzleFlash) SceneObjectExtensions::PlayInChildren(aMuzzleFlash);
  TankAim::Shake(8.0f);
}

}  // namespace gorsan
