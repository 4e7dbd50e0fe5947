#pragma once
// Permanent perks gained from pick-ups during a mission. Each takes effect when gained; the
// hero calls every owned gadget's Update once per frame.
#include <memory>
#include <string>
#include <vector>

#include "game/data/CharacterData.h"
#include "game/combat/equipment/EquipmentTypes.h"

namespace gorsan {

class Weapon;
using WeaponSlots = std::vector<std::unique_ptr<Weapon>>;

class Gadget {
 public:
  virtual ~Gadget() = default;
  std::string type = "Default";
  bool gadgetActive = false;
  int activationTime = 0;  // the mission's time when gained; recorded, not read

  void Initialize(std::shared_ptr<CharacterData> aCharacterData, WeaponSlots* aWeapons);
  virtual void InitializeSpecific(std::shared_ptr<CharacterData> aCharacterData, WeaponSlots* aWeapons);
  virtual void Update() {}
  virtual void ResetGadget() {}
  virtual void SetGadgetActive(bool aState) { gadgetActive = aState; }
  virtual void Destroy() {}
  void UpdateEffects() {}
  virtual std::string ClassName() const { return "Gadget"; }

 protected:
  std::shared_ptr<CharacterData> characterData_;
};

#define GORSAN_GADGET_NAME(Name) \
  std::string ClassName() const override { return #Name; }

// Bullet time never runs out.
class TimeFreeze final : public Gadget {
 public:
  void InitializeSpecific(std::shared_ptr<CharacterData> aCharacterData, WeaponSlots* aWeapons) override;
  void Update() override;
  GORSAN_GADGET_NAME(TimeFreeze)
};
// A second life on every lethal hit (the hero's damage asks for it).
class Pigeon final : public Gadget {
 public:
  void InitializeSpecific(std::shared_ptr<CharacterData> aCharacterData, WeaponSlots* aWeapons) override;
  GORSAN_GADGET_NAME(Pigeon)
};
// Pick-ups fly to the hero.
class Magnet final : public Gadget {
 public:
  void InitializeSpecific(std::shared_ptr<CharacterData> aCharacterData, WeaponSlots* aWeapons) override;
  GORSAN_GADGET_NAME(Magnet)
};
// Enemy kills pay their score as cash too (the mission asks for it).
class CashForKills final : public Gadget {
 public:
  void InitializeSpecific(std::shared_ptr<CharacterData> aCharacterData, WeaponSlots* aWeapons) override;
  GORSAN_GADGET_NAME(CashForKills)
};
// The hero's weapons count their rate of fire down four times as fast.
class RapidFire final : public Gadget {
 public:
  void InitializeSpecific(std::shared_ptr<CharacterData> aCharacterData, WeaponSlots* aWeapons) override;
  GORSAN_GADGET_NAME(RapidFire)
};
// Never granted: not among GADGETS.
class RabbitsFoot final : public Gadget {
 public:
  void InitializeSpecific(std::shared_ptr<CharacterData> aCharacterData, WeaponSlots* aWeapons) override;
  GORSAN_GADGET_NAME(RabbitsFoot)
};

#undef GORSAN_GADGET_NAME

class GadgetManager {
 public:
  using GADGETS = gorsan::GADGETS;
  static void Initialize() {}
  // The hero owns a gadget of that type.
  static bool GadgetOwned(const std::string& aGadgetname);
};

}  // namespace gorsan
