/*
 * Runs an enemy's state machine: each frame it fetches fresh target data from EnemyLinks, picks a
 * state by distance and writes walking and firing into the inherited intent fields.
 * InitializeSpecific has to come first, since it loads the tuning and works out the walk-in target
 * and its time limit. The states are linked by AIData.attackRadius, which is not a constant: the
 * ledge probe in CheckFutureVerticalOffset rewrites it on each call, and HOME and ATTACK compare
 * against the result.
 */
#include "game/characters/CharacterEnemyInput.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/characters/Enemy.h"
#include "game/characters/EnemyLinks.h"
#include "game/data/Data.h"
#include "game/data/GameLayers.h"
#include "game/data/GenericFunctionsScript.h"

namespace gorsan {

using namespace engine;

void CharacterEnemyInput::InitializeSpecific() {
  enemy = gameObject()->GetComponent<Enemy>();
  // Starting from defaults keeps tuning of an earlier initialization from carrying over.
  AIData = CharacterEnemyData();
  if (enemy && enemy->characterData)
    GenericFunctionsScript::ParseEntryToClass(Data::SharedDict("CharactersAIData"), enemy->characterData->AIData, AIData);
  // Keeps the unwidened radius. It must be copied after the entry is parsed, because each ledge
  // probe restores attackRadius from it.
  AIData.sourceAttackRadius = AIData.attackRadius;
  targetData = EnemyLinks::GetTargetData(gameObject());

  const Vector3 here = transform()->position();
  CharacterController* capsule = enemy ? enemy->characterController.get() : nullptr;
  // An enemy that is not standing on the ground takes the ground point below it instead, if there
  // is one in reach.
  sourceLocation = capsule && capsule->isGrounded() ? here : CheckSourceLocation(here);
  targetLocation = CheckTargetLocation(enemy ? enemy->targetLocation : here);
  speed = enemy && enemy->characterData ? enemy->characterData->speed : 0.0f;
  // Time limit for the walk in, as straight distance over speed: 12 units at speed 4 give 3
  // seconds. Without a speed it is 0, which ends SPAWN on the first Think.
  targetLocationTimer = speed > 0.0f ? Vec3::Distance(here, targetLocation) / speed : 0.0f;
}

void CharacterEnemyInput::Update() {
  if (Data::pause) return;
  Think(Time::deltaTime);
}

void CharacterEnemyInput::Think(float dt) {
  targetData = EnemyLinks::GetTargetData(gameObject());
  verticallyInRange = std::fabs(targetData.verticalOffset) <= 0.5f;
  const float distance = targetData.distance;

  switch (state) {
    case States::SPAWN: {
      // A frame time of 0 makes RotateToPosition face the point at once, whatever the turn speed.
      RotateToPosition(targetLocation, 0.0f);
      targetLocationTimer -= dt;
      const Vector3 here = transform()->position();
      // The walk in ends on arrival, when its time is up (so an enemy stuck on something does not
      // push forever), or when the probe finds no ground ahead.
      if (Vec3::Distance(here, targetLocation) <= 0.5f || targetLocationTimer <= 0.0f ||
          !CheckFutureVerticalOffset(sourceLocation))
        state = States::IDLE;
      // Comes after the IDLE choice on purpose: a hero inside the home radius wins over the end of
      // the walk.
      if (distance <= AIData.homeRadius) state = States::HOME;
      verAxis = 1.0f;
      break;
    }
    case States::IDLE:
      if (distance <= AIData.homeRadius) state = States::HOME;
      StandStill();
      break;
    case States::SPAWNHOME:
      break;
    case States::HOME:
      RotateToPosition(targetData.position, dt);
      if (targetData.distanceLeveled <= AIData.attackRadius) {
        state = States::ATTACK;
        // Loaded only on entering ATTACK, so the enemy aims once per attack and not before each
        // shot.
        aimTimer = AIData.aimTime;
        break;
      }
      if (distance <= AIData.homeRadius) {
        if (CheckFutureVerticalOffset(transform()->position())) {
          verAxis = 1.0f;
          primaryFire = false;
        } else {
          // At a ledge the enemy stops, but the probe has just widened the attack radius, so it
          // can attack from here once IDLE has sent it back to HOME.
          state = States::IDLE;
          StandStill();
        }
      } else {
        state = States::IDLE;
      }
      break;
    case States::ATTACK:
      if (distance > AIData.homeRadius || !targetInSight) {
        state = States::IDLE;
      } else if (targetData.distanceLeveled > AIData.attackRadius) {
        state = States::HOME;
      } else {
        Attack(dt);
      }
      break;
  }
}

void CharacterEnemyInput::Attack(float dt) {
  RotateToPosition(targetData.position, dt);
  verAxis = 0.0f;
  horAxis = 0.0f;
  // The first shot waits until the turn and the raised weapon have been on show.
  aimTimer -= dt;
  // The timer keeps falling below zero, so fire stays held once it starts. With aimTime 0.6 and
  // frames of 0.25 s it reads 0.35, 0.1, -0.15: the third call fires.
  primaryFire = aimTimer <= 0.0f;
}

void CharacterEnemyInput::StandStill() {
  verAxis = 0.0f;
  horAxis = 0.0f;
  primaryFire = false;
}

void CharacterEnemyInput::RotateToPosition(Vector3 p, float dt) {
  Transform* t = transform();
  const Vector3 here = t->position();
  Vector3 look = Vec3::Lerp(here, p, 0.9f);
  // Levelling the point to the enemy's own height leaves a turn about the vertical axis only, so
  // it does not tilt towards a hero above or below.
  look.y = here.y;
  const Vector3 to = look - here;
  // A point straight above, below or at the enemy gives no direction to normalize, so the rotation
  // stays.
  if (Vec3::SqrMagnitude(to) < 1e-8f) return;
  const Quaternion goal = Quat::LookRotation(Vec3::Normalized(to), Vec3::up);
  // A turn rate makes the turn towards the hero something he can see coming.
  if (AIData.turnSpeed > 0.0f && dt > 0.0f)
    t->set_rotation(Quat::RotateTowards(t->rotation(), goal, AIData.turnSpeed * dt));
  else
    t->set_rotation(goal);
}

Vector3 CharacterEnemyInput::CheckSourceLocation(Vector3 s) {
  RaycastHit hit;
  const Vector3 from = transform()->position() + Vec3::up;
  if (Physics::Raycast(from, -Vec3::up, hit, 10.0f, GameLayers::ProjectileMask)) return hit.point;
  return s;
}

Vector3 CharacterEnemyInput::CheckTargetLocation(Vector3 t) {
  Transform* self = transform();
  const Vector3 from = self->position() + Vec3::up;
  const Vector3 to = t + Vec3::up;
  const float length = Vec3::Distance(self->position(), to);
  if (length < 1e-4f) return t;
  RaycastHit hit;
  // If something blocks the way, the target is cut to half a unit less than the hit distance: a
  // hit at 4 units gives a point 3.5 units along the enemy's forward axis.
  if (Physics::Raycast(from, Vec3::Normalized(to - from), hit, length, GameLayers::ProjectileMask))
    return self->position() + self->forward() * (hit.distance - 0.5f);
  return t;
}

// Besides answering whether there is ground one unit ahead of the given point, it resets or
// triples attackRadius. With a radius of 10, a hero 25 units away is out of range until a probe
// fails and makes it 30.
bool CharacterEnemyInput::CheckFutureVerticalOffset(Vector3 s) {
  AIData.attackRadius = AIData.sourceAttackRadius;
  const Vector3 from = s + Vec3::up + transform()->forward();
  // The ray starts one unit up and is 1.5 long, so ground up to half a unit lower still counts as
  // walkable.
  const bool ground = Physics::Raycast(from, -Vec3::up, 1.5f, GameLayers::ProjectileMask);
  // At a ledge it shoots from further away instead of walking off.
  if (!ground) AIData.attackRadius = 3.0f * AIData.sourceAttackRadius;
  return ground;
}

// Aims from the given point at one unit above the target's position. Without a target, or with
// both points the same, it shoots straight ahead.
Vector3 CharacterEnemyInput::GetBulletDirection(Vector3 a) {
  if (targetData.target) {
    const Vector3 to = targetData.position + Vec3::up - a;
    if (Vec3::SqrMagnitude(to) > 1e-8f) return Vec3::Normalized(to);
  }
  return transform()->forward();
}

void CharacterEnemyInput::Reset() {
  verAxis = 0.0f;
  horAxis = 0.0f;
  primaryFire = false;
  dive = false;
  jump = false;
  // Goes to IDLE and not SPAWN, so a reset enemy does not walk in again.
  state = States::IDLE;
}

}  // namespace gorsan
