#pragma once
// The AI jet: a kinematic bomber at constant speed. It climbs to its cruising height, circles,
// chases a moving patrol marker, makes bombing runs over the hero (or his vehicle) and crashes
// when something is right in front of its nose.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "game/characters/EnemyLinks.h"
#include "game/vehicles/VehicleInputController.h"
#include "game/vehicles/jet/F22.h"

namespace gorsan {

class F22AIController final : public VehicleInputController {
  GORSAN_CLONEABLE(F22AIController)
 public:
  enum class State { INACTIVE = 0, FIRE = 1, PATROL = 2, LIFTOFF = 3 };

  // A run drops at most this many bombs.
  static constexpr int BombsPerRun = 4;
  // Bombs fall only while the jet is this close (on the ground) to where the target stood.
  static constexpr float BombingRadius = 40.0f;
  // The patrol marker's speed, units per second.
  static constexpr float MarkerSpeed = 70.0f;
  // The mission whose jets fly low and never crash.
  static constexpr int Mission25 = 25;

  engine::Ref<F22> f22;
  F22Data* f22Data = nullptr;
  TargetData targetData;
  State state = State::LIFTOFF;
  int fired = 0;
  float returnToPatrolDistance = 250.0f;
  float rotateTimer = 3.0f;
  float rotateDirection = -1.0f;
  float thrustSpeed = 50.0f;
  engine::Vector3 attackPosition{0.0f};
  engine::Vector3 targetPosition{0.0f};
  bool targetInRange = false;
  engine::Vector3 groundPosition{0.0f};
  engine::RaycastHit rayCastHit;
  int layerMask = (1 << 0) | (1 << 13);
  float deltaTime = 0.0f;

  void Initialize() override;
  void Update() override;
  void Reset() override {}
  bool Drives() const override { return true; }
  // One frame of the given length (the component's Update uses the frame time).
  void Step(float aDeltaTime);
  void Fire(engine::GameObject* aTarget);
  void Attack();
  bool TargetInSight() const;
  void RotatePlaneInCircle();
  void ResetAngle();
  void CalculateTargetSideOfForward(engine::Vector3 aPosition, engine::Vector3 aTargetPosition);

 private:
  // True when something is right in front of the nose; the jet is then wrecked.
  bool Crashed();
  void Patrol();
  void PatrolInRange();
  void BombingRun();
  float GroundDistanceToTarget() const { return engine::Vec3::Distance(groundPosition, targetData.position); }
};

}  // namespace gorsan
