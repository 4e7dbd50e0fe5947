#pragma once
// Enemies on foot: the nearest one the mission counts (or any that comes close enough to hurt),
// shot at the chest from a fighting distance, with a grenade for the tough ones.
#include "game/startup/autoplay/AutoplayTactic.h"

namespace gorsan {

class EnemyOnFootTactic : public AutoplayTactic {
 public:
  // Keeps its distance between these (metres), closing in or backing off.
  static constexpr float FarEnough = 26.0f;
  static constexpr float TooClose = 9.0f;
  // Anything nearer than this is fought, whether the mission counts it or not.
  static constexpr float Threat = 15.0f;
  // The one he fights stays a threat this much further out.
  static constexpr float ThreatLeft = 10.0f;

  AutoplayTarget Choose(AutoplayBot& bot) override;
  bool StillThere(engine::GameObject& aTarget) const override;
  void Fight(AutoplayBot& bot, engine::GameObject& aTarget) override;
  std::string Label(engine::GameObject& aTarget) const override;
};

}  // namespace gorsan
