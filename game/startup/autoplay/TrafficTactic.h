#pragma once
// Traffic cars a mission counts: the nearest one, shot from the pavement at its body with the
// aim led by its speed, from beyond the blast of its wreck. Other tactics' cars are left alone.
#include <cstddef>

#include "game/startup/autoplay/AutoplayTactic.h"

namespace gorsan {

class TrafficTactic final : public AutoplayTactic {
 public:
  // A wreck bursts: never nearer than this; closes in beyond Far.
  static constexpr float Near = 12.0f;
  static constexpr float Far = 30.0f;
  // Beyond this a pistol shot at a moving car is wasted.
  static constexpr float Reach = 55.0f;
  // A car further off outruns him: he waits where the traffic comes from instead.
  static constexpr float Chase = 70.0f;
  // Added to a far car's distance: anything nearer comes first.
  static constexpr float FarPenalty = 200.0f;
  // Taken off a car's distance, so the same car offered by the armour tactic comes here.
  static constexpr float Preferred = 20.0f;
  // How far ahead of a moving car he aims (seconds of its travel): his turn lands late.
  static constexpr float Lead = 0.12f;
  // How far ahead of a moving car he looks for where its wreck bursts (seconds of its travel).
  static constexpr float Burning = 0.6f;
  // A burst sets off what stands this near it (metres), and hurts him this near; the chain is
  // followed this many links.
  static constexpr float ChainStep = 6.0f;
  static constexpr float ChainHurts = 6.5f;
  static constexpr size_t ChainLinks = 40;

  AutoplayTarget Choose(AutoplayBot& bot) override;
  bool StillThere(engine::GameObject& aTarget) const override;
  void Fight(AutoplayBot& bot, engine::GameObject& aTarget) override;
  std::string Label(engine::GameObject& aTarget) const override;
};

}  // namespace gorsan
