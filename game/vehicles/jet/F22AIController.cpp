/*
 * Steers a jet by turning its transform and moving it along its nose, with a state choosing
 * between climb, patrol and bombing run. Step first refreshes the target, the jet's position and
 * the point at target height below or above it, because the range and sight tests read those
 * fields. Patrol and PatrolInRange hand over to Attack, which freezes the start and aim point of a
 * run, and BombingRun then drops bombs until it returns the state to PATROL. Initialize has to
 * find an F22 first, or Step does nothing.
 */
#include "game/vehicles/jet/F22AIController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/combat/ProjectileManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/HitData.h"
#include "game/data/ProjectileData.h"
#include "game/data/Scripts.h"
#include "game/services/AudioManager.h"

namespace gorsan {

using namespace engine;

void F22AIController::Initialize() {
  f22 = dynamic_cast<F22*>(vehicle.get());
  F22* jet = f22.get();
  f22Data = jet ? &jet->f22Data : nullptr;
  state = State::LIFTOFF;
  if (!jet) return;
  F22Data& d = *f22Data;
  jet->SetBodyColliders(false, false);
  if (Rigidbody* rb = d.rigidBody.get()) {
    // Step places the jet through its transform, so the body is kinematic and gravity is off;
    // otherwise physics would pull against that movement.
    rb->set_isKinematic(true);
    rb->set_useGravity(false);
    rb->set_drag(0.0f);
    rb->set_angularDrag(0.0f);
  }
  GameObject* marker = GameObject::Create("F22PatrolObject");
  marker->transform()->set_position(d.liftOffTarget);
  d.patrolObject = marker;
  // Bits 0 and 13 give the mask 8193, so the ray in Crashed can hit colliders on those two layers
  // and no others.
  layerMask = (1 << 0) | (1 << 13);
  jet->ActivateRearThrust();
  jet->SetFlyingSound(true);
  // Mission 25: a low flyer that passes through what it meets.
  if (GameData::mission == Mission25) {
    jet->SetBodyColliders(true, true);
    d.baseHeight = 80.0f + float(Random::Range(0, 41));
  }
}

void F22AIController::Update() { Step(Time::deltaTime); }

void F22AIController::Step(float aDeltaTime) {
  F22* jet = f22.get();
  if (Data::pause || !jet || !f22Data) return;
  targetData = EnemyLinks::GetTargetData(gameObject());
  // With no target the step ends before the move below, so the jet stays where it is and its
  // timers stand still.
  if (!targetData.target) return;
  F22Data& d = *f22Data;
  deltaTime = aDeltaTime;
  Transform* root = transform();
  root->set_position(root->position() + root->forward() * (thrustSpeed * deltaTime));
  const Vector3 p = root->position();
  // The jet's position at the target's height makes distances to the target horizontal: a jet at
  // (0, 100, 0) and a target at (30, 0, 40) are 50 apart.
  groundPosition = {p.x, targetData.position.y, p.z};
  if (GameObject* marker = d.patrolObject.get()) {
    Transform* m = marker->transform();
    // Moving 70 units and turning about 46.7 degrees per second carries the marker round a circle
    // of roughly 86 units radius, one lap in about 7.7 seconds.
    m->set_position(m->position() + m->forward() * (-MarkerSpeed * deltaTime));
    const Vector3 e = m->eulerAngles();
    m->set_eulerAngles({e.x, e.y + (-MarkerSpeed * deltaTime) / 1.5f, e.z});
  }
  // The wreck is no longer this controller's: nothing more this frame.
  if (GameData::mission != Mission25 && Crashed()) return;

  switch (state) {
    case State::LIFTOFF: {
      GameObject* body = d.turret.get();
      const float height = body ? body->transform()->position().y : p.y;
      // Anything within one unit of baseHeight ends the climb, so a base height of 100 accepts 99
      // to 101.
      if (std::fabs(height - d.baseHeight) > 1.0f) {
        root->LookAt(d.liftOffTarget);
      } else {
        d.liftOffTarget = p;
        const Vector3 f = root->forward();
        // The point looked at lies ahead at the jet's own height, which removes the climbing pitch
        // but keeps the heading.
        root->LookAt(Vector3(p.x + f.x, p.y, p.z + f.z));
        state = State::PATROL;
        Debug::Log("[F22AIController] Level at " + std::to_string(int(std::lround(height))) + " m, on patrol");
      }
      break;
    }
    case State::PATROL:
      if (!targetInRange) Patrol();
      // Patrol may have just set targetInRange, in which case circling starts in the same frame.
      // The state test skips this when Patrol has already begun an attack.
      if (targetInRange && state == State::PATROL) PatrolInRange();
      break;
    case State::FIRE:
      BombingRun();
      break;
    case State::INACTIVE:
      break;
  }
}

bool F22AIController::Crashed() {
  Transform* root = transform();
  // The ray starts ahead of the root and is one unit long, so it covers 7.75 to 8.75 units along
  // the nose, 0.85 above the root.
  const Vector3 from = root->position() + root->forward() * 7.75f + root->up() * 0.85f;
  if (!Physics::Raycast(from, root->forward(), rayCastHit, 1.0f, layerMask)) return false;
  F22* jet = f22.get();
  F22Data& d = *f22Data;
  jet->SetBodyColliders(true, false);
  if (Rigidbody* rb = d.rigidBody.get()) rb->set_useGravity(true);
  jet->DeactivateRearThrust();
  // Initialize created the marker for this controller, so it is removed along with the jet's
  // flight, and the cleared reference keeps Step from moving it again.
  if (GameObject* marker = d.patrolObject.get()) engine::Destroy(marker);
  d.patrolObject.reset();
  Debug::Log("[F22AIController] Crash into " + (rayCastHit.gameObject() ? rayCastHit.gameObject()->name : std::string("?")));
  jet->Kill(ProjectileData(), HitData());
  return true;
}

// A marker within 15 degrees of the nose takes precedence over attacking; after that comes a
// target both in sight and in range, and failing both the jet circles. The range test then runs in
// the first and last cases, so chasing the marker can still lead to an attack.
void F22AIController::Patrol() {
  Transform* root = transform();
  GameObject* marker = f22Data->patrolObject.get();
  const Vector3 p = root->position();
  const bool markerAhead = marker && Vec3::Angle(marker->transform()->position() - p, root->forward()) < 15.0f;
  if (markerAhead) {
    ResetAngle();
    root->LookAt(marker->transform()->position());
    if (Vec3::Distance(marker->transform()->position(), p) < 30.0f) root->Rotate(Vector3(0.0f, 0.0f, 30.0f));
  } else if (TargetInSight() && GroundDistanceToTarget() < f22Data->idleToAimRange) {
    Attack();
    return;
  } else {
    ResetAngle();
    RotatePlaneInCircle();
  }
  if (GroundDistanceToTarget() < f22Data->idleToAimRange) {
    targetInRange = true;
    CalculateTargetSideOfForward(p, targetData.position);
    // The steering above may have changed the heading, so sight is tested again before leaving the
    // attack to PatrolInRange.
    if (TargetInSight()) Attack();
  }
}

void F22AIController::PatrolInRange() {
  rotateTimer -= deltaTime;
  if (TargetInSight()) {
    Attack();
    return;
  }
  // Passing close to the target reverses the turn. The three-second timer stops the side from
  // flipping on every frame spent inside the radius.
  if (Vec3::Distance(targetData.position, groundPosition) < BombingRadius && rotateTimer <= 0.0f) {
    rotateTimer = 3.0f;
    rotateDirection = -rotateDirection;
  }
  ResetAngle();
  RotatePlaneInCircle();
}

void F22AIController::BombingRun() {
  F22Data& d = *f22Data;
  if (fired < BombsPerRun) {
    d.currentRof -= deltaTime;
    // The heading is fixed during a run, so the 80 units across the radius take 1.6 seconds at 50
    // units per second. Dropping four bombs on a pass through the centre needs three waits inside
    // that time, a rof of about 0.53 or less.
    if (d.currentRof <= 0.0f && Vec3::Distance(groundPosition, targetPosition) < BombingRadius) {
      d.currentRof = d.rof;
      ++fired;
      Fire(targetData.gameObject.get());
    }
  }
  // The run ends with its last bomb, or once the jet is well past the target: a run that could
  // not drop all four must not fly on straight for ever.
  const bool allDropped = fired >= BombsPerRun;
  // Attack adds 150 to the starting ground distance, so a run begun 200 units away ends at 350
  // units flown, or about seven seconds.
  const bool past = Vec3::Distance(transform()->position(), attackPosition) > returnToPatrolDistance;
  if (allDropped || past) {
    Debug::Log(std::string("[F22AIController] Run over: ") + (allDropped ? "all bombs dropped" : "past the target"));
    fired = 0;
    targetInRange = false;
    state = State::PATROL;
  }
}

void F22AIController::Attack() {
  returnToPatrolDistance = GroundDistanceToTarget() + 150.0f;
  ResetAngle();
  const Vector3 p = transform()->position();
  // Aiming at the target's x and z but at the jet's own height keeps the run level instead of
  // diving.
  transform()->LookAt(Vector3(targetData.position.x, p.y, targetData.position.z));
  attackPosition = p;
  targetPosition = targetData.position;
  state = State::FIRE;
  Debug::Log("[F22AIController] Attack run from " + std::to_string(int(returnToPatrolDistance - 150.0f)) + " m");
}

bool F22AIController::TargetInSight() const {
  // The angle is taken from the ground point, so height does not count: a target 100 units ahead
  // and 100 below a level jet is still dead ahead.
  return Vec3::Angle(targetData.position - groundPosition, transform()->forward()) < 15.0f;
}

// Keeps the yaw and clears pitch and roll. Callers do this before RotatePlaneInCircle, whose
// 30-degree bank would otherwise add up frame after frame.
void F22AIController::ResetAngle() {
  const Vector3 e = transform()->eulerAngles();
  transform()->set_eulerAngles({0.0f, e.y, 0.0f});
}

void F22AIController::RotatePlaneInCircle() {
  // About a degree of yaw per 60th of a second, banked 30 degrees into the turn.
  const float yaw = rotateDirection * Mathf::Clamp(deltaTime / 0.0167f, 0.2f, 10.0f);
  transform()->Rotate(Vector3(0.0f, yaw, rotateDirection * -30.0f));
}

void F22AIController::CalculateTargetSideOfForward(Vector3 aPosition, Vector3 aTargetPosition) {
  const float side = Vec3::Dot(aTargetPosition, Vec3::Cross(Vec3::up, aPosition));
  rotateDirection = -Mathf::Sign(side);
}

void F22AIController::Fire(GameObject* aTarget) {
  F22Data& d = *f22Data;
  if (AudioManager* audio = Scripts::audioManager.get())
    if (!d.sound.empty() && d.barrel) audio->PlaySFX3D(d.sound, d.barrel.get(), "FireGun");
  GameObject* body = d.turret.get();
  // BombingRun has already counted this bomb, so a jet with no body or projectile name still
  // finishes its run.
  if (!body || d.projectile2.empty()) return;
  ProjectileManager::AddProjectile(d.projectile2, body->transform()->position() - Vector3(0.0f, 1.0f, 0.0f),
                                   body->transform()->forward(), HitData(), aTarget, gameObject());
  Debug::Log("[F22AIController] Bomb " + std::to_string(fired) + " of the run, " +
             std::to_string(int(std::lround(Vec3::Distance(groundPosition, targetPosition)))) + " m from the target");
}

}  // namespace gorsan
