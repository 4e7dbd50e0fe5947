#pragma once
// The mission grid: ten missions a page in two columns, each button showing its lock, the
// mission's target icon and the medals its saved record earned; a click starts that mission.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/math/Math.h"
#include "game/interface/PanelButtonReceiver.h"
#include "game/missions/MissionData.h"

namespace gorsan {

class MissionSelectPanel : public PanelButtonReceiver {
  GORSAN_CLONEABLE(MissionSelectPanel)
 public:
  using Object = engine::Ref<engine::GameObject>;
  static constexpr int kMissionsPerPage = 10;

  Object missionButtonTemplate, missionLockedButtonTemplate, missionList;
  Object missionSelectBackButton, previousPageButton, nextPageButton;
  MissionData missionData;
  std::string gorsan2TargetsAtlas = "Targets";
  int currentPage = 1;
  int totalPages = 3;

  void Awake() override;
  void OnEnable() override;
  void OnButton(const std::string& aButtonName) override;
  void OnClick(engine::GameObject* aButton);
  void ReBuildMissions();
  bool building() const { return bool(build_); }

  // Slot i (0..9) of a page: two columns of five.
  static engine::Vector3 SlotPosition(int i);
  static int MissionOfSlot(int page, int i) { return i + kMissionsPerPage * page - 9; }

 private:
  engine::Sequence MissionSelectPanelSequence();
  void BuildButton(int i);
  engine::SequenceHandle build_;
};

}  // namespace gorsan
