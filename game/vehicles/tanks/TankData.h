#pragma once
// The tanks' records: the weapon record from "TankSettings" and the drive record from
// "CarSettings", both under the vehicle's typeSetting.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/DataRecord.h"

namespace gorsan {

struct TankData {
  engine::Ref<engine::GameObject> turret;
  engine::Ref<engine::GameObject> barrel;
  engine::Ref<engine::GameObject> muzzleFlash1;
  engine::Ref<engine::Rigidbody> rigidBody;
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::AudioSource> drivingSound;
  engine::Ref<engine::AudioSource> aimingSound;
  float idleToAimRange = 0.0f;
  float aimSpeed = 0.0f;
  float aimToFireAngle = 0.0f;
  float rof = 0.0f;
  float currentRof = 0.0f;
  std::string projectile;
  std::string muzzleFlash;
  std::string sound;

  GORSAN_FIELDS(idleToAimRange, aimSpeed, aimToFireAngle, rof, projectile, muzzleFlash, sound)
};

// Twin cannon barrels (muzzles 1 and 2) and twin grenade launchers (muzzles 3 and 4).
struct MammothTankData {
  engine::Ref<engine::GameObject> turret;
  engine::Ref<engine::GameObject> barrel;
  engine::Ref<engine::GameObject> launcher;
  engine::Ref<engine::GameObject> muzzleFlash1;
  engine::Ref<engine::GameObject> muzzleFlash2;
  engine::Ref<engine::GameObject> muzzleFlash3;
  engine::Ref<engine::GameObject> muzzleFlash4;
  engine::Ref<engine::Rigidbody> rigidBody;
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::AudioSource> aimingSound;
  engine::Ref<engine::AudioSource> drivingSound;
  float idleToAimRange = 0.0f;
  float aimSpeed = 0.0f;
  float aimToFireAngle = 0.0f;
  float rof = 0.0f;
  float currentRof = 0.0f;
  std::string projectile;
  std::string muzzleFlash;
  std::string sound;
  float rof2 = 0.0f;
  float currentRof2 = 0.0f;
  std::string projectile2;
  std::string muzzleFlashImage2;
  std::string sound2;

  GORSAN_FIELDS(idleToAimRange, aimSpeed, aimToFireAngle, rof, projectile, muzzleFlash, sound, rof2, projectile2,
                muzzleFlashImage2, sound2)
};

// The car's drive record without its drift and angular drag: tracks always grip.
struct TankCarData {
  float maxSpeed = 0.0f;
  float maxSpeedInverse = 0.0f;  // set at start: the top reverse speed (negative)
  float accelerationGain = 0.0f;
  float decelerationGain = 0.0f;
  float turnGain = 0.0f;
  float drag = 0.0f;
  float grip = 0.0f;
  float strength = 80.0f;
  float damping = 0.0f;
  float hoverOffset = 0.08f;  // the first wheel's radius is added at start
  float mass = 0.0f;
  float maxWheelTurn = 45.0f;
  float currentSpeed = 0.0f;
  float currentSpeedPerc = 0.0f;
  std::string soundSet;
  std::string sound;

  GORSAN_FIELDS(maxSpeed, maxSpeedInverse, accelerationGain, decelerationGain, turnGain, drag, grip, strength,
                damping, hoverOffset, mass, maxWheelTurn, soundSet, sound)
};
using MammothTankCarData = TankCarData;

}  // namespace gorsan
