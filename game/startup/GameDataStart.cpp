/*
 * Fills in the values that depend on the platform and the loaded globals, then sets up the medal
 * manager, visuals and language.
 */
#include "game/startup/GameDataStart.h"

#include "engine/core/Application.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "game/missions/MedalsManager.h"
#include "game/services/Languages.h"
#include "game/services/Options.h"
#include "game/services/PlayerSettings.h"

namespace gorsan {

void StartGameData() {
  GameData::mobile =
      engine::Application::isMobilePlatform || Data::platform == "iOS" || Data::platform == "Android";
  const DicEntry* mp = GameData::Globals ? GameData::Globals->Get("MedalProgression") : nullptr;
  // Stays null unless the globals hold this key as a dictionary; a missing entry is accepted.
  GameData::medalProgression = mp && mp->Is(DicEntry::EntryType::DICT) ? mp->dPtr() : nullptr;
  Scripts::SetMedalsManager(std::make_unique<MedalsManager>());
  Options::SetVisuals();
  Languages::Init();
  PlayerSettings::ApplyLanguage();
}

}  // namespace gorsan
