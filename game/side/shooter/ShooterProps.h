#pragma once
// The wave shooter's explosive barrels and the player's respawn point.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace gorsan {

class CamShake;

class Tnt final : public engine::Behaviour {
  GORSAN_CLONEABLE(Tnt)
 public:
  engine::Ref<CamShake> shake;
  engine::GameObject* explodeParticle = nullptr;
  engine::Transform* objectCenter = nullptr;
  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool gone_ = false;
};

// R (or Respawn()) puts a new plane in. With lives left, a lost plane comes back by itself after
// a moment; with none, R starts a new game.
class ShootPlayerRespawn final : public engine::Behaviour {
  GORSAN_CLONEABLE(ShootPlayerRespawn)
 public:
  engine::GameObject* player = nullptr;
  engine::Transform* playerRespawnPos = nullptr;
  float autoRespawnDelay = 1.5f;
  void Update() override;
  void Respawn();

 private:
  int livesSeen_ = -1;
};

}  // namespace gorsan
