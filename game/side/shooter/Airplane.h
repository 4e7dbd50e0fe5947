#pragma once
// The player's aeroplane in the wave shooter: flies at a fixed height inside the camera's view,
// fires a stream from its nose (Fire1) or a pair from its wings (Fire2), and dies on touching an
// enemy or an enemy's shot.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace gorsan {

class CamShake;

class Airplane final : public engine::Behaviour {
  GORSAN_CLONEABLE(Airplane)
 public:
  float moveSpeed = 20.0f;
  engine::Transform* weaponFirePoint = nullptr;
  engine::GameObject* weaponFireBall = nullptr;
  float fireRate = 4.0f;
  float timeToFire = 0.0f;
  engine::Transform* firePointLeft = nullptr;
  engine::Transform* firePointRight = nullptr;
  engine::GameObject* leftFire = nullptr;
  engine::GameObject* rightFire = nullptr;
  float minY = 12.0f;
  float maxY = 12.0f;
  engine::GameObject* deathParticle = nullptr;
  engine::Transform* playerCenter = nullptr;
  engine::Ref<CamShake> shake;
  float maxScale = 1.0f;
  float minScale = 0.0f;
  float scaleSpeed = 10.0f;
  engine::Vector3 targetScale{0};
  // Mouse motion steers too, in world units per pixel.
  float mouseSteer = 0.05f;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnCloned(const engine::CloneMap& map) override;

  // Fire inputs of this frame, read by Update (tests drive them directly).
  bool FirePrimaryHeld() const;
  bool FireSecondaryPressed() const;

 private:
  void KeepInView();
  void Fire(engine::GameObject* shot, engine::Transform* at);
  bool dead_ = false;
};

}  // namespace gorsan
