#pragma once
// A boss: walked up to while he sleeps, so the hero enters his arena and wakes him; then fought
// from a distance that suits his weapon, with grenades, whichever stage he is in.
#include "game/startup/autoplay/AutoplayTactic.h"

namespace gorsan {

class Boss;

class BossTactic : public AutoplayTactic {
 public:
  // Fought before the ordinary pick of the same body, but not before a gunman close by.
  static constexpr float Preference = 10.0f;
  // A sleeping boss comes after every enemy in sight, even those the mission does not count.
  static constexpr float Asleep = 250.0f;
  // How near he walks to a sleeping boss: well inside any arena's trigger.
  static constexpr float WakeDistance = 8.0f;
  // Below this share of his health he fetches a health kit within reach first.
  static constexpr float HurtBelow = 0.45f;
  static constexpr float HealthReach = 35.0f;
  // Further than his band by this much, he walks back to the boss before he shoots again.
  static constexpr float CatchUp = 12.0f;

  AutoplayTarget Choose(AutoplayBot& bot) override;
  bool StillThere(engine::GameObject& aTarget) const override;
  void Fight(AutoplayBot& bot, engine::GameObject& aTarget) override;
  std::string Label(engine::GameObject& aTarget) const override;

 private:
  // The band he keeps to: outside a rocket's blast from the Juggernaut, closer to the others.
  static void Band(const Boss& aBoss, float& aNear, float& aFar);
};

}  // namespace gorsan
