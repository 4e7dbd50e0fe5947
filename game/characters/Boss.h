#pragma once
// The boss at the end of a boss mission: a character that sleeps, taking no damage, until the
// hero walks into its activation trigger, then fights the stages laid out by markers in the
// level (CharacterBossInput). On death it falls or is blown away, drops its loot and reports.
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBossData.h"
#include "game/combat/weapons/Weapon.h"

namespace gorsan {

class CharacterBossInput;

class Boss : public Character {
  GORSAN_CLONEABLE(Boss)
 public:
  Boss() = default;
  // A copy is a fresh boss: the weapon belongs to the one that was initialized.
  Boss(const Boss& o) : Character(o) {}

  // The body stays a while longer than an ordinary enemy's: the fight's end is worth a look.
  static constexpr float RemoveAfter = 5.0f;
  static constexpr float AimRange = 500.0f;

  CharacterBossData bossData;
  std::string currentWeapon;
  std::string previousWeapon;
  std::unique_ptr<Weapon> weapon;
  engine::Vector3 targetLocation{0.0f};

  void InitializeSpecific() override;
  void UpdateSpecific() override;
  bool Damage(const ProjectileData& aProjectileData, const HitData& aHitData) override;
  void Kill(const ProjectileData& aProjectileData, const HitData& aHitData);
  bool IsEnemy() const override { return true; }
  CharacterBossInput* bossInput() const;

  // The taunt voice, a clip of the boss's body ("Characters/Enemies/<prefab>Taunt"). Without the
  // clip nothing plays; the taunt line is still said.
  void TauntVoice(bool on);
  // Seconds of the taunt clip; 0 when there is none.
  float TauntLength() const { return tauntLength_; }

 private:
  void MakeWeapon();
  void Aim(CharacterInputController& input);
  void Say(const std::string& aKey);

  float tauntLength_ = 0.0f;
  int tauntLine_ = 0;
};

}  // namespace gorsan
