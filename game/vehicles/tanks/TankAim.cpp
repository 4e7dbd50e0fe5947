/*
 * Works out where a turret and its barrel should look, turns them there by shares, and sends off
 * projectiles with their sound and camera shake. The functions keep no state of their own: the
 * goals are only returned, TurnTowards applies part of one, and Shoot reads the pose its objects
 * have at that moment.
 */
#include "game/vehicles/tanks/TankAim.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/camera/CameraData.h"
#include "game/camera/CameraManager.h"
#include "game/combat/ProjectileManager.h"
#include "game/data/Scripts.h"
#include "game/services/AudioManager.h"

namespace gorsan::TankAim {

using namespace engine;

namespace {
// A direction shorter than 0.0001 units gives no usable heading, so the present rotation is kept.
Quaternion LookOrKeep(Vector3 aDirection, Quaternion aKeep) {
  return Vec3::SqrMagnitude(aDirection) > 1e-8f ? Quat::LookRotation(Vec3::Normalized(aDirection)) : aKeep;
}
}  // namespace

Quaternion TurretGoal(const GameObject* aTurret, Vector3 aTarget) {
  const Transform* t = aTurret->transform();
  const Vector3 at = t->position();
  return LookOrKeep(Vector3(aTarget.x, at.y, aTarget.z) - at, t->rotation());
}

Quaternion BarrelGoal(const GameObject* aBarrel, const GameObject* aTurret, Vector3 aAimPoint) {
  const Transform* b = aBarrel->transform();
  const Vector3 to = aAimPoint - b->position();
  // The vertical share comes from the unit direction: a point 45 degrees up gives 0.707, cut to
  // 0.7, and one straight below gives -1, raised to -0.3.
  const float y = Vec3::SqrMagnitude(to) > 1e-8f ? std::clamp(Vec3::Normalized(to).y, BarrelLow, BarrelHigh) : 0.0f;
  const Vector3 f = aTurret->transform()->forward();
  return LookOrKeep(Vector3(f.x, y, f.z), b->rotation());
}

float TurnTowards(GameObject* aObject, Quaternion aGoal, float aShare) {
  Transform* t = aObject->transform();
  const Quaternion before = t->rotation();
  // A share above 1 counts as 1, so the turn cannot swing past the goal.
  const Quaternion after = Quat::Slerp(before, aGoal, std::clamp(aShare, 0.0f, 1.0f));
  t->set_rotation(after);
  return Quat::Angle(before, after);
}

void ShotSound(const std::string& aSound, GameObject* aOn) {
  if (aSound.empty() || !aOn) return;
  if (AudioManager* audio = Scripts::audioManager.get()) audio->PlaySFX3D(aSound, aOn, "FireGun");
}

void Shoot(const std::string& aProjectile, GameObject* aMuzzle, GameObject* aAlong, GameObject* aTarget,
           GameObject* aSender, const HitData& aHit) {
  if (!aMuzzle || !aAlong || aProjectile.empty()) return;
  ProjectileManager::AddProjectile(aProjectile, aMuzzle->transform()->position(), aAlong->transform()->forward(), aHit,
                                   aTarget, aSender);
}

void Shake(float aIntensity) {
  if (CameraData* c = CameraManager::activeCameraData()) c->shakeIntensity = aIntensity;
}

}  // namespace gorsan::TankAim
