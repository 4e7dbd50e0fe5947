/*
 * Runs both AI tanks as state machines that wait, aim, fire and rest. Each Step refreshes the
 * target and counts down the fire timers, then Approach deals with IDLE and AIM while the switch
 * handles the remaining states. Aiming only selects a firing state; the shot itself follows in the
 * next Step that runs. The cooldown field counts down through a burst and, at zero, sends the tank
 * to rest before it starts again from IDLE.
 */
#include "game/vehicles/tanks/TankAIController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/camera/SceneObjectExtensions.h"
#include "game/data/Data.h"
#include "game/vehicles/tanks/TankAim.h"

namespace gorsan {

using namespace engine;

namespace {

// Idle until the target comes within the gun's reach; aim while it stays between the tank's
// least range and that reach. False in the other states, which are each tank's own.
template <class State, class AimStep>
bool Approach(State& aState, float aDistance, float aMinRange, float aReach, AimStep&& anAim) {
  if (aState == State::IDLE) {
    // Returning true here leaves the first turn of the gun to the next step.
    if (aDistance <= aReach) aState = State::AIM;
    return true;
  }
  if (aState != State::AIM) return false;
  // Too near a target sends the tank back to IDLE without turning the gun; with a least range of
  // 8, a distance of 5 does so.
  if (aDistance < aMinRange) {
    aState = State::IDLE;
    return true;
  }
  anAim();
  // Tested after aiming on purpose: the aim step may have just chosen a firing state, and a target
  // beyond reach cancels that shot.
  if (aDistance > aReach) aState = State::IDLE;
  return true;
}

// The turret and the barrel a step towards the target, the aiming sound on while they turn.
// True once the turret is lined up within the gun's firing angle.
bool TurnGun(TrackedVehicle& aTank, GunMount& aGun, Vector3 aTarget, float aShare) {
  GameObject* turret = aGun.turret.get();
  const Quaternion goal = TankAim::TurretGoal(turret, aTarget);
  TankAim::TurnTowards(turret, goal, aShare);
  // The barrel's goal is worked out after the turret has moved, so it fits the turret's new
  // direction.
  if (GameObject* barrel = aGun.barrel.get())
    TankAim::TurnTowards(barrel, TankAim::BarrelGoal(barrel, turret, aTarget), aShare);
  // Compares with the rotation after this step's turn, so the gun can be ready in the step that
  // reaches the angle. The barrel's elevation does not hold the shot back.
  const bool linedUp = Quat::Angle(goal, turret->transform()->rotation()) < aGun.aimToFireAngle;
  aTank.SetAimingSound(!linedUp);
  return linedUp;
}

}  // namespace

// ---- Tank ----

void TankAIController::Initialize() {
  tank = dynamic_cast<Tank*>(vehicle.get());
  tankData = tank ? &tank->tankData : nullptr;
  state = State::IDLE;
  // The first drive lasts 5 seconds and goes forward. Rest then sets 10 seconds and reverses, so
  // the legs run 5 forward, 10 back, 10 forward.
  driveTimer = 5.0f;
  driveDirection = 1.0f;
  cooldown = BurstShots;
}

void TankAIController::Update() { Step(Time::deltaTime); }

void TankAIController::Step(float aDeltaTime) {
  Tank* t = tank.get();
  if (Data::pause || !t || !tankData) return;
  targetData = EnemyLinks::GetTargetData(gameObject());
  if (!targetData.target) return;
  TankData& d = *tankData;
  deltaTime = aDeltaTime;
  d.currentRof -= deltaTime;
  // Steering is cleared every step, so a value set in Rest does not linger into aiming or firing.
  horAxis = 0.0f;
  if (Approach(state, targetData.distance, MinRange, d.idleToAimRange, [this] { Aim(); })) return;
  switch (state) {
    case State::FIRE:
      Fire();
      d.currentRof = d.rof;
      // The fifth shot brings the count from 1 to 0 and starts the rest. The aiming sound goes on
      // because the turret now swings back to the hull; Rest stops it once they line up.
      if (--cooldown <= 0) {
        t->SetAimingSound(true);
        state = State::COOLDOWN;
      } else {
        state = State::AIM;
      }
      break;
    case State::COOLDOWN:
      Rest();
      break;
    default:
      break;
  }
}

void TankAIController::Aim() {
  TankData& d = *tankData;
  if (!d.turret) return;
  // TurnGun stands first in the condition so that the gun keeps following the target while it
  // reloads.
  if (TurnGun(*tank.get(), d, targetData.position, d.aimSpeed * deltaTime) && d.currentRof < 0.0f) state = State::FIRE;
}

void TankAIController::Fire() {
  TankData& d = *tankData;
  TankAim::ShotSound(d.sound, d.barrel.get());
  TankAim::Shoot(d.projectile, d.muzzleFlash1.get(), d.barrel.get(), nullptr, gameObject());
  if (GameObject* flash = d.muzzleFlash1.get()) SceneObjectExtensions::PlayInChildren(flash);
}

void TankAIController::Rest() {
  TankData& d = *tankData;
  Tank* t = tank.get();
  Transform* hull = t->transform();
  if (GameObject* turret = d.turret.get()) {
    TankAim::TurnTowards(turret, hull->rotation(), d.aimSpeed * deltaTime);
    if (Quat::Angle(turret->transform()->rotation(), hull->rotation()) < d.aimToFireAngle) t->SetAimingSound(false);
  }
  driveTimer -= deltaTime;
  // Forward legs close in on the target; backward legs back straight off.
  if (driveDirection > 0.0f && targetData.distance > 2.0f * MinRange) {
    Vector3 to = targetData.position - hull->position();
    // Both directions are flattened so that a slope or a height difference does not affect the
    // steering angle.
    to.y = 0.0f;
    Vector3 f = hull->forward();
    f.y = 0.0f;
    const float angle = Vec3::SignedAngle(f, to, Vec3::up);
    // Fifteen degrees off gives half steering, and thirty or more gives full.
    horAxis = std::clamp(angle / 30.0f, -1.0f, 1.0f);
  }
  // A change of speed, so the push does not depend on how frames fall between physics steps.
  t->Push(hull->forward() * (driveDirection * DriveAcceleration * deltaTime));
  t->SetDrivingSound(true);
  if (driveTimer <= 0.0f) {
    t->SetDrivingSound(false);
    driveTimer = 10.0f;
    driveDirection = -driveDirection;
    // Refills the burst and returns to IDLE, so the target's range is checked afresh before the
    // next shot.
    cooldown = BurstShots;
    horAxis = 0.0f;
    state = State::IDLE;
  }
}

// ---- Mammoth tank ----

void MammothTankAIController::Initialize() {
  mammothTank = dynamic_cast<MammothTank*>(vehicle.get());
  mammothTankData = mammothTank ? &mammothTank->mammothTankData : nullptr;
  state = State::IDLE;
  // FIRE1 flips the side before using it, so the very first shot comes from the second muzzle.
  currentWeaponSide = -1;
  cooldownTimer = 5.0f;
  cooldown = Cycle;
}

void MammothTankAIController::Update() { Step(Time::deltaTime); }

void MammothTankAIController::Step(float aDeltaTime) {
  MammothTank* t = mammothTank.get();
  if (Data::pause || !t || !mammothTankData) return;
  targetData = EnemyLinks::GetTargetData(gameObject());
  if (!targetData.target) return;
  MammothTankData& d = *mammothTankData;
  deltaTime = aDeltaTime;
  d.currentRof -= deltaTime;
  d.currentRof2 -= deltaTime;
  if (Approach(state, targetData.distance, MinRange, d.idleToAimRange, [this] { Aim(); })) return;
  switch (state) {
    case State::FIRE1:
      currentWeaponSide = -currentWeaponSide;
      d.currentRof = d.rof;
      if (currentWeaponSide == -1) {
        Fire1(d.muzzleFlash1.get());
      } else {
        Fire1(d.muzzleFlash2.get());
        // One side alone lowers the count, so it falls once per pair of shots. Starting at 6 with
        // side -1, the first cycle fires five cannon shots to reach 3, then six grenades to reach
        // 0. The side is not reset afterwards, so later cycles fire six and six.
        --cooldown;
      }
      state = State::AIM;
      break;
    case State::FIRE2:
      currentWeaponSide = -currentWeaponSide;
      d.currentRof2 = d.rof2;
      state = State::AIM;
      if (currentWeaponSide == -1) {
        Fire2(d.muzzleFlash3.get(), targetData.gameObject.get());
      } else {
        Fire2(d.muzzleFlash4.get(), targetData.gameObject.get());
        if (--cooldown <= 0) {
          t->SetAimingSound(true);
          // Replaces the AIM set above once the last pair of grenades is gone.
          state = State::COOLDOWN;
        }
      }
      break;
    case State::COOLDOWN:
      cooldownTimer -= deltaTime;
      if (GameObject* turret = d.turret.get())
        if (TankAim::TurnTowards(turret, Quat::identity, d.aimSpeed * deltaTime) < 1.0f) t->SetAimingSound(false);
      // The rest lasts five seconds, after which the count is refilled for a new cycle.
      if (cooldownTimer <= 0.0f) {
        cooldownTimer = 5.0f;
        cooldown = Cycle;
        state = State::IDLE;
      }
      break;
    default:
      break;
  }
}

void MammothTankAIController::Aim() {
  MammothTankData& d = *mammothTankData;
  GameObject* turret = d.turret.get();
  if (!turret) return;
  const float share = d.aimSpeed * deltaTime;
  const bool linedUp = TurnGun(*mammothTank.get(), d, targetData.position, share);
  // The launchers are turned during the cannon shots too, so they are already raised when the
  // grenades begin.
  if (GameObject* launcher = d.launcher.get()) {
    // The launchers lob: the same line, lifted well up.
    Vector3 e = Quat::ToEuler(TankAim::BarrelGoal(launcher, turret, targetData.position));
    // A pitch goal of 5 degrees becomes -55.
    e.x -= LauncherTilt;
    TankAim::TurnTowards(launcher, Quat::Euler(e), share);
  }
  if (!linedUp) return;
  // Counts 6 to 4 select the cannons and 3 to 1 the grenades. Both timers run down in Step all the
  // time, so the first grenade need not wait for the cannons' reload.
  if (cooldown >= GrenadesBelow && d.currentRof < 0.0f)
    state = State::FIRE1;
  else if (cooldown > 0 && cooldown < GrenadesBelow && d.currentRof2 < 0.0f)
    state = State::FIRE2;
}

void MammothTankAIController::Fire1(GameObject* aMuzzleFlash) {
  MammothTankData& d = *mammothTankData;
  TankAim::ShotSound(d.sound, d.barrel.get());
  TankAim::Shoot(d.projectile, aMuzzleFlash, d.barrel.get(), nullptr, gameObject());
  if (aMuzzleFlash) SceneObjectExtensions::EmitInChildren(aMuzzleFlash, 20);
}

void MammothTankAIController::Fire2(GameObject* aMuzzleFlash, GameObject* aTarget) {
  MammothTankData& d = *mammothTankData;
  TankAim::ShotSound(d.sound2, d.launcher.get());
  // Its own grenades falling short must not wreck it.
  TankAim::Shoot("GrenadeShell", aMuzzleFlash, d.barrel.get(), aTarget, gameObject());
  if (aMuzzleFlash) SceneObjectExtensions::EmitInChildren(aMuzzleFlash, 20);
}

}  // namespace gorsan
