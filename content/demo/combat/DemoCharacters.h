#pragma once
// Stand-in fighters of the combat demo (and of the enemy kind until the real one exists): they
// take damage, react to hits and fall.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/characters/Character.h"

namespace content {

class DemoFighter : public gorsan::Character {
  GORSAN_CLONEABLE(DemoFighter)
 public:
  DemoFighter() = default;
  bool enemy = true;
  void InitializeSpecific() override;
  bool Damage(const gorsan::ProjectileData& aProjectileData, const gorsan::HitData& aHitData) override;
  bool IsEnemy() const override { return enemy; }
  void Kill(const gorsan::ProjectileData& aProjectileData, const gorsan::HitData& aHitData);
};

// Fires a rocket at the next standing target every `interval` seconds.
class DemoRocketGunner final : public engine::Behaviour {
  GORSAN_CLONEABLE(DemoRocketGunner)
 public:
  DemoRocketGunner() = default;
  std::vector<engine::Ref<engine::GameObject>> targets;
  std::string projectile = "RpgRocket";
  float interval = 1.1f;
  float firstShot = 0.3f;
  void Update() override;

 private:
  float timer_ = 0.0f;
  size_t next_ = 0;
  bool started_ = false;
};

// Shakes its camera by the strength explosions ask for, fading out.
class DemoCameraShake final : public engine::Behaviour {
  GORSAN_CLONEABLE(DemoCameraShake)
 public:
  DemoCameraShake() = default;
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Quaternion rest_{1, 0, 0, 0};
  float shake_ = 0.0f;
};

}  // namespace content
