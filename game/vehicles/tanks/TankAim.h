#pragma once
// How a tank's turret and barrels follow a target, and how a shell leaves a muzzle: shared by
// the AI and the user controllers of both tanks.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "game/data/HitData.h"

namespace gorsan::TankAim {

// Lowest and highest vertical share of the barrel's direction: it dips a little, lifts more.
inline constexpr float BarrelLow = -0.3f;
inline constexpr float BarrelHigh = 0.7f;

// The turret's goal: level, facing the target (taken at the turret's height).
engine::Quaternion TurretGoal(const engine::GameObject* aTurret, engine::Vector3 aTarget);
// The barrel's goal: towards the aim point within the lift limits, on the turret's heading.
engine::Quaternion BarrelGoal(const engine::GameObject* aBarrel, const engine::GameObject* aTurret,
                              engine::Vector3 aAimPoint);
// Turns an object a share of the way to its goal; returns how many degrees it turned.
float TurnTowards(engine::GameObject* aObject, engine::Quaternion aGoal, float aShare);

// A projectile from the muzzle along `aAlong`'s forward.
void Shoot(const std::string& aProjectile, engine::GameObject* aMuzzle, engine::GameObject* aAlong,
           engine::GameObject* aTarget, engine::GameObject* aSender, const HitData& aHit = HitData());
// A 3-D shot sound on an object, in the set "FireGun".
void ShotSound(const std::string& aSound, engine::GameObject* aOn);
// Sets the active camera's shake.
void Shake(float aIntensity);

}  // namespace gorsan::TankAim
