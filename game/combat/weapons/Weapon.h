#pragma once
// A weapon held by a character: its model in the hand, muzzle flash and shells, rate of fire
// with bursts, spread, ammunition and sound. Every number comes from "Weapons" -> type. A weapon
// that was constructed but never initialized is a placeholder for an empty slot.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/ParticleSystem.h"
#include "game/data/CharacterData.h"
#include "game/data/HitData.h"
#include "game/data/DataTypes.h"

namespace gorsan {

class Weapon {
 public:
  Weapon() = default;
  virtual ~Weapon() = default;
  Weapon(const Weapon&) = delete;
  Weapon& operator=(const Weapon&) = delete;

  std::shared_ptr<CharacterData> characterData;
  engine::Ref<engine::GameObject> parent;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> camera;
  engine::Ref<engine::GameObject> weaponModel;
  engine::Ref<engine::GameObject> muzzleObject;
  std::vector<engine::Ref<engine::ParticleSystem>> muzzleFlashEmitters;
  bool muzzleFlashAvailable = true;
  engine::Ref<engine::GameObject> shellObject;
  std::vector<engine::Ref<engine::ParticleSystem>> shellEmitters;
  bool shellAvailable = true;
  const DicDictionary* weaponData = nullptr;
  engine::Vector3 direction{0.0f, 0.0f, 1.0f};
  float accuracyAngle = 35.0f;
  bool initialized = false;
  std::string type = "None";
  std::string prefab = "None";
  bool searchModel = false;
  float rof = 0.1f;
  float sourceRof = 0.1f;
  float rofTime = 0.0f;
  std::string projectile = "DefaultBullet";
  int amount = 1;
  int burst = 1;
  int sourceBurst = 1;
  float burstRof = 0.1f;
  bool burstFire = false;
  float accuracy = 1.0f;
  float recoil = 0.0f;
  float shake = 1.0f;
  int ammo = 30;
  bool unlimitedAmmo = false;
  std::string muzzleFlash;
  std::string shell;
  std::string sound = "Default";

  // Reads the data, finds the hand, loads or finds the model, its muzzle and shell markers and
  // their effects; false (and still a placeholder) when the data has no entry for the type.
  bool Initialize(std::shared_ptr<CharacterData> aCharacterData, engine::GameObject* aParent,
                  engine::Animator* anAnimator);
  virtual void InitializeSpecific() {}
  void SetWeaponActive(bool aState);
  // true: a full magazine; false: one magazine more (picking up a weapon already owned).
  void ResetWeapon(bool aState);
  // Where shots start and where they point: the muzzle marker, or the hand without one.
  engine::Vector3 bulletOrigin() const;
  engine::Vector3 bulletDirection() const;
  // Once per frame with the trigger and the aim; true when a shot was fired this frame.
  bool Update(bool aFire, const HitData* aHitData);
  virtual void UpdateEffects();
  virtual void FireWeapon(const HitData& aHitData);
  // Drops the model with a push; it disappears after 3 seconds.
  void Destroy();

  // The spread factor of an accuracy: 0 for 1 or more, 0.99 for 0 or less.
  static float SpreadFactor(float anAccuracy);
  bool IsAI() const { return characterData && characterData->AI; }
  // The data's magazine size ("Ammo").
  int magazine = 30;
  // The class's own name, which is the weapon's type before the data has its say.
  virtual std::string ClassName() const { return "None"; }

 private:
  void ReadData();
  engine::GameObject* FindHand() const;
  void AttachMuzzle();
  void AttachShells();
  engine::Ref<engine::GameObject> hand_;
};

}  // namespace gorsan
