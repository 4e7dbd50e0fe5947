#include "game/startup/autoplay/AutoplayMenus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputModule.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "game/interface/ClosingPanels.h"
#include "game/interface/InterfaceScript.h"
#include "game/interface/MenuPanel.h"
#include "game/interface/MissionSelectPanel.h"
#include "game/interface/ShopPanel.h"
#include "game/missions/ShopItemManager.h"

namespace gorsan {

using namespace engine;

namespace {

// What helps the bot fight, best first: ammunition and grenades that never run out keep it
// shooting, drinks on the map heal. No weapon that replaces the pistol in hand from the start
// (the Magnum, the rifle, the shotgun): with each of them the bot lost missions in a whole game
// that it wins with the pistol (11, 14, 16, 21). Not the rocket launcher, which blows it up at
// close range; not invulnerability, which would hide what it cannot win.
constexpr const char* kWantedItems[] = {"ShopItem2", "ShopItem3", "ShopItem11"};

bool Visible(const InterfaceScript::Panel& panel) { return panel && panel->activeInHierarchy(); }

bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

std::string AutoplayMenus::WantedShopItem() {
  for (const char* item : kWantedItems)
    if (!ShopItemManager::IsBought(item) && ShopItemManager::CanAfford(item)) return item;
  return {};
}

void AutoplayMenus::Start() {
  input_ = World::Current() ? World::Current()->FindModule<InputModule>() : nullptr;
  wait_ = ClickEvery;
  seenState_ = MissionManager::missionState;
}

void AutoplayMenus::NoticeMissionEnd() {
  const MissionState now = MissionManager::missionState;
  if (now == seenState_) return;
  seenState_ = now;
  const int mission = MissionManager::missionData.mission;
  if (now == MissionState::Completed) {
    run.lostInARow = 0;
    run.nextMission = mission + 1;
    // Out through the title, as after a game given up on.
    if (mission == run.lastMission) {
      GameOver("");
      run.leaving = true;
    }
  }
  if (now != MissionState::Failed && now != MissionState::Aborted) return;
  if (++run.lostInARow < TriesPerMission) return;
  GameOver("mission " + std::to_string(mission) + " lost " + std::to_string(run.lostInARow) + " times");
  run.leaving = true;
}

void AutoplayMenus::GameOver(const std::string& aGaveUpOn) {
  if (!aGaveUpOn.empty()) {
    Debug::Log("[Autoplay] Giving up: " + aGaveUpOn);
    run.gaveUpOn += (run.gaveUpOn.empty() ? "" : "; ") + aGaveUpOn;
  }
  ++run.gamesDone;
  Debug::Log("[Autoplay] Game " + std::to_string(run.gamesDone) + " of " + std::to_string(run.games) + " over");
  run.finished = run.gamesDone >= run.games;
  run.nextMission = 1;
  run.lostInARow = 0;
}

void AutoplayMenus::Update() {
  NoticeMissionEnd();
  wait_ -= Time::unscaledDeltaTime;
  if (wait_ > 0.0f) return;
  wait_ = Act() ? ClickEvery : 0.1f;
}

bool AutoplayMenus::Click(const std::string& aName) {
  World* w = World::Current();
  GameObject* button = w ? w->Find(aName) : nullptr;
  if (!button || !button->activeInHierarchy() || !input_) return false;
  Debug::Log("[Autoplay] Click " + aName);
  InputEvent e;
  e.type = InputEvent::Type::Click;
  e.name = aName;
  input_->Queue(e);
  return true;
}

bool AutoplayMenus::Key(KeyCode aKey, bool aDown) {
  if (!input_) return false;
  InputEvent e;
  e.type = aDown ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
  e.key = aKey;
  input_->Queue(e);
  return true;
}

bool AutoplayMenus::Act() {
  InterfaceScript* ui = Scripts::interfaceScript.get();
  if (!ui) return false;
  // A stuck mission is left from the pause menu; any other pause (a lost focus) is resumed.
  const bool stuck = MissionManager::missionState == MissionState::InProgress &&
                     MissionManager::missionData.time > MissionTimeLimit;
  if (pauseHeld_) {
    pauseHeld_ = false;
    return Key(KeyCode::P, false);
  }
  if (Visible(ui->confirmationPanel)) return Click(stuck ? "ConfirmationYesButton" : "ConfirmationNoButton");
  if (Visible(ui->pausePanel)) return Click(stuck ? "PauseQuitButton" : "PauseResumeButton");
  if (stuck && Visible(ui->gamePanel)) {
    Debug::Log("[Autoplay] Mission " + std::to_string(MissionManager::missionData.mission) + " takes too long: leaving it");
    pauseHeld_ = true;
    return Key(KeyCode::P, true);
  }

  if (Visible(ui->endGamePanel)) {
    if (run.nextMission != 1) GameOver("");
    return Click("EndGameBackButton");
  }
  if (Visible(ui->resultsPanel)) {
    auto* results = ui->resultsPanel->GetComponent<ResultsPanel>();
    if (!results || !results->sequenceDone()) return false;
    if (Shown(results->endGameButton)) return Click("EndGameButton");
    if (run.leaving) return Click("QuitButton");
    // Through the title when the cash buys something useful: the shop is there.
    if (!WantedShopItem().empty()) {
      shopVisited_ = false;
      return Click("QuitButton");
    }
    return Click("ContinueButton");
  }
  if (Visible(ui->gameOverPanel)) return Click(run.leaving ? "QuitButton" : "RetryButton");
  if (Visible(ui->shopPanel)) {
    auto* shop = ui->shopPanel->GetComponent<ShopPanel>();
    const std::string item = WantedShopItem();
    if (!shop || item.empty()) {
      shopVisited_ = true;
      return Click("ShopBackButton");
    }
    if (shop->informationShopItem != item) return Click(item);
    return Click("BuyButton");
  }
  if (Visible(ui->missionSelectPanel)) {
    auto* select = ui->missionSelectPanel->GetComponent<MissionSelectPanel>();
    if (!select || select->building()) return false;
    if (run.finished) return Click("MissionSelectBackButton");
    const int page = (run.nextMission - 1) / MissionSelectPanel::kMissionsPerPage + 1;
    if (select->currentPage < page) return Click("NextPageButton");
    if (select->currentPage > page) return Click("PreviousPageButton");
    return Click(std::to_string(run.nextMission));
  }
  if (Visible(ui->menuPanel)) {
    auto* menu = ui->menuPanel->GetComponent<MenuPanel>();
    if (menu && menu->sequenceRunning()) return Click("MenuSkipButton");
    run.leaving = false;
    if (run.finished) return Click("QuitApplicationButton");
    if (!shopVisited_ && !WantedShopItem().empty()) return Click("ShopButton");
    return Click("PlayButton");
  }
  return false;
}

}  // namespace gorsan
