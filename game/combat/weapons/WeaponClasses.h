#pragma once
// The weapon classes, named like their data entries. The hero's add nothing to Weapon; the
// enemies' weapon takes its type from its owner's record.
#include "game/combat/weapons/Weapon.h"

namespace gorsan {

#define GORSAN_WEAPON_CLASS(Name)                                  \
  class Name final : public Weapon {                               \
   public:                                                         \
    std::string ClassName() const override { return #Name; }       \
  };

GORSAN_WEAPON_CLASS(DesertEagle)
GORSAN_WEAPON_CLASS(Magnum)
GORSAN_WEAPON_CLASS(Remington)
GORSAN_WEAPON_CLASS(AK47)
GORSAN_WEAPON_CLASS(Rpg)

#undef GORSAN_WEAPON_CLASS

class EnemyWeapon final : public Weapon {
 public:
  std::string ClassName() const override { return characterData ? characterData->weapon : "None"; }
};

// Registers every weapon class under its name.
void RegisterWeaponTypes();

}  // namespace gorsan
