/*
 * Turns key releases into debugging actions, once per frame. Update first passes typed characters
 * to the text matcher while the menu scene is up, and goes no further until Data::cheats is set.
 * After that one of two key handlers runs: the menu one while the game panel is hidden or there is
 * no interface, the in-mission one while it is shown. Both change shared state in GameData or
 * reach services through Scripts, and a menu panel is rebuilt only if it is on screen.
 */
#include "game/startup/CheatManager.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/characters/Gorsan.h"
#include "game/combat/weapons/Weapon.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "game/data/UserData.h"
#include "game/interface/AchievementsOverviewPanel.h"
#include "game/interface/GamePanel.h"
#include "game/interface/InterfaceScript.h"
#include "game/interface/MissionSelectPanel.h"
#include "game/interface/ShopPanel.h"
#include "game/missions/MedalsManager.h"
#include "game/missions/MissionManager.h"
#include "game/missions/PickUpManager.h"
#include "game/services/AudioManager.h"

namespace gorsan {

using engine::Debug;
using engine::Input;
using engine::KeyCode;

namespace {

// Cheats act on the release, so holding a key down triggers its action once.
bool Released(KeyCode key) { return Input::GetKeyUp(key); }

// Tests the whole parent chain, so an active panel under a hidden parent counts as hidden.
bool Shown(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }

// Null when the panel is missing or hidden, so a caller can test the result and rebuild only what
// is on screen.
template <class PanelScript>
PanelScript* ShownPanel(const engine::Ref<engine::GameObject>& panel) {
  return Shown(panel) ? panel->GetComponent<PanelScript>() : nullptr;
}

// Falling pick-ups dropped in front of the hero by the keypad.
struct KeypadDrop {
  KeyCode key;
  // The name handed to PickUpManager::AddPickUp.
  const char* pickUp;
};
constexpr KeypadDrop kDrops[] = {
    {KeyCode::Keypad0, "HealthBig"},    {KeyCode::KeypadPeriod, "Explosive"}, {KeyCode::KeypadEnter, "Weapon"},
    {KeyCode::KeypadPlus, "Gadget"},    {KeyCode::KeypadMinus, "CashBriefcase"},
};
constexpr KeypadDrop kNumberDrops[] = {
    {KeyCode::Keypad1, "CashSmall"}, {KeyCode::Keypad2, "CashMedium"}, {KeyCode::Keypad3, "CashBig"},
    {KeyCode::Keypad4, "Silver"},    {KeyCode::Keypad5, "Gold"},       {KeyCode::Keypad6, "Ruby"},
    {KeyCode::Keypad7, "Diamond"},   {KeyCode::Keypad8, "ColdOne"},    {KeyCode::Keypad9, "HiddenPackage"},
};

// A point 5 units along the hero's facing: at (10, 0, 0) with forward (1, 0, 0) it gives (15, 0,
// 0). Without a living hero it is the world origin, and the drop keys still use that point.
engine::Vector3 DropPoint(Gorsan* hero) {
  if (!hero || hero->IsDead()) return engine::Vector3(0.0f);
  engine::Transform* t = hero->transform();
  return t->position() + t->forward() * 5.0f;
}

// The hero has no separate skin: his body is the meshes on his bones, so all of them go.
void ToggleHeroBody(Gorsan* hero) {
  std::vector<engine::MeshRenderer*> parts;
  hero->gameObject()->GetComponentsInChildren(parts, true);
  if (parts.empty()) return;
  // The first mesh decides for all of them, so parts in mixed states end up alike: if the first is
  // on and the second off, both go off.
  bool show = !parts.front()->enabled();
  for (engine::MeshRenderer* part : parts) part->set_enabled(show);
}

}  // namespace

void CheatManager::Update() {
  // Comes before the check of the flag, since this typing is what sets it. After a match the same
  // frame carries on into the key handling below.
  if (Data::scene == "Menu" && Input::anyKey()) TypeCheatText();
  if (!Data::cheats) return;

  InterfaceScript* ui = Scripts::interfaceScript.get();
  if (Released(KeyCode::I)) {
    Debug::Log("[CheatManager] I - Interface toggle");
    if (ui)
      if (auto* canvas = ui->gameObject()->GetComponent<engine::Canvas>()) canvas->set_enabled(!canvas->enabled());
  }
  if (!ui || !Shown(ui->gamePanel)) {
    MenuKeys();
    return;
  }
  GameKeys();
}

void CheatManager::TypeCheatText() {
  const std::string& typed = Input::inputString();
  for (char c : typed) {
    if (c == '\n' || c == '\r') {
      // The whole text since the last Enter must match, and Enter clears it either way. With "abc"
      // as the cheat text, "xabc" fails, and "abc" typed after it succeeds. An empty cheat text
      // matches nothing, so a bare Enter does not switch the cheats on.
      if (!GameData::cheatText.empty() && pCheatText == GameData::cheatText) EnableCheats();
      pCheatText.clear();
    } else {
      pCheatText += c;
    }
  }
  if (typed.size() >= 15) pCheatText.clear();
}

void CheatManager::EnableCheats() {
  Data::cheats = true;
  // A cheat text with an "m" in it also turns effects and music back on. The flags are set even
  // when there is no audio manager to tell.
  if (GameData::cheatText.find('m') != std::string::npos) {
    Data::muteAllSound = false;
    Data::sfx = true;
    if (Scripts::audioManager) Scripts::audioManager->MuteSFX(false);
    Data::music = true;
    if (Scripts::audioManager) Scripts::audioManager->MuteMusic(false);
  }
  // Played after the unmuting above, so that the confirmation can be heard.
  if (Scripts::audioManager) Scripts::audioManager->PlaySFX("Interface/StopGorsanTime");
  Debug::Log("[CheatManager] Cheats ENABLED!");
}

// Each key changes the data first and then rebuilds the panel that shows it, so the panel is built
// from the new values. Without an interface the data still changes.
void CheatManager::MenuKeys() {
  InterfaceScript* ui = Scripts::interfaceScript.get();
  if (Released(KeyCode::T)) {
    Debug::Log("[Cheats] T - Nearly get all medals");
    if (Scripts::medalsManager) Scripts::medalsManager->CheatNearlyGetAllMedals();
    if (ui)
      if (auto* panel = ShownPanel<AchievementsOverviewPanel>(ui->achievementsOverviewPanel)) panel->ReBuildAchievements();
  }
  if (Released(KeyCode::U)) {
    Debug::Log("[Cheats] U - Unlock 30 missions");
    GameData::unlockedMissions = 30;
    if (ui)
      if (auto* panel = ShownPanel<MissionSelectPanel>(ui->missionSelectPanel)) panel->ReBuildMissions();
  }
  if (Released(KeyCode::C)) {
    Debug::Log("[Cheats] C - Give 100000 cash");
    GameData::cash += 100000;
    if (ui)
      if (auto* panel = ShownPanel<ShopPanel>(ui->shopPanel)) panel->BuildShopItems();
  }
}

void CheatManager::GameKeys() {
  Gorsan* hero = Scripts::gorsan.get();
  if (Released(KeyCode::G)) {
    Debug::Log("[CheatManager] G - Godmode toggle");
    // The flag is flipped even without a hero. A hero who is present gets a copy of it rather than
    // a flip of his own, so the two cannot drift apart.
    GameData::godMode = !GameData::godMode;
    if (hero && hero->characterData) hero->characterData->godMode = GameData::godMode;
  }
  if (Released(KeyCode::K)) {
    Debug::Log("[CheatManager] K - Killed it! Victory!");
    MissionManager::CompleteMission();
  }
  if (Released(KeyCode::L)) {
    Debug::Log("[CheatManager] L - Lose mission");
    MissionManager::FailMission();
  }
  if (Released(KeyCode::R)) {
    Debug::Log("[CheatManager] R - Double rate of fire");
    // `rof` alone is the countdown to the next shot and is reset by the next shot; the delay
    // between shots is `sourceRof`, so that is what halves.
    if (hero && hero->weapon) {
      // The halving adds up with each release: a delay of 0.4 becomes 0.2, then 0.1. It touches
      // the weapon held now, and the running countdown is replaced by the new delay.
      hero->weapon->sourceRof *= 0.5f;
      hero->weapon->burstRof *= 0.5f;
      hero->weapon->rof = hero->weapon->sourceRof;
    }
  }
  if (Released(KeyCode::O)) {
    Debug::Log("[CheatManager] O - Oh my! Where is the Gorsan?");
    if (hero) ToggleHeroBody(hero);
  }
  // Worked out once, so pick-ups dropped in the same frame share one point.
  const engine::Vector3 point = DropPoint(hero);
  for (const KeypadDrop& d : kDrops)
    if (Released(d.key)) PickUpManager::AddPickUp(d.pickUp, point, true);
  if (Released(KeyCode::KeypadMultiply)) {
    InterfaceScript* ui = Scripts::interfaceScript.get();
    // Calls the HUD directly instead of PickUpManager, so it does nothing without an interface or
    // a HUD script.
    if (GamePanel* hud = ui ? ui->gamePanelScript.get() : nullptr) hud->PickUp("Score", 10000);
  }
  if (Released(KeyCode::KeypadDivide)) MissionManager::missionData.time -= 10000;
  for (const KeypadDrop& d : kNumberDrops)
    if (Released(d.key)) PickUpManager::AddPickUp(d.pickUp, point, true);
}

}  // namespace gorsan
