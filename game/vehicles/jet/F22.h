#pragma once
// The jet fighter. The vehicle itself only builds the aircraft (parts, engine trails, missile
// anchors, sound) and switches its afterburner; the controllers fly it.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/DataRecord.h"
#include "game/vehicles/GunSettings.h"
#include "game/vehicles/Vehicle.h"

namespace gorsan {

struct F22Data : GunSettings {
  engine::Ref<engine::GameObject> turret;  // the body "F22"
  engine::Ref<engine::GameObject> barrel;  // the missile rack
  engine::Ref<engine::GameObject> mainRotor;
  engine::Ref<engine::GameObject> tailRotor;
  engine::Ref<engine::GameObject> F22Trail1;
  engine::Ref<engine::GameObject> F22Trail2;
  engine::Ref<engine::GameObject> muzzleFlash1;
  engine::Ref<engine::GameObject> muzzleFlash2;
  engine::Ref<engine::GameObject> muzzleFlash3;
  engine::Ref<engine::GameObject> muzzleFlash4;
  engine::Ref<engine::GameObject> patrolObject;
  float baseHeight = 200.0f;  // cruising height
  engine::Vector3 liftOffTarget{0.0f};
  engine::Ref<engine::Rigidbody> rigidBody;
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::AudioSource> flyingSound;
  // Of the gun block its aimToFireAngle is read, not used; rof is the missiles' (the AI's bombs).
  float rof2 = 0.0f;
  float currentRof2 = 0.0f;
  std::string projectile2;
  std::string muzzleFlashImage2;
  std::string sound2;

  GORSAN_MORE_FIELDS(GunSettings, baseHeight, rof2, projectile2, muzzleFlashImage2, sound2)
};

class F22 final : public Vehicle {
  GORSAN_CLONEABLE(F22)
 public:
  F22Data f22Data;

  // Climb starts this far above the spawn point.
  static constexpr float SpawnRaise = 10.0f;
  // The lift-off point lies this far ahead of the spawn point.
  static constexpr float LiftOffDistance = 300.0f;

  std::string ClassName() const override { return "F22"; }
  void InitializeSpecific() override;
  void PlacedSpecific() override;
  void UpdateSpecific() override {}
  void KillSpecific(const ProjectileData&, const HitData&) override;
  void ActivateRearThrust();
  void DeactivateRearThrust();
  void SetFlyingSound(bool on);
  // Every collider of the body (its boxes) convex or not, trigger or not.
  void SetBodyColliders(bool aConvex, bool aTrigger);
};

}  // namespace gorsan
