/*
 * Flies and fights the computer-controlled Helicopter and Apache as state machines. Both begin in
 * LIFTOFF, wait in IDLE until the target is within idleToAimRange, turn to it in AIM, shoot, and
 * then rest in COOLDOWN or fly to another way point in MOVING. The shared base does the turning,
 * climbing and way-point flight from targetData and deltaTime, which each Step must set first.
 * cooldown counts the rounds left in a burst, cooldownTimer the seconds of rest, and fired the
 * attacks since the last move.
 */
#include "game/vehicles/helicopters/HelicopterAIController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/camera/SceneObjectExtensions.h"
#include "game/combat/ProjectileManager.h"
#include "game/data/Data.h"
#include "game/data/HitData.h"
#include "game/data/Scripts.h"
#include "game/services/AudioManager.h"

namespace gorsan {

using namespace engine;

namespace {

// A zero direction defines no rotation, so the caller's present one is kept.
Quaternion LookOrKeep(Vector3 aDirection, Quaternion aKeep) {
  return Vec3::SqrMagnitude(aDirection) > 1e-8f ? Quat::LookRotation(Vec3::Normalized(aDirection)) : aKeep;
}

void Sound3D(const char* aName, GameObject* aOn) {
  if (!aOn) return;
  if (AudioManager* audio = Scripts::audioManager.get()) audio->PlaySFX3D(aName, aOn, "FireGun");
}

void LookAt(GameObject* aObject, Vector3 aPoint) {
  if (aObject && Vec3::SqrMagnitude(aPoint - aObject->transform()->position()) > 1e-6f) aObject->transform()->LookAt(aPoint);
}

}  // namespace

// ---- shared ----

void RotorcraftAIController::Initialize() {
  // The subclasses set their craft pointer before calling this. The settings below also undo
  // Rotorcraft::Drop: gravity goes off again and the rotation is frozen.
  Rotorcraft* craft = Craft();
  if (!craft) return;
  if (Rigidbody* rb = craft->Rotor().rigidBody.get()) {
    rb->set_drag(2.0f);
    rb->set_angularDrag(2.0f);
    rb->set_constraints(FreezeRotation);
    rb->set_useGravity(false);
  }
  craft->SetRotorSound(true);
}

void RotorcraftAIController::Update() { Step(Time::deltaTime); }

Vector3 RotorcraftAIController::Position() const { return transform()->position(); }

void RotorcraftAIController::SetPosition(Vector3 aPosition) { transform()->set_position(aPosition); }

void RotorcraftAIController::SetPositions() {
  const Vector3 p = Position();
  movingPositions = {p, p + Vector3(25.0f, 0.0f, 0.0f), p + Vector3(0.0f, 0.0f, 25.0f), p + Vector3(-25.0f, 0.0f, 0.0f),
                     p + Vector3(0.0f, 0.0f, -25.0f)};
}

void RotorcraftAIController::CalculateNewPosition() {
  // Each call moves on one way point, from 4 back to 0, even when the path turns out blocked, so
  // the next call tries another one.
  currentPosition = (currentPosition + 1) % 5;
  const Vector3 p = Position();
  const Vector3 goal = movingPositions[size_t(currentPosition)];
  const Vector3 dir = Vec3::Normalized(goal - p);
  RaycastHit hit;
  clearPath = !Physics::Raycast(p + dir, dir, hit, Vec3::Distance(goal, p), ProjectileManager::projectileLayerMask);
}

bool RotorcraftAIController::AimParts(GameObject* aGun) {
  Rotorcraft* craft = Craft();
  GameObject* body = craft ? craft->Rotor().body.get() : nullptr;
  if (!body) return false;
  const RotorcraftData& d = craft->Rotor();
  const float t = std::min(1.0f, d.aimSpeed * deltaTime);
  Transform* b = body->transform();
  const Vector3 at = b->position();
  // Putting the target at the body's own height leaves only a turn about the vertical; the fixed
  // 30 degrees of pitch are added afterwards.
  const Vector3 level{targetData.position.x, at.y, targetData.position.z};
  const Vector3 look = Quat::ToEuler(LookOrKeep(level - at, b->rotation()));
  // Nose down at the target.
  const Quaternion goal = Quat::Euler(look + Vector3(30.0f, 0.0f, 0.0f));
  b->set_rotation(Quat::Slerp(b->rotation(), goal, t));
  if (aGun) {
    Transform* g = aGun->transform();
    const Vector3 toTarget = targetData.position - g->position();
    // The gun's elevation is limited: a target straight below gives y = -1, which becomes -0.3. x
    // and z come from the body's forward, read after the body has turned, so the gun keeps the
    // body's heading and only tips.
    const float y = Vec3::SqrMagnitude(toTarget) > 1e-8f ? std::clamp(Vec3::Normalized(toTarget).y, -0.3f, 0.7f) : 0.0f;
    const Vector3 f = b->forward();
    g->set_rotation(Quat::Slerp(g->rotation(), LookOrKeep(Vector3(f.x, y, f.z), g->rotation()), t));
  }
  return Quat::Angle(goal, b->rotation()) < d.aimToFireAngle;
}

bool RotorcraftAIController::LiftOff(float aStep, float aFullSpeed) {
  RotorcraftData& d = Craft()->Rotor();
  const Vector3 p = Position();
  // The spin-up is counted in calls, not seconds: 1200 in steps of 6 takes 200 of them. baseHeight
  // is rewritten on each one, so it ends up 25 above where the craft stood when the rotor reached
  // full speed.
  if (d.rotorSpeed < aFullSpeed) {
    d.rotorSpeed += aStep;
    d.baseHeight = p.y + 25.0f;
    return false;
  }
  if (p.y < d.baseHeight) {
    // This climbs 25 * 0.25 = 6.25 units per second, so the 25 units take about 4 seconds.
    SetPosition(Vec3::Lerp(p, p + Vector3(0.0f, 25.0f, 0.0f), deltaTime * 0.25f));
    return false;
  }
  SetPositions();
  return true;
}

bool RotorcraftAIController::MoveToWayPoint() {
  // clearPath is set to false on entering MOVING, so the first call picks a way point. While the
  // path is blocked the craft stays where it is.
  if (!clearPath) {
    CalculateNewPosition();
    if (!clearPath) return false;
  }
  movementTimer += deltaTime * 0.5f;
  const Vector3 goal = movingPositions[size_t(currentPosition)];
  // The timer gains 0.5 per second, so a flight takes about 2 seconds whatever the distance. It is
  // measured from startPosition, which must be stored on entering MOVING. Over 25 units it ends
  // once the timer passes 0.96, less than 1 unit from the goal.
  SetPosition(Vec3::Lerp(startPosition, goal, movementTimer));
  AimWhileMoving();
  if (Vec3::Distance(Position(), goal) >= 1.0f) return false;
  movementTimer = 0.0f;
  return true;
}

// ---- Helicopter ----

void HelicopterAIController::Initialize() {
  helicopter = dynamic_cast<Helicopter*>(vehicle.get());
  helicopterData = helicopter ? &helicopter->helicopterData : nullptr;
  state = State::LIFTOFF;
  cooldown = 5;
  cooldownTimer = 2.0f;
  startPosition = Vec3::zero;
  RotorcraftAIController::Initialize();
}

void HelicopterAIController::Step(float aDeltaTime) {
  if (Data::pause || !helicopterData) return;
  targetData = EnemyLinks::GetTargetData(gameObject());
  // Without a target everything stands still, including the lift-off and the timers.
  if (!targetData.target) return;
  HelicopterData& d = *helicopterData;
  deltaTime = aDeltaTime;
  d.currentRof -= deltaTime;
  switch (state) {
    case State::IDLE:
      if (targetData.distance <= d.idleToAimRange) state = State::AIM;
      break;
    case State::AIM:
      AimAI();
      // This comes after AimAI, so a target out of range overrides a FIRE state that was just set.
      if (targetData.distance > d.idleToAimRange) state = State::IDLE;
      break;
    case State::FIRE:
      LookAt(d.barrel.get(), targetData.position);
      Fire(d.muzzleFlash1.get(), targetData.gameObject.get());
      Fire(d.muzzleFlash2.get(), targetData.gameObject.get());
      --cooldown;
      d.currentRof = d.rof;
      // cooldown starts at 5, so a burst is five volleys from both muzzles. The first burst leads
      // to COOLDOWN, the second to MOVING.
      if (cooldown > 0) {
        state = State::AIM;
      } else if (++fired >= 2) {
        // The second burst: off to the next way point without a rest.
        clearPath = false;
        startPosition = Position();
        state = State::MOVING;
      } else {
        state = State::COOLDOWN;
      }
      break;
    case State::COOLDOWN:
      cooldownTimer -= deltaTime;
      if (cooldownTimer <= 0.0f) {
        cooldown = 5;
        cooldownTimer = 3.0f;
        state = State::IDLE;
      }
      break;
    case State::MOVING:
      if (MoveToWayPoint()) {
        fired = 0;
        cooldown = 5;
        cooldownTimer = 3.0f;
        state = State::IDLE;
      }
      break;
    case State::LIFTOFF:
      if (LiftOff(6.0f, 1200.0f)) state = State::IDLE;
      break;
    case State::INACTIVE:
      break;
  }
}

void HelicopterAIController::AimAI() {
  if (!helicopterData) return;
  const bool onTarget = AimParts(helicopterData->barrel.get());
  if (onTarget && state == State::AIM && helicopterData->currentRof <= 0.0f) state = State::FIRE;
}

void HelicopterAIController::Fire(GameObject* aMuzzleFlash, GameObject*) {
  if (!helicopterData || !aMuzzleFlash) return;
  HelicopterData& d = *helicopterData;
  Sound3D("Weapons/M4Fire", d.barrel.get());
  // Both muzzles shoot along the barrel's forward direction, so their shots run parallel and
  // turning the barrel aims both.
  if (GameObject* barrel = d.barrel.get(); barrel && !d.projectile.empty())
    ProjectileManager::AddProjectile(d.projectile, aMuzzleFlash->transform()->position(), barrel->transform()->forward(),
                                     HitData(), nullptr, nullptr);
  SceneObjectExtensions::EmitInChildren(aMuzzleFlash, 20);
}

// ---- Apache ----

void ApacheAIController::Initialize() {
  apache = dynamic_cast<Apache*>(vehicle.get());
  apacheData = apache ? &apache->apacheData : nullptr;
  state = State::LIFTOFF;
  rof2 = 0.0f;
  currentLauncher = -1;
  cooldown = 5;
  cooldownTimer = 1.0f;
  upAndDownMovement = 0.25f;
  startPosition = Vec3::zero;
  RotorcraftAIController::Initialize();
}

void ApacheAIController::Step(float aDeltaTime) {
  if (Data::pause || !apacheData) return;
  targetData = EnemyLinks::GetTargetData(gameObject());
  if (!targetData.target) return;
  ApacheData& d = *apacheData;
  deltaTime = aDeltaTime;
  d.currentRof -= deltaTime;
  currentRof2 -= deltaTime;
  switch (state) {
    case State::IDLE:
      if (targetData.distance <= d.idleToAimRange) state = State::AIM;
      break;
    case State::AIM:
      Aim();
      if (targetData.distance > d.idleToAimRange) state = State::IDLE;
      break;
    case State::FIRE:
      LookAt(d.gun.get(), targetData.position + Vector3(0.0f, 0.5f, 0.0f));
      Fire1();
      --cooldown;
      d.currentRof = d.rof;
      // Two bursts of five shots bring fired to 2, after which Aim chooses FIRE2 instead of FIRE.
      if (cooldown < 1) {
        ++fired;
        state = State::COOLDOWN;
      } else {
        state = State::AIM;
      }
      break;
    case State::FIRE2: {
      LookAt(d.gun.get(), targetData.position + Vector3(0.0f, -1.0f, 0.0f));
      currentRof2 = rof2;
      // currentLauncher flips between -1 and 1. From -1, muzzles 1 and 2 fire and aiming resumes;
      // from 1, muzzles 3 and 4 fire, fired goes from 2 to 3 and the craft moves off. The flip
      // back to -1 readies the first pair for the next round.
      const bool leftPair = currentLauncher == -1;
      currentLauncher = -currentLauncher;
      if (leftPair) {
        Fire2(d.muzzleFlash1.get());
        Fire2(d.muzzleFlash2.get());
        state = State::AIM;
      } else {
        Fire2(d.muzzleFlash3.get());
        Fire2(d.muzzleFlash4.get());
        if (++fired == 3) {
          clearPath = false;
          startPosition = Position();
          state = State::MOVING;
        }
      }
      break;
    }
    case State::COOLDOWN:
      cooldownTimer -= deltaTime;
      if (cooldownTimer <= 0.0f) {
        cooldown = 5;
        cooldownTimer = 1.0f;
        state = State::IDLE;
      }
      break;
    case State::MOVING:
      if (MoveToWayPoint()) {
        cooldownTimer = 1.0f;
        fired = 0;
        cooldown = 5;
        state = State::IDLE;
      }
      break;
    case State::LIFTOFF:
      if (LiftOff(0.1f, 20.0f)) state = State::IDLE;
      return;  // no bobbing until it hovers
    case State::INACTIVE:
      break;
  }
  // Hovering: a slow bob about the hover height.
  upAndDownTimer += deltaTime * 4.0f;
  const Vector3 p = Position();
  // Only the height changes, so the bob can run alongside way-point flight. The timer gains 4 per
  // second and reverses the bob at 0.25, after about 0.06 seconds. baseHeight must already have
  // been set by LiftOff.
  SetPosition(Vec3::Lerp(p, Vector3(p.x, d.baseHeight + upAndDownMovement, p.z), upAndDownTimer));
  if (upAndDownTimer >= 0.25f) {
    upAndDownTimer = 0.0f;
    upAndDownMovement = -upAndDownMovement;
  }
}

void ApacheAIController::Aim() {
  if (!apacheData) return;
  ApacheData& d = *apacheData;
  // AimParts is evaluated first, so the craft goes on turning to the target even in a state that
  // must not open fire.
  if (!AimParts(d.gun.get()) || state != State::AIM) return;
  // On target the gun's countdown runs twice as fast.
  d.currentRof -= deltaTime;
  if (fired < 2) {
    if (d.currentRof < 0.0f) state = State::FIRE;
  } else if (currentRof2 < 0.0f) {
    state = State::FIRE2;
  }
}

void ApacheAIController::Fire1() {
  if (!apacheData) return;
  ApacheData& d = *apacheData;
  GameObject* muzzle = d.muzzleFlash5.get();
  GameObject* gun = d.gun.get();
  Sound3D("Weapons/M4Fire", gun);
  if (muzzle && gun && !d.projectile.empty())
    ProjectileManager::AddProjectile(d.projectile, muzzle->transform()->position(), gun->transform()->forward(), HitData(),
                                     nullptr, nullptr);
  if (muzzle) SceneObjectExtensions::PlayInChildren(muzzle);
}

void ApacheAIController::Fire2(GameObject* aMuzzleFlash) {
  if (!apacheData || !aMuzzleFlash) return;
  ApacheData& d = *apacheData;
  Sound3D("Weapons/TankShot", d.rocketLauncher.get());
  // The rocket starts at the muzzle but flies along the gun's forward direction, so it is the
  // LookAt on the gun in Step that aims it.
  if (GameObject* gun = d.gun.get(); gun && !d.projectile2.empty())
    ProjectileManager::AddProjectile(d.projectile2, aMuzzleFlash->transform()->position(), gun->transform()->forward(),
                                     HitData(), nullptr, gameObject());
  SceneObjectExtensions::EmitInChildren(aMuzzleFlash, 20);
}

}  // namespace gorsan
