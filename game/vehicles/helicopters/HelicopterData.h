#pragma once
// The tuning and parts of the two rotorcraft, filled from "HelicopterSettings" -> typeSetting.
#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/DataRecord.h"

namespace gorsan {

// What the light helicopter and the attack helicopter share.
struct RotorcraftData {
  engine::Ref<engine::GameObject> body;
  engine::Ref<engine::GameObject> mainRotor;
  engine::Ref<engine::GameObject> tailRotor;
  float baseHeight = 25.0f;  // hover height, set again at lift-off
  float rotorSpeed = 0.0f;
  engine::Ref<engine::Rigidbody> rigidBody;
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::AudioSource> rotorSound;
  float idleToAimRange = 0.0f;
  float aimSpeed = 0.0f;
  float aimToFireAngle = 0.0f;
  float rof = 0.0f;
  float currentRof = 0.0f;
  std::string projectile;
  std::string muzzleFlash;
  std::string sound;
};

struct HelicopterData : RotorcraftData {
  engine::Ref<engine::GameObject> barrel;
  engine::Ref<engine::GameObject> muzzleFlash1;
  engine::Ref<engine::GameObject> muzzleFlash2;

  GORSAN_FIELDS(baseHeight, idleToAimRange, aimSpeed, aimToFireAngle, rof, projectile, muzzleFlash, sound)
};

struct ApacheData : RotorcraftData {
  engine::Ref<engine::GameObject> gun;
  engine::Ref<engine::GameObject> rocketLauncher;
  engine::Ref<engine::GameObject> muzzleFlash1;
  engine::Ref<engine::GameObject> muzzleFlash2;
  engine::Ref<engine::GameObject> muzzleFlash3;
  engine::Ref<engine::GameObject> muzzleFlash4;
  engine::Ref<engine::GameObject> muzzleFlash5;  // the nose gun's
  std::array<engine::Ref<engine::GameObject>, 4> launchers;  // the pod anchors, 1 to 4
  std::string projectile2;
  std::string muzzleFlashImage2;  // read, never shown
  float rof2 = 0.0f;
  float currentRof2 = 0.0f;

  GORSAN_FIELDS(baseHeight, idleToAimRange, aimSpeed, aimToFireAngle, rof, rof2, projectile, projectile2, muzzleFlash,
                muzzleFlashImage2, sound)
};

}  // namespace gorsan
