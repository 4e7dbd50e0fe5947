#pragma once
// The rocket launcher lying about (a crate's) while the mission counts aircraft and he has no
// rockets: fetched before the fight, where a pistol against gunships loses the long exchange.
#include "game/startup/autoplay/AutoplayTactic.h"

namespace gorsan {

class Gorsan;

class LauncherTactic : public AutoplayTactic {
 public:
  // How far he walks for it.
  static constexpr float Reach = 150.0f;
  // Taken off its distance: it goes before a target this much nearer.
  static constexpr float Bonus = 100.0f;

  static bool HasRockets(const Gorsan& aHero);

  AutoplayTarget Choose(AutoplayBot& bot) override;
  bool StillThere(engine::GameObject& aTarget) const override;
  void Fight(AutoplayBot& bot, engine::GameObject& aTarget) override;
  std::string Label(engine::GameObject& aTarget) const override;
};

}  // namespace gorsan
