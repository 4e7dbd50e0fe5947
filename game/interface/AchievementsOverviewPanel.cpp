/*
 * Fills the medals panel over time, starting again whenever the panel is enabled. One coroutine
 * first clears the old rows and adds new ones at short intervals, then makes a second pass that
 * lights the icons of obtained medals. The passes share only the row names, and build_ marks a run
 * in progress.
 */
#include "game/interface/AchievementsOverviewPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/data/Scripts.h"
#include "game/interface/PanelParts.h"
#include "game/missions/MedalsManager.h"
#include "game/services/QLocalization.h"

namespace gorsan {

using engine::Debug;
using engine::GameObject;

engine::Vector3 AchievementsOverviewPanel::RowPosition(int i) {
  // Rows 0 to 4 go down the left column from y = 150 to y = -170; row 5 starts the right column at
  // (190, 150).
  return {i < 5 ? -190.0f : 190.0f, 150.0f - 80.0f * float(i % 5), 0.0f};
}

void AchievementsOverviewPanel::OnEnable() { ReBuildAchievements(); }

void AchievementsOverviewPanel::ReBuildAchievements() {
  // Two runs at once would both add rows under the same parent, so an unfinished one is stopped
  // first.
  if (build_) StopCoroutine(build_);
  build_ = StartCoroutine(AchievementsOverviewPanelSequence());
}

engine::Sequence AchievementsOverviewPanel::AchievementsOverviewPanelSequence() {
  Debug::Log("AchievementsOverviewPanelSequence started!");
  panel::DestroyChildren(achievementsOverview.get());
  MedalsBaseManager* medals = Scripts::medalsManager.get();
  for (int i = 0; i < MedalsBaseManager::kMedalCount; ++i) {
    const std::string name = "Achievement" + std::to_string(i + 1);
    if (achievementTemplate && achievementsOverview) {
      GameObject* row = gameObject()->world()->Instantiate(achievementTemplate.get(), achievementsOverview.get());
      row->transform()->set_localScale(engine::Vector3(1.0f));
      panel::Place(row, RowPosition(i));
      row->name = name;
      row->SetActive(true);
      panel::SetText(row, "Header", QLocalization::Get(name + "HeaderText"));
      panel::SetText(row, "Description", QLocalization::Get(name + "DescriptionText"));
      // Medal numbers start at 1 while i starts at 0. Without a medals manager the row shows "0/0"
      // and its icon stays hidden.
      panel::SetText(row, "Progress", QLocalization::Get("AchievementProgressText") + ": " +
                                          (medals ? medals->GetMedalProgression(i + 1) : std::string("0/0")));
      panel::ShowChild(row, "Icon", false);
    }
    panel::Sfx("Interface/Toggle");
    co_await engine::Wait(0.1f);
  }
  co_await engine::Wait(0.1f);
  for (int j = 1; j <= MedalsBaseManager::kMedalCount; ++j) {
    // Found again by the name given in the first pass, so both must build it alike.
    GameObject* row = panel::Child(achievementsOverview.get(), "Achievement" + std::to_string(j));
    panel::SetSprite(row, "Icon", gorsan2AchievementsAtlas, "Achievement" + std::to_string(j));
    if (medals && medals->IsMedalObtained(j)) {
      Debug::Log("Achievement was obtained! Hurray! Number: " + std::to_string(j) +
                 " game object name: " + (row ? row->name : std::string()));
      panel::Sfx("Interface/Achievement");
      panel::ShowChild(row, "Icon", true);
    } else {
      panel::ShowChild(row, "Icon", false);
    }
    co_await engine::Wait(0.1f);
  }
  // Clearing the handle makes building() false and leaves the next rebuild nothing to stop.
  build_ = {};
  Debug::Log("AchievementsOverviewPanelSequence done!");
}

}  // namespace gorsan
