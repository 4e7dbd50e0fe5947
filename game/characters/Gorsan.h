#pragma once
// The hero: runs, jumps, carries his weapons with one in hand, throws explosives, owns gadgets
// and a power, slows time, flies with the jetpack once bought, and dies or, with the pigeon,
// gets a second life.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterUserInput.h"
#include "game/characters/CharacterVehicleData.h"
#include "game/combat/equipment/EquipmentTypes.h"
#include "game/combat/equipment/Explosive.h"
#include "game/combat/equipment/Gadget.h"
#include "game/combat/equipment/Power.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponTypes.h"

namespace gorsan {

class CameraScript;

class Gorsan : public Character {
  GORSAN_CLONEABLE(Gorsan)
 public:
  Gorsan() = default;
  // A copy is a fresh hero: the arsenal belongs to the one that was initialized.
  Gorsan(const Gorsan& o) : Character(o) {}

  // Bullet time: the world runs at a tenth, physics steps at a tenth of the usual step.
  static constexpr float BulletTimeScale = 0.1f;
  static constexpr float BulletTimeFixedStep = 0.002f;
  static constexpr float NormalFixedStep = 0.02f;

  CharacterVehicleData vehicleData;
  int amountOfWeapons = 1;
  WeaponSlots weapons;          // one slot per availableWeapons entry, same order
  Weapon* weapon = nullptr;     // the one in hand (a slot's weapon)
  std::unique_ptr<Explosive> explosive;
  std::unique_ptr<Power> power;
  std::vector<std::unique_ptr<Gadget>> gadgets;
  WEAPONS currentWeapon = WEAPONS::DesertEagle;
  std::vector<std::string> availableWeapons;
  EXPLOSIVES currentExplosive = EXPLOSIVES::Grenade;
  EXPLOSIVES previousExplosive = EXPLOSIVES::Grenade;
  POWERS currentPower = POWERS::None;
  POWERS previousPower = POWERS::None;
  bool isInBulletTime = false;
  engine::Ref<engine::GameObject> cameraObject;
  engine::Ref<CameraScript> cameraScript;
  engine::Ref<engine::GameObject> spine;
  engine::Quaternion spineSourceRotation{1, 0, 0, 0};
  engine::Ref<engine::GameObject> jumpSmoke;
  engine::Ref<engine::GameObject> landSmoke;

  void InitializeSpecific() override;
  void UpdateSpecific() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider* other) override;

  void AddWeapon(WEAPONS aWeapon);
  void RemoveWeapon(WEAPONS aWeapon);
  void NextWeapon();
  void PreviousWeapon();
  void CountWeapons();
  void EnterBulletTime();
  void ExitBulletTime();
  void AddGadget(GADGETS aGadget);
  bool Damage(const ProjectileData& aProjectileData, const HitData& aHitData) override;
  void Kill(const ProjectileData& aProjectileData, const HitData& aHitData);
  void Respawn();
  void Relocate();
  void ChangeSkin(const std::string& skinName);
  void PlaySFX(const std::string& aSoundEffect) override;
  void UpdateVehicleData();

  // The slot named aName in availableWeapons, or -1. Slots go by their list entry, never by a
  // weapon's type (the Magnum model carries the pistol's type).
  int SlotOf(const std::string& aName) const;
  int SlotOf(WEAPONS aWeapon) const;
  CharacterUserInput* userInput() const;
  // The reserve grows and shrinks in real seconds; the steps of C, for tests.
  void UpdateBulletTime();

 private:
  void InitializeWeapons();
  void InitializeEquipment();
  void FindSpine();
  void LoadSmoke();
  void UpdateMovement(CharacterInputController& input, engine::CharacterMotor& motor);
  void UpdateAutoAim(CharacterInputController& input);
  void UpdateWeapon(CharacterInputController& input);
  void UpdateEquipment(CharacterInputController& input);
  void UpdateAim();
  void UpdateVehicleBuild(CharacterInputController& input);
  void UpdateEnterVehicle(CharacterInputController& input);
  void SwitchTo(int aSlot);
  std::unique_ptr<Weapon> MakeWeapon(const std::string& aName);
  void RebuildExplosive();
  void RebuildPower();

  engine::Quaternion spineLocalRotation_{1, 0, 0, 0};
  bool initialized_ = false;
};

}  // namespace gorsan
