#include "game/startup/StartUpCode.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ads/AdvertisingSample.h"
#include "game/interface/SettingsPanel.h"
#include "game/missions/MissionManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/startup/GameDataStart.h"
#include "game/startup/LevelScript.h"
#include "game/data/Scripts.h"
#include "game/data/UserData.h"

namespace gorsan {

using engine::Application;
using engine::Debug;

void StartUpCode::Awake() {
  Debug::Log("[StartUpCode] Awake() called.");
  if (pRanOnce) {
    // Finished before it starts: the destroy waits for the end of the frame, and until then
    // none of this object's hooks may touch the first run's data or services.
    pFinished = true;
    set_enabled(false);
    gameObject()->world()->Destroy(gameObject());
    return;
  }
  pRanOnce = true;
  gameObject()->dontDestroyOnLoad = true;
  std::vector<Data::NamedText> shared;
  for (const auto& [name, text] : sharedTexts) shared.push_back({name, text});
  Data::Initialize({globalsName, globalsText}, shared);
  if (Application::isEditor) Application::runInBackground = true;
  Application::targetFrameRate = Data::targetFrameRate;
}

void StartUpCode::Update() {
  if (pFinished) return;
  if (!pInitialized && Application::CanStreamedLevelBeLoaded(0) &&
      Application::CanStreamedLevelBeLoaded(1) && Application::CanStreamedLevelBeLoaded(2)) {
    Initialize();
    pInitialized = true;
  }
}

void StartUpCode::Initialize() {
  Debug::Log("[StartUpCode] Initialize() called.");
  if (pInitialized || pFinished) return;
  if (Data::loadUserData) {
    UserData::Load();
    MissionManager::LoadMissionProgress(GameData::missionProgress);
    // Sound and quality choices from the preferences win over the copies kept with the progress.
    SettingsPanel::LoadPreferences();
  }
  Scripts::Initialize();
  StartGameData();
  gameObject()->world()->LoadScene("Loading");
}

void StartUpCode::OnApplicationFocus(bool) {
  if (pFinished || Application::isEditor) return;
  if (!Data::pause && Data::scene == "Level" && MissionManager::missionInProgress)
    if (LevelScript* level = Scripts::levelScript.get()) level->PauseGame();
}

void StartUpCode::OnApplicationPause(bool paused) {
  if (pFinished) return;
  if (avoidStartUpPause) {
    avoidStartUpPause = false;
    return;
  }
  if (paused) return;
  // A resume during "StartUp" or "Loading" comes before any advertising exists.
  if (AdvertisingSample* ads = Scripts::advertising.get()) ads->ShowInterstitial();
}

}  // namespace gorsan
