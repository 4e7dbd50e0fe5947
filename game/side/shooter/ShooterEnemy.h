#pragma once
// What every enemy ship of the wave shooter shares: it grows in from nothing, waits a moment
// before it may shoot, flips through its frame objects, and dies once when a player's fireball
// touches it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace gorsan {

class CamShake;
class ShootExampleManager;

class ShooterEnemy : public engine::Behaviour {
 public:
  engine::GameObject* frame1 = nullptr;
  engine::GameObject* frame2 = nullptr;
  engine::GameObject* frame3 = nullptr;
  engine::GameObject* frame4 = nullptr;
  float animTime = 0.1f;
  engine::Transform* enemyCenter = nullptr;
  engine::GameObject* deathParticle = nullptr;
  engine::Ref<CamShake> shake;
  bool enemyActivated = false;
  float maxScale = 1.0f;
  float minScale = 0.0f;
  float scaleSpeed = 5.0f;
  engine::Vector3 targetScale{0};
  engine::Ref<ShootExampleManager> manager;
  int points = 100;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnCloned(const engine::CloneMap& map) override;

  // Gone already (shot, or left the field): nothing may count it again.
  bool dead() const { return dead_; }

 protected:
  ShooterEnemy() = default;
  ShooterEnemy(const ShooterEnemy&) = default;
  virtual void Move() {}
  // The shooting sequence (or, for ships that leave, their life time).
  virtual engine::Sequence Shooting() = 0;
  virtual void OnShotDown() {}
  // Out of the wave without a kill: one count less, no points.
  void Leave();
  engine::Vector3 CenterPosition() const;
  engine::Quaternion CenterRotation() const;
  static void Create(engine::GameObject* original, engine::Transform* at);

 private:
  engine::Sequence Spawn();
  engine::Sequence Animate();
  bool dead_ = false;
};

}  // namespace gorsan
