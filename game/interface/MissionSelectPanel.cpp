/*
 * Fills the mission list one page at a time and starts the mission whose button is clicked.
 * Opening the panel or turning a page restarts a single build sequence, which clears the list,
 * adds a button per slot and only then brings back the paging and back buttons. Each button's
 * object name is its mission number; OnButton reads the number back from that name and checks it
 * against GameData::unlockedMissions. The missionData member is scratch space, refilled for every
 * button.
 */
#include "game/interface/MissionSelectPanel.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/Scripts.h"
#include "game/interface/InterfaceScript.h"
#include "game/interface/PanelParts.h"
#include "game/missions/MissionManager.h"
#include "game/services/QLocalization.h"

namespace gorsan {

using engine::Debug;
using engine::GameObject;
using panel::Show;

namespace {

// A mission number as a button names it: decimal digits only.
bool ParseMissionNumber(const std::string& name, int& number) {
  // Four characters at most keep the value below 10000, so it cannot overflow. The parse must use
  // up the whole name: "12" gives 12, while "12a" fails at the letter and "-5" fails the lower
  // bound.
  if (name.empty() || name.size() > 4) return false;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
  return ec == std::errc() && end == name.data() + name.size() && number >= 1;
}

}  // namespace

engine::Vector3 MissionSelectPanel::SlotPosition(int i) {
  // Slots 0 to 4 fill the left column from the top and 5 to 9 the right one. Slot 7, for example,
  // lands at x 190 and y 150 - 83 * 2 = -16.
  return {i < 5 ? -190.0f : 190.0f, 150.0f - 83.0f * float(i % 5), 0.0f};
}

void MissionSelectPanel::Awake() {
  missionData = MissionData();
  currentPage = 1;
  totalPages = 3;
}

void MissionSelectPanel::OnEnable() {
  // Opens on the page of the current mission: 10 is still on page 1, 11 opens page 2 and 21 opens
  // page 3.
  currentPage = GameData::mission > 20 ? 3 : GameData::mission > 10 ? 2 : 1;
  ReBuildMissions();
}

void MissionSelectPanel::ReBuildMissions() {
  // A build still adding buttons is stopped first, so quick page turns cannot leave two sequences
  // filling the same list.
  if (build_) StopCoroutine(build_);
  build_ = StartCoroutine(MissionSelectPanelSequence());
}

engine::Sequence MissionSelectPanel::MissionSelectPanelSequence() {
  Debug::Log("MissionSelectPanelSequence started on page: " + std::to_string(currentPage));
  // Paging and back stay hidden until the list is complete; the buttons appear 0.1 seconds apart.
  Show(nextPageButton, false);
  Show(previousPageButton, false);
  Show(missionSelectBackButton, false);
  panel::DestroyChildren(missionList.get());
  for (int i = 0; i < kMissionsPerPage; ++i) {
    BuildButton(i);
    panel::Sfx("Interface/Toggle");
    co_await engine::Wait(0.1f);
  }
  Show(nextPageButton, currentPage < totalPages);
  Show(previousPageButton, currentPage != 1);
  Show(missionSelectBackButton);
  // The current mission has no button when another page is shown; the selection then goes to the
  // back button, which is why that one is made visible first.
  GameObject* chosen = panel::Child(missionList.get(), std::to_string(GameData::mission));
  panel::Select(chosen ? chosen : missionSelectBackButton.get());
  build_ = {};
  Debug::Log("MissionSelectPanelSequence done!");
}

void MissionSelectPanel::BuildButton(int i) {
  const int n = MissionOfSlot(currentPage, i);
  // The highest unlocked mission is itself open: with 12 unlocked, 12 can be played and 13 is
  // locked.
  const bool locked = GameData::unlockedMissions < n;
  GameObject* original = (locked ? missionLockedButtonTemplate : missionButtonTemplate).get();
  if (!original || !missionList) return;
  GameObject* button = gameObject()->world()->Instantiate(original, missionList.get());
  button->transform()->set_localScale(engine::Vector3(0.8f));
  panel::Place(button, SlotPosition(i));
  // OnButton parses this name to learn which mission to start, so it has to stay the bare number.
  button->name = std::to_string(n);
  button->SetActive(true);

  const std::string mission = "Mission" + std::to_string(n);
  panel::SetText(button, "Number", std::to_string(n));
  panel::SetText(button, "Header", QLocalization::Get(mission + "HeaderText"));
  panel::SetText(button, "Description",
                 QLocalization::Get(locked ? std::string("MissionLockedDescriptionText") : mission + "DescriptionText"));
  // Reset for each button, so a mission without an entry does not inherit the targets of the slot
  // before it.
  missionData = MissionData();
  if (GenericFunctionsScript::ParseEntryToClass(Data::SharedDict("Missions"), mission, missionData))
    panel::SetSprite(button, "Target", gorsan2TargetsAtlas, missionData.target);
  panel::ShowChild(button, "New", n == GameData::unlockedMissions);
  for (const char* badge : {"Check", "Trophy", "Timer", "HiddenPackage"}) panel::ShowChild(button, badge, false);
  if (const MissionData* saved = MissionManager::GetMissionByID(n)) {
    const bool won = saved->completed;
    // Check and Trophy exclude each other. With a target score of 500, a won mission with 499
    // shows Check and one with 500 shows Trophy. Meeting the target time exactly earns Timer, and
    // HiddenPackage does not depend on winning.
    const std::pair<const char*, bool> badges[] = {
        {"Check", won && saved->totalScore < missionData.targetScore},
        {"Trophy", won && missionData.targetScore <= saved->totalScore},
        {"Timer", won && saved->totalTime <= missionData.targetTime},
        {"HiddenPackage", saved->hiddenPackage}};
    // The shown badges are logged too, so a scripted run can tell what the player sees.
    std::string shown;
    for (const auto& [badge, on] : badges) {
      panel::ShowChild(button, badge, on);
      if (on) shown += std::string(shown.empty() ? "" : " ") + badge;
    }
    // A saved record means the mission is no longer new, even if it is the highest one unlocked
    // and was not completed.
    panel::ShowChild(button, "New", false);
    Debug::Log("[MissionSelectPanel] " + mission + " completed: " + (won ? "true" : "false") +
               " totalScore: " + std::to_string(saved->totalScore) + " totalTime: " + std::to_string(saved->totalTime) +
               " hiddenPackage: " + (saved->hiddenPackage ? "true" : "false") +
               " badges: " + (shown.empty() ? "none" : shown));
  }
}

// A null button becomes an empty name, which the number parse turns down.
void MissionSelectPanel::OnClick(GameObject* aButton) { OnButton(aButton ? aButton->name : std::string()); }

void MissionSelectPanel::OnButton(const std::string& aButtonName) {
  if (aButtonName == "NextPageButton") {
    // The page is clamped at both ends, so a press too many rebuilds the same page.
    currentPage = std::min(currentPage + 1, totalPages);
    ReBuildMissions();
    panel::Sfx("Interface/Select");
    return;
  }
  if (aButtonName == "PreviousPageButton") {
    currentPage = std::max(currentPage - 1, 1);
    ReBuildMissions();
    panel::Sfx("Interface/Select");
    return;
  }
  Debug::Log("MissionSelectPanel OnButton cannot find button name!");
  // Other interface buttons, such as the back button, carry "Button" in their names and are
  // ignored here without a warning.
  if (aButtonName.find("Button") != std::string::npos) return;
  // Only a mission the player has unlocked starts, and only by its number.
  int n = 0;
  if (!ParseMissionNumber(aButtonName, n) || n > totalPages * kMissionsPerPage) {
    Debug::LogWarning("[MissionSelectPanel] \"" + aButtonName + "\" is not a mission number; nothing starts");
    return;
  }
  if (n > GameData::unlockedMissions) {
    Debug::LogWarning("[MissionSelectPanel] Mission " + std::to_string(n) + " is locked (unlocked: " +
                      std::to_string(GameData::unlockedMissions) + "); nothing starts");
    return;
  }
  // The number is set before EndMenu is called, so whatever that starts already sees the chosen
  // mission.
  GameData::mission = n;
  if (InterfaceScript* ui = Scripts::interfaceScript.get()) ui->EndMenu();
  panel::Sfx("Interface/Select");
  panel::Sfx("Interface/StartGame");
}

}  // namespace gorsan
