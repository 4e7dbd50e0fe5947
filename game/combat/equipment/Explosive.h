#pragma once
// The explosive in the hero's hand, thrown with the secondary fire: the first press throws at
// once, holding throws again every sourceRof seconds while there is ammunition.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/data/HitData.h"
#include "game/combat/equipment/EquipmentTypes.h"
#include "game/data/DataRecord.h"

namespace gorsan {

struct ExplosiveData {
  std::string type = "Default";  // also the projectile type thrown
  float rof = 0.1f;
  float sourceRof = 0.1f;
  int ammo = 30;
  bool unlimitedAmmo = false;
  std::string sound = "Default";
  GORSAN_FIELDS(type, rof, sourceRof, ammo, unlimitedAmmo, sound)
};

class Explosive {
 public:
  // How far in front of the thrower a grenade is let go: beyond any character's capsule.
  static constexpr float ReleaseAhead = 0.65f;
  virtual ~Explosive() = default;
  engine::Ref<engine::GameObject> parent;
  engine::Ref<engine::GameObject> camera;
  ExplosiveData explosiveData;

  void Initialize(engine::GameObject* aParent);
  virtual void InitializeSpecific() {}
  virtual void UpdateEffects() {}
  virtual void UseExplosive(const HitData& aHitData);
  // Every frame with the input; true when one was thrown.
  bool Update(bool aFire, const HitData& aHitData);
  void Destroy() {}
  virtual std::string ClassName() const { return "Explosive"; }
};

class ExplosiveGrenade final : public Explosive {
 public:
  std::string ClassName() const override { return "ExplosiveGrenade"; }
};

// Empty variants nothing builds.
class ExplosiveNone final : public Explosive {
 public:
  std::string ClassName() const override { return "ExplosiveNone"; }
};
class NoneExplosive final : public Explosive {
 public:
  void InitializeSpecific() override {}
  void UpdateEffects() override {}
  void UseExplosive(const HitData&) override {}
  std::string ClassName() const override { return "NoneExplosive"; }
};

class ExplosiveManager {
 public:
  using EXPLOSIVES = gorsan::EXPLOSIVES;
  static void Initialize() {}
};

}  // namespace gorsan
