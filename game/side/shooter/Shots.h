#pragma once
// Shots of the wave shooter. They fly by their transforms; tags decide what they hit.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace gorsan {

// The player's shot: straight ahead, gone on an enemy or an enemy's shot.
class AirplaneFireball final : public engine::Behaviour {
  GORSAN_CLONEABLE(AirplaneFireball)
 public:
  float speed = 30.0f;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
};

// An enemy's shot: backwards (towards the player), gone on the player, burst by his fire.
class EnemyFireball : public engine::Behaviour {
  GORSAN_CLONEABLE(EnemyFireball)
 public:
  float speed = 8.0f;
  engine::GameObject* destroyParticle = nullptr;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;

 protected:
  void Burst();
  bool gone_ = false;
};

// A shot that drifts out, holds still, then charges.
class WaitEnemyFireball final : public EnemyFireball {
  GORSAN_CLONEABLE(WaitEnemyFireball)
 public:
  float poseSpeed = 3.0f;
  float turboSpeed = 20.0f;
  bool firePositioning = false;
  bool fireLaunch = false;
  void Start() override;
  void Update() override;

 private:
  engine::Sequence Charge();
};

}  // namespace gorsan
