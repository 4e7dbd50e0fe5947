#pragma once
// Destructibles the mission counts (red barrels, buildings): the nearest one still standing,
// shot from beyond its blast (or grenaded from the safe throwing range) with a clear line.
#include "game/startup/autoplay/AutoplayTactic.h"

namespace gorsan {

class DestructibleTactic : public AutoplayTactic {
 public:
  // Beyond the burst of what breaks (the area damage's end radius and then some), metres.
  static constexpr float SafeDistance = 14.0f;
  // Close enough to hit it reliably.
  static constexpr float FarEnough = 30.0f;

  AutoplayTarget Choose(AutoplayBot& bot) override;
  bool StillThere(engine::GameObject& aTarget) const override;
  void Fight(AutoplayBot& bot, engine::GameObject& aTarget) override;
  std::string Label(engine::GameObject& aTarget) const override;
};

}  // namespace gorsan
