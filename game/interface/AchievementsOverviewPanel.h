#pragma once
// The medals overview: ten rows in two columns with each medal's name, what earns it and how far
// the player is; the icons of the earned ones light up one by one.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/math/Math.h"

namespace gorsan {

class AchievementsOverviewPanel : public engine::Behaviour {
  GORSAN_CLONEABLE(AchievementsOverviewPanel)
 public:
  using Object = engine::Ref<engine::GameObject>;
  Object achievementTemplate, achievementsOverview, achievementsBackButton;
  std::string gorsan2AchievementsAtlas = "Icons";

  void OnEnable() override;
  void ReBuildAchievements();
  bool building() const { return bool(build_); }

  // Row i (0..9): two columns of five.
  static engine::Vector3 RowPosition(int i);

 private:
  engine::Sequence AchievementsOverviewPanelSequence();
  engine::SequenceHandle build_;
};

}  // namespace gorsan
