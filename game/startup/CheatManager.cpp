#include "game/startup/CheatManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/services/AudioManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"

namespace gorsan {

using engine::Input;

void CheatManager::Update() {
  if (Data::scene == "Menu" && Input::anyKey()) {
    const std::string& typed = Input::inputString();
    for (char c : typed) {
      if (c == '\n' || c == '\r') {
        if (!GameData::cheatText.empty() && pCheatText == GameData::cheatText) EnableCheats();
        pCheatText.clear();
      } else {
        pCheatText += c;
      }
    }
    if (typed.size() >= 15) pCheatText.clear();
  }
  if (!Data::cheats) return;
  // The cheat keys act on the interface, the missions and the hero; they arrive with them.
}

void CheatManager::EnableCheats() {
  Data::cheats = true;
  if (GameData::cheatText.find('m') != std::string::npos) {
    Data::muteAllSound = false;
    Data::sfx = true;
    if (Scripts::audioManager) Scripts::audioManager->MuteSFX(false);
    Data::music = true;
    if (Scripts::audioManager) Scripts::audioManager->MuteMusic(false);
  }
  if (Scripts::audioManager) Scripts::audioManager->PlaySFX("Interface/StopGorsanTime");
  engine::Debug::Log("[CheatManager] Cheats ENABLED!");
}

}  // namespace gorsan
