#pragma once
// The tuning and parts of the two rotorcraft, filled from "HelicopterSettings" -> typeSetting.
#include <array>
#include <string>

#include "game/vehicles/GunSettings.h"

namespace gorsan {

// What the light helicopter and the attack helicopter share.
struct RotorcraftData : GunSettings {
  engine::Ref<engine::GameObject> body;
  engine::Ref<engine::GameObject> mainRotor;
  engine::Ref<engine::GameObject> tailRotor;
  float baseHeight = 25.0f;  // hover height, set again at lift-off
  float rotorSpeed = 0.0f;
  engine::Ref<engine::Rigidbody> rigidBody;
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::AudioSource> rotorSound;

  GORSAN_MORE_FIELDS(GunSettings, baseHeight)
};

struct HelicopterData : RotorcraftData {
  engine::Ref<engine::GameObject> barrel;
  engine::Ref<engine::GameObject> muzzleFlash1;
  engine::Ref<engine::GameObject> muzzleFlash2;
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

  GORSAN_MORE_FIELDS(RotorcraftData, rof2, projectile2, muzzleFlashImage2)
};

}  // namespace gorsan
