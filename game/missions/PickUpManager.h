#pragma once
// Creates and tracks the pick-ups of a mission and applies the rewards that change the hero;
// every reward is then shown (and cash and score added) by the HUD.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/missions/PickUpData.h"

namespace gorsan {

class PickUpManager {
 public:
  static inline int pickUpCounter = 0;
  static inline engine::Ref<engine::GameObject> pickupHolder;
  static inline std::vector<engine::Ref<engine::GameObject>> pickUps;
  static inline int pickupLayer = 16;
  static inline bool pickUpMagnetActive = false;

  // Mission set-up: finds or creates "PickUps"; the magnet is off.
  static void Initialize();
  // One pick-up; null for "None" or a missing template (the counter counts it anyway).
  static engine::GameObject* AddPickUp(const std::string& name, const engine::Vector3& position,
                                       bool falling = false);
  // What a killed thing drops: one of the list when it holds "Random", else all, spread over
  // `radius` when there are several.
  static void AddPickUps(const engine::Vector3& position, std::vector<std::string>& names, float radius = 1.0f);
  // Takes "Random" out of `names` and picks one of the rest; empty when none is left.
  static std::string GetRandomPickupFromList(std::vector<std::string>& names);
  static std::string GetRandomPickup();
  static void PickUpReward(engine::GameObject* anObject, const std::string& aKind, const PickUpData& aData);
  static void SetPickupsActive(bool state);
  static void Remove(engine::GameObject* aPickUp);
  static void Reset();
};

}  // namespace gorsan
