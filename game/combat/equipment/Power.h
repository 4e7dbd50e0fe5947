#pragma once
// The hero's held ability. Update runs every frame, on or off.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/combat/equipment/EquipmentTypes.h"

namespace gorsan {

class Gorsan;

class Power {
 public:
  virtual ~Power() = default;
  std::string type = "Default";

  void Initialize(engine::GameObject* aParent);
  virtual void InitializeSpecific(engine::GameObject*) {}
  virtual bool Update(bool) { return false; }
  virtual void UpdateEffects() {}
  virtual void Destroy() {}
  virtual std::string ClassName() const { return "Power"; }
};

class PowerNone final : public Power {
 public:
  std::string ClassName() const override { return "PowerNone"; }
};

// Speeds the world up while held (up to 3 times), back down to normal when released.
class PowerFastMo final : public Power {
 public:
  bool Update(bool aPowerOn) override;
  std::string ClassName() const override { return "PowerFastMo"; }
};

// Slows the world down while held (down to 0.3), back up to normal when released.
class PowerSlowMo final : public Power {
 public:
  bool Update(bool aPowerOn) override;
  std::string ClassName() const override { return "PowerSlowMo"; }
};

// Charges per frame while held; the release jumps with the charge added to the jump height.
class PowerSuperJump final : public Power {
 public:
  float jumpboost = 0.0f;
  bool previousOn = false;
  engine::Ref<Gorsan> parentScript;
  void InitializeSpecific(engine::GameObject* aParent) override;
  bool Update(bool aPowerOn) override;
  std::string ClassName() const override { return "PowerSuperJump"; }
};

class PowerManager {
 public:
  using POWERS = gorsan::POWERS;
  static void Initialize() {}
};

}  // namespace gorsan
