#pragma once
// The enemy ships of the wave shooter, by how they move and shoot.
#include "game/side/shooter/ShooterEnemy.h"

namespace gorsan {

// Circles the field and fires a pair of shots from its wing tips.
class Enemy_01 final : public ShooterEnemy {
  GORSAN_CLONEABLE(Enemy_01)
 public:
  Enemy_01() { maxScale = 1.0f; scaleSpeed = 10.0f; }
  engine::Transform* firePointLeft = nullptr;
  engine::Transform* firePointRight = nullptr;
  engine::GameObject* leftFire = nullptr;
  engine::GameObject* rightFire = nullptr;
  float shootTime = 1.0f;
  float timeCounter = 0.0f;
  float speed = 1.0f;
  float widht = 8.0f;
  float height = 3.0f;
  engine::GameObject* explodeParticle = nullptr;
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Move() override;
  engine::Sequence Shooting() override;
  void OnShotDown() override;
};

// Hovers where it appeared and fires one shot at a time from its nose.
class Enemy_02 : public ShooterEnemy {
  GORSAN_CLONEABLE(Enemy_02)
 public:
  Enemy_02() { maxScale = 1.0f; scaleSpeed = 5.0f; }
  engine::Transform* firePoint = nullptr;
  engine::GameObject* fireball = nullptr;
  float shootTime = 1.0f;
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  engine::Sequence Shooting() override;
};

// The same hoverer with other looks and shots.
class Enemy_07 final : public Enemy_02 {
  GORSAN_CLONEABLE(Enemy_07)
};
class Enemy_08 final : public Enemy_02 {
  GORSAN_CLONEABLE(Enemy_08)
};

// Hovers and throws rings of fireballs all round. Its fireball template is an inactive child, so
// the ring starts where the ship is.
class Enemy_03 final : public ShooterEnemy {
  GORSAN_CLONEABLE(Enemy_03)
 public:
  Enemy_03() { maxScale = 1.0f; scaleSpeed = 5.0f; }
  engine::GameObject* fireballTemplate = nullptr;
  int numberOfFireballs = 10;
  float power = 20.0f;
  float shootTime = 1.0f;
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  engine::Sequence Shooting() override;
  void RingBurst();
};

// Sweeps across the field bobbing up and down at a locked depth and leaves after five seconds.
class Enemy_04 final : public ShooterEnemy {
  GORSAN_CLONEABLE(Enemy_04)
 public:
  Enemy_04() { maxScale = 1.0f; scaleSpeed = 5.0f; }
  float amplitude = 1.0f;
  float speed = 5.0f;
  float tempVal = 0.0f;
  float minZ = -7.0f;
  float maxZ = -7.0f;
  float lockPos = 20.0f;
  float lifeTime = 5.0f;
  void Start() override;

 protected:
  void Move() override;
  engine::Sequence Shooting() override;  // its life time: it shoots nothing
};

}  // namespace gorsan
