#pragma once
// A building that can be brought down: a lethal hit kills what stands on it, then it shakes and
// sinks into the ground in dust and small explosions, and is removed.
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "game/combat/destructibles/Destructible.h"

namespace gorsan {

class DestructibleBuilding : public Destructible {
  GORSAN_CLONEABLE(DestructibleBuilding)
 public:
  enum class State { INACTIVE = 0, ACTIVE = 1, HIT_SHAKE = 2, SHAKE = 3, HIT_DESTROY = 4, DESTROY = 5, DEAD = 6 };

  static constexpr float SinkSpeed = 7.5f;          // metres a second
  static constexpr float ShakeStart = 1.5f;
  static constexpr float ShakeFade = 13.33f;        // per second
  static constexpr int ExplosionEveryFrames = 5;

  DestructibleBuilding() = default;

  State state = State::INACTIVE;
  engine::Vector3 sourcePosition{0};
  float shakeIntensity = 0.0f;
  engine::Vector3 shakeVector{0};
  float height = 0.0f;
  engine::Bounds bounds;
  engine::Ref<engine::GameObject> destructionEmitter;

  void InitializeSpecific() override;
  void Damage(const ProjectileData& aProjectileData, const HitData& aHitData) override;
  using Destructible::Kill;
  void Kill() override;
  void Update() override;

 private:
  void StartCollapse();
  void Sink();
  void KillChildren();
  engine::Vector3 RandomHorizontal() const;
};

}  // namespace gorsan
