/*
 * Works the emplacements, either by a state machine for the AI or from the player's input. Each
 * Update ends in Step, which takes the frame length, turns the parts, counts down the shared
 * record's currentRof and fires from alternating muzzles. The base classes hold this flow; the
 * subclasses supply the emplacement, the burst figures and the kind of shot. Initialize has to run
 * first, because it finds the emplacement without which Step does nothing.
 */
#include "game/vehicles/turrets/TurretControllers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/camera/CameraData.h"
#include "game/camera/CameraManager.h"
#include "game/camera/SceneObjectExtensions.h"
#include "game/combat/ProjectileManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "game/services/AudioManager.h"
#include "game/vehicles/VehicleLinks.h"

namespace gorsan {

using namespace engine;

namespace {

void Sound3D(const std::string& aName, GameObject* aObject) {
  if (aName.empty() || !aObject) return;
  if (AudioManager* audio = Scripts::audioManager.get()) audio->PlaySFX3D(aName, aObject, "FireGun");
}

// The projectile starts at the muzzle but flies along the barrel's forward axis, so shots from
// both muzzles leave in the barrel's direction. Without a muzzle, a barrel or a projectile name
// nothing is launched.
void Shoot(const TurretData& d, GameObject* aMuzzle, const HitData& aHit, GameObject* aTarget, GameObject* aSender) {
  GameObject* barrel = d.barrel.get();
  if (!aMuzzle || !barrel || d.projectile.empty()) return;
  ProjectileManager::AddProjectile(d.projectile, aMuzzle->transform()->position(), barrel->transform()->forward(), aHit,
                                   aTarget, aSender);
}

// A direction no longer than 0.0001 units gives no usable heading and cannot be normalized
// reliably, so the current rotation is kept.
Quaternion LookOrKeep(Vector3 aDirection, Quaternion aKeep) {
  return Vec3::SqrMagnitude(aDirection) > 1e-8f ? Quat::LookRotation(Vec3::Normalized(aDirection)) : aKeep;
}

}  // namespace

// ---- AI ----

void TurretAIControllerBase::Initialize() {
  state = State::IDLE;
  // FIRE flips the sign before choosing a side, so starting at -1 makes the first shot leave from
  // muzzleFlash1.
  currentBarrel = -1;
  cooldown = Cooldown();
  cooldownTimer = CooldownTime();
}

void TurretAIController::Initialize() {
  // The cast gives null for any other kind of vehicle, and Step then returns early. turretData
  // points into the turret object itself, so it must not be used after the turret is gone.
  turret = dynamic_cast<Turret*>(vehicle.get());
  turretData = turret ? &turret->turretData : nullptr;
  TurretAIControllerBase::Initialize();
}

void MissileTurretAIController::Initialize() {
  missileTurret = dynamic_cast<MissileTurret*>(vehicle.get());
  missileTurretData = missileTurret ? &missileTurret->missileTurretData : nullptr;
  TurretAIControllerBase::Initialize();
}

void TurretAIControllerBase::Update() { Step(Time::deltaTime); }

// One pass of the state machine: IDLE waits for range, AIM turns and decides when to shoot, FIRE
// spends one frame on one shot, and COOLDOWN pauses after a burst. While paused or without a
// target it returns before any timer moves, so the state and a half-finished burst are kept.
void TurretAIControllerBase::Step(float aDeltaTime) {
  TurretVehicle* e = Emplacement();
  if (Data::pause || !e) return;
  targetData = EnemyLinks::GetTargetData(gameObject());
  if (!targetData.target) return;
  TurretData& d = e->Record();
  deltaTime = aDeltaTime;
  // This runs in every state, so time spent idle or cooling down also counts towards the next
  // shot.
  d.currentRof -= deltaTime;
  switch (state) {
    case State::IDLE:
      if (targetData.distance <= d.idleToAimRange) state = State::AIM;
      break;
    case State::AIM:
      Aim();
      // Checked after Aim so that a target out of range overrides a change to FIRE made in the
      // same frame.
      if (targetData.distance > d.idleToAimRange) state = State::IDLE;
      break;
    case State::FIRE:
      d.currentRof = d.rof;
      currentBarrel = -currentBarrel;
      if (currentBarrel == 1) {  // it was -1
        Fire(d.muzzleFlash1.get(), targetData.gameObject.get());
        state = State::AIM;
      } else {
        Fire(d.muzzleFlash2.get(), targetData.gameObject.get());
        // Only the second muzzle lowers the count, so it counts pairs. The gun turret starts at 3,
        // goes 2, 1, 0 and so cools down after six shots; the missile turret starts at 4 and fires
        // eight.
        if (--cooldown <= 0) {
          e->SetAimingSound(true);
          state = State::COOLDOWN;
        } else {
          state = State::AIM;
        }
      }
      break;
    case State::COOLDOWN: {
      cooldownTimer -= deltaTime;
      if (GameObject* head = d.turret.get()) {
        const Quaternion before = head->transform()->rotation();
        // The fraction is capped at 1 so a long frame cannot swing the head past its goal.
        const Quaternion after = Quat::Slerp(before, Quat::identity, std::min(1.0f, d.aimSpeed * deltaTime));
        head->transform()->set_rotation(after);
        // The angle is what the head turned in this frame, not what is left to turn; the sound
        // stops once that drops below one degree.
        if (Quat::Angle(before, after) < 1.0f) e->SetAimingSound(false);
      }
      // The timer alone ends the pause, whether or not the head has finished swinging back.
      if (cooldownTimer <= 0.0f) {
        cooldown = Cooldown();
        cooldownTimer = CooldownTime();
        state = State::IDLE;
      }
      break;
    }
    case State::INACTIVE:
      break;
  }
}

// Turns the head sideways and the barrel up or down, each by the same fraction of the way, then
// asks for a shot once the head is close enough to its goal. The barrel's own error is not part of
// that test.
void TurretAIControllerBase::Aim() {
  TurretVehicle* e = Emplacement();
  if (!e) return;
  TurretData& d = e->Record();
  GameObject* head = d.turret.get();
  if (!head) return;
  const float t = std::min(1.0f, d.aimSpeed * deltaTime);
  Transform* h = head->transform();
  const Vector3 at = h->position();
  // Taking the target at the head's own height leaves no vertical part, so the head does not tilt.
  const Vector3 level{targetData.position.x, at.y, targetData.position.z};
  const Quaternion goal = LookOrKeep(level - at, h->rotation());
  h->set_rotation(Quat::Slerp(h->rotation(), goal, t));
  if (GameObject* barrel = d.barrel.get()) {
    Transform* b = barrel->transform();
    const Vector3 toAim = targetData.position + Vector3(0.0f, AimHeight(), 0.0f) - b->position();
    // Limits the barrel's slope. A target 10 units ahead and 10 above gives 0.71, cut to 0.7; with
    // a level head that is about 35 degrees up. The lower limit is about 17 degrees down.
    const float y = Vec3::SqrMagnitude(toAim) > 1e-8f ? std::clamp(Vec3::Normalized(toAim).y, -0.3f, 0.7f) : 0.0f;
    // The barrel takes its sideways direction from where the head points now, not from the target,
    // so the two stay in line while turning.
    const Vector3 f = h->forward();
    b->set_rotation(Quat::Slerp(b->rotation(), LookOrKeep(Vector3(f.x, y, f.z), b->rotation()), t));
  }
  if (Quat::Angle(goal, h->rotation()) < d.aimToFireAngle) {
    e->SetAimingSound(false);
    // The shot itself follows in the next Step, when FIRE is handled.
    if (d.currentRof < 0.0f) state = State::FIRE;
  } else {
    e->SetAimingSound(true);
  }
}

void TurretAIController::Fire(GameObject* aMuzzleFlash, GameObject*) {
  if (!turretData) return;
  Sound3D("Weapons/M4Fire", turretData->barrel.get());
  Shoot(*turretData, aMuzzleFlash, HitData(), nullptr, nullptr);
  if (aMuzzleFlash) SceneObjectExtensions::PlayInChildren(aMuzzleFlash);
}

void MissileTurretAIController::Fire(GameObject* aMuzzleFlash, GameObject* aTarget) {
  if (!missileTurretData) return;
  Sound3D("Weapons/MissileTurretShot", missileTurretData->barrel.get());
  // Homing missiles chase the hero or the vehicle he drives.
  Shoot(*missileTurretData, aMuzzleFlash, HitData(), aTarget, gameObject());
}

// ---- User ----

void TurretUserControllerBase::Initialize() {
  // Off mobile the look input keeps adding to the heading; on mobile it is an offset from a stored
  // heading. The joystick layout set here is put back in Destroy.
  continuesX = !GameData::mobile;
  if (GameData::mobile && VehicleLinks::joystickSet) VehicleLinks::joystickSet("Turret");
}

void TurretUserController::Initialize() {
  turret = dynamic_cast<Turret*>(vehicle.get());
  turretData = turret ? &turret->turretData : nullptr;
  hitData = HitData();
  TurretUserControllerBase::Initialize();
}

void MissileTurretUserController::Initialize() {
  missileTurret = dynamic_cast<MissileTurret*>(vehicle.get());
  missileTurretData = missileTurret ? &missileTurret->missileTurretData : nullptr;
  TurretUserControllerBase::Initialize();
}

// Input is read first, since Step works only on the stored values. After ExitVehicle it must
// return at once, because this controller may no longer exist.
void TurretUserControllerBase::Update() {
  if (Data::pause) return;
  UserInput();
  if (use) {
    // Leaving replaces (and so removes) this controller.
    if (TurretVehicle* e = Emplacement()) e->ExitVehicle();
    return;
  }
  Step(Time::deltaTime);
}

void TurretUserControllerBase::UserInput() {
  primaryFire = Input::GetButton("Fire1") || Input::GetAxis("Fire1 Joystick Trigger") > 0.0f;
  TurretVehicle* e = Emplacement();
  // The press that got the hero in is still down this frame.
  use = Input::GetButtonDown("Use") && (!e || e->EnterFrame() != Time::frameCount);
  mouseX = Input::GetAxis("Mouse X");
}

// Turns the root, fires, then aims. As Aim comes last, a gun shot carries the hit data found in
// the previous frame.
void TurretUserControllerBase::Step(float aDeltaTime) {
  TurretVehicle* e = Emplacement();
  if (!e) return;
  TurretData& d = e->Record();
  deltaTime = aDeltaTime;
  const float m = mouseX;
  Transform* root = e->transform();
  if (continuesX) {
    // The turn is not scaled by deltaTime: an input of 0.5 at sensitivity 1 gives 5 degrees in
    // that frame.
    root->Rotate(Vec3::up, m * GameData::mouseSensitivity * 10.0f, Transform::Space::World);
  } else if (m == 0.0f) {
    storedY = root->eulerAngles().y;
  } else {
    const Vector3 euler = root->eulerAngles();
    // Moves 70 percent of the way to the stored heading plus the offset. With storedY 90 and full
    // input the goal is 125, reached as 114.5, then 121.85. storedY changes only while the input
    // is zero, so holding the stick does not keep turning the turret.
    root->set_eulerAngles({euler.x, Mathf::LerpAngle(euler.y, storedY + m * maxAngle, lerpFactor), euler.z});
  }
  e->SetAimingSound(m != 0.0f);

  if (!primaryFire) {
    d.currentRof = 0.0f;  // the first shot of a press leaves at once
  } else {
    d.currentRof -= deltaTime;
    if (d.currentRof < 0.0f) {
      d.currentRof = d.rof;
      // Raised before use, so the first shot comes from muzzleFlash2. The count is not reset
      // between presses, which keeps the sides alternating.
      ++currentBarrel;
      FireFrom(currentBarrel % 2 == 0 ? d.muzzleFlash1.get() : d.muzzleFlash2.get());
    }
  }
  Aim();
}

void TurretUserControllerBase::Destroy() {
  if (GameData::mobile && VehicleLinks::joystickSet) VehicleLinks::joystickSet("Normal");
  if (TurretVehicle* e = Emplacement()) e->SetAimingSound(false);
  VehicleInputController::Destroy();
}

// Without a camera aPoint is left unset, so callers must check for the camera before using it. On
// a miss the result is also false, but aPoint then lies 1000 units along the view.
bool TurretUserControllerBase::AimPoint(float aStartAhead, Vector3& aPoint, RaycastHit* aHit) {
  GameObject* camera = CameraManager::activeCamera.get();
  if (!camera) return false;
  const Vector3 forward = camera->transform()->forward();
  const Vector3 from = camera->transform()->position() + forward * aStartAhead;
  RaycastHit hit;
  aPoint = Vec3::zero;
  const bool got = Physics::Raycast(from, forward, hit, 1000.0f, ProjectileManager::projectileLayerMask);
  if (got) aPoint = hit.point;
  // A hit exactly at the world origin reads as no hit.
  const bool counted = got && !(aPoint == Vec3::zero);
  if (!counted) aPoint = from + forward * 1000.0f;
  if (aHit) *aHit = counted ? hit : RaycastHit();
  return counted;
}

void TurretUserController::Aim() {
  if (!turretData) return;
  Vector3 point;
  RaycastHit hit;
  // Starting 5 units ahead keeps the ray from hitting what is closer to the camera than that.
  const bool got = AimPoint(5.0f, point, &hit);
  // A miss forgets the last hit, so a shot into the sky never lands on what was aimed at before.
  hitData = got ? ProjectileManager::RayCastHitToHitData(hit) : HitData();
  if (GameObject* barrel = turretData->barrel.get())
    if (CameraManager::activeCamera)
      barrel->transform()->set_rotation(
          LookOrKeep(point - barrel->transform()->position(), barrel->transform()->rotation()));
}

// Only the direction matters here; the missile's target comes from the separate ray in GetTarget
// when a shot is fired.
void MissileTurretUserController::Aim() {
  if (!missileTurretData) return;
  Vector3 point;
  AimPoint(0.0f, point, nullptr);
  if (GameObject* barrel = missileTurretData->barrel.get())
    if (CameraManager::activeCamera)
      barrel->transform()->set_rotation(
          LookOrKeep(point - barrel->transform()->position(), barrel->transform()->rotation()));
}

// Null means the missile is launched without a target. The name test looks for the text anywhere
// in the name of the object hit, but not in its parents' names.
GameObject* MissileTurretUserController::GetTarget() {
  GameObject* camera = CameraManager::activeCamera.get();
  if (!camera) return nullptr;
  RaycastHit hit;
  if (!Physics::Raycast(camera->transform()->position(), camera->transform()->forward(), hit, 1000.0f,
                        ProjectileManager::projectileLayerMask))
    return nullptr;
  GameObject* go = hit.gameObject();
  // Never lock onto another missile emplacement.
  if (!go || go->name.find("MissileTurret") != std::string::npos) return nullptr;
  return go;
}

void TurretUserController::Fire(GameObject* aMuzzleFlash) {
  if (!turretData) return;
  Sound3D(turretData->sound, turretData->barrel.get());
  Shoot(*turretData, aMuzzleFlash, hitData, nullptr, nullptr);
  if (aMuzzleFlash) SceneObjectExtensions::PlayInChildren(aMuzzleFlash);
  if (CameraData* c = CameraManager::activeCameraData()) c->shakeIntensity = 2.0f;
}

void MissileTurretUserController::Fire(GameObject* aMuzzleFlash, GameObject* aTarget) {
  if (!missileTurretData) return;
  Sound3D(missileTurretData->sound, missileTurretData->barrel.get());
  Shoot(*missileTurretData, aMuzzleFlash, HitData(), aTarget, gameObject());
  if (aMuzzleFlash) SceneObjectExtensions::PlayInChildren(aMuzzleFlash);
}

}  // namespace gorsan
