#pragma once
// An ordinary enemy: a character driven by the enemy AI, holding an enemy weapon. On death it
// falls or is blown away, fires its death spawners, drops its pick-ups and reports its score.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/characters/Character.h"
#include "game/combat/weapons/Weapon.h"

namespace gorsan {

class CharacterEnemyInput;

class Enemy : public Character {
  GORSAN_CLONEABLE(Enemy)
 public:
  Enemy() = default;
  // A copy is a fresh enemy: the weapon belongs to the one that was initialized.
  Enemy(const Enemy& o) : Character(o) {}

  static constexpr float RemoveAfter = 1.5f;
  static constexpr float AimRange = 500.0f;

  std::string currentWeapon;
  std::string previousWeapon;
  std::unique_ptr<Weapon> weapon;
  engine::Vector3 targetLocation{0.0f};
  engine::Ref<engine::GameObject> spine;

  void InitializeSpecific() override;
  void UpdateSpecific() override;
  bool Damage(const ProjectileData& aProjectileData, const HitData& aHitData) override;
  void Kill(const ProjectileData& aProjectileData, const HitData& aHitData);
  bool IsEnemy() const override { return true; }
  CharacterEnemyInput* enemyInput() const;

 private:
  void MakeWeapon();
  void Aim(CharacterInputController& input);
};

}  // namespace gorsan
