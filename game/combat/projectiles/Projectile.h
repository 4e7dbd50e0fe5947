#pragma once
// The flying body of one shot. The base flies straight along `direction`, tests one frame ahead
// with a ray and hands a hit to the damage router.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/math/Ray.h"
#include "game/data/GameLayers.h"
#include "game/data/HitData.h"
#include "game/data/ProjectileData.h"

namespace gorsan {

class Projectile : public engine::Behaviour {
 public:
  ProjectileData projectileData;
  HitData hitData;  // result of its own hit
  int layerMask = GameLayers::ProjectileMask;
  engine::RaycastHit rayCastHit;
  engine::Ray ray;

  // Places the body 2.2 units ahead of the muzzle, pointing its local up axis along the flight.
  void Initialize(const ProjectileData& aProjectileData);
  virtual void InitializeSpecific() {}
  void Update() override;
  // Ends the flight once: stops the sound and gives the body back (or destroys it).
  virtual void Destroy();

  bool IsFinished() const { return finished_; }

 protected:
  Projectile() = default;
  // The ray one frame ahead; fills rayCastHit and hitData on a hit.
  bool LookAhead(float distance);
  // lifePercentage, strength and lifetime after one frame; true when the lifetime ran out.
  bool AgeOneFrame(float dt);
  void StopSound();
  // The launch wobble of the homing bodies: a random pitch and roll; direction = local up.
  void RandomKick();
  // Turns a part of the way towards aimPoint; direction = local up.
  void SteerTowards(engine::Vector3 aimPoint, float dt);
  // The start of a frame of the trailed bodies: the trail comes on in the first flown frame.
  // True when the ray one frame ahead hit.
  bool TrailedLookAhead(engine::GameObject* trail, bool& trailEnabled, float dt);
  // One frame along direction at speed, then aged (and destroyed at the end of life).
  void FlyOn(float dt);
  // The explosion and the area damage (sent by the shooter) where the body is now.
  void Blast(const std::string& explosion, const std::string& areaDamage);
  // Ends a trailed flight once: the trail stays behind for trailSeconds and the sound stops.
  // False when the flight had already ended.
  bool FinishTrailed(engine::Ref<engine::GameObject>& trail, float trailSeconds);
  // Back to the pool named `prefab`, or destroyed when there is none. Never twice.
  void ReturnBody();
  bool finished_ = false;
};

}  // namespace gorsan
