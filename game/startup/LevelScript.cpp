/*
 * Runs the game scene: it steps the sound, input and cheat services each frame and moves play
 * between running, paused and leaving for another scene. Awake registers the object in Scripts,
 * where other code finds it. StartLevel sets the mission up and opens user input, and has to come
 * before StartMission. Pausing and resuming share pTimeScale, the speed to return to. Next, retry
 * and quit resume first, so the following scene does not begin with time stopped.
 */
#include "game/startup/LevelScript.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "game/camera/CameraManager.h"
#include "game/interface/InterfaceLinks.h"
#include "game/interface/InterfaceScript.h"
#include "game/missions/MissionManager.h"
#include "game/services/AudioManager.h"
#include "game/startup/autoplay/AutoplayBot.h"
#include "game/startup/autoplay/AutoplayMenus.h"
#include "game/startup/CheatManager.h"
#include "game/services/CursorManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/startup/InputManager.h"
#include "game/data/Scripts.h"

namespace gorsan {

using engine::Debug;
using engine::Time;

namespace {
// Throws DataTextError when the dictionary or the key is missing, so a gap in the data is reported
// by name instead of passing as a default value.
float MiscFloat(const char* key) {
  DicDictionary* misc = Data::SharedDict("Misc");
  if (!misc) throw DataTextError("Shared: missing entry \"Misc\"");
  const DicEntry* e = misc->Get(key);
  if (!e) throw DataTextError(std::string("Shared: \"Misc\" has no key \"") + key + "\"");
  return e->f();
}
}  // namespace

void LevelScript::Awake() {
  Scripts::levelScript = engine::Ref<LevelScript>(this);
  Debug::Log("[LevelScript] Awake()");
  CameraManager::Initialize();
  CameraManager::AddCamera();
  // A mission named on the command line skips the menu and the get-ready.
  if (directMission > 0) {
    Data::scene = "Level";
    GameData::mission = directMission;
    GameData::skipGetReady = true;
  }
  // The whole game from launch: the bot finds its own way through the menus.
  if (AutoplayMenus::run.enabled && !gameObject()->GetComponent<AutoplayMenus>()) gameObject()->AddComponent<AutoplayMenus>();
}

void LevelScript::Start() {
  // With an interface the mission starts through the HUD, as from the menu.
  if (directMission <= 0 || Scripts::interfaceScript) return;
  StartLevel();
  MissionManager::StartMission();
}

void LevelScript::Update() {
  if (Scripts::audioManager) Scripts::audioManager->Update();
  // Pause and map keys wait for StartLevel to set acceptUserInput; the cheats below do not, as
  // they also work in the menus.
  if (acceptUserInput && Scripts::inputManager) Scripts::inputManager->Update();
  if (Scripts::cheatManager) Scripts::cheatManager->Update();
}

void LevelScript::OnDestroy() {
  // The time scale is global: a scene destroyed while paused would leave the next one at 0.
  Time::timeScale = 1.0f;
  if (Data::music) engine::AudioListener::volume = 1.0f;
  // Only the registered instance clears the reference. If a newer level script has already put
  // itself there in Awake, it must stay.
  if (Scripts::levelScript.get() != this) return;
  Scripts::levelScript.reset();
}

void LevelScript::StartLevel() {
  Debug::Log("[LevelScript] StartLevel()");
  MissionManager::SetupMission(GameData::mission);
  acceptUserInput = true;
  // The component check keeps a repeated StartLevel from adding a second bot.
  if (autoplay && !gameObject()->GetComponent<gorsan::AutoplayBot>()) gameObject()->AddComponent<gorsan::AutoplayBot>();
}

void LevelScript::PauseGame() {
  Debug::Log("[LevelScript] Game paused");
  CursorManager::SetCursor(true);
  // Saved before the scale is zeroed, so slow motion survives a pause: 0.5 is stored, and
  // UnPauseGame puts 0.5 back. Callers must check Data::pause first, because a second call while
  // paused would store 0.
  pTimeScale = Time::timeScale;
  Time::timeScale = 0.0f;
  if (Data::sfx && !Data::muteAllSound && Scripts::audioManager) Scripts::audioManager->MuteSFX(true);
  if (Scripts::audioManager) Scripts::audioManager->SetAllMusicVolume(MiscFloat("MusicPauseVolume"));
  if (InterfaceScript* ui = Scripts::interfaceScript.get()) ui->PauseGame();
  Data::pause = true;
}

void LevelScript::UnPauseGame() {
  Debug::Log("[LevelScript] Game unpaused");
  CursorManager::SetCursor(false);
  Time::timeScale = pTimeScale;
  // The same test as in PauseGame, so resuming does not unmute effects the player has turned off.
  if (Data::sfx && !Data::muteAllSound && Scripts::audioManager) Scripts::audioManager->MuteSFX(false);
  if (Scripts::audioManager) Scripts::audioManager->SetAllMusicVolume(MiscFloat("MusicVolume"));
  if (InterfaceScript* ui = Scripts::interfaceScript.get()) ui->UnPauseGame();
  Data::pause = false;
}

// Does nothing during play, where UnPauseGame would overwrite the current time scale with an old
// stored one.
void LevelScript::ResumeIfPaused() {
  if (Data::pause) UnPauseGame();
}

void LevelScript::NextLevel() {
  ResumeIfPaused();
  Debug::Log("Attempt to go to next Level");
  LoadApplicationLevel("Loading");
}

void LevelScript::RetryGame() {
  ResumeIfPaused();
  Debug::Log("Attempt to retry Level");
  // Retry and quit load the same scene; this flag tells them apart.
  Data::retried = true;
  LoadApplicationLevel("Game");
}

void LevelScript::QuitGame() {
  ResumeIfPaused();
  Debug::Log("Attempt to quit Level");
  Data::retried = false;
  LoadApplicationLevel("Game");
}

void LevelScript::LevelComplete() { Data::pausingAllowed = false; }

void LevelScript::LoadApplicationLevel(const std::string& scene) {
  if (Scripts::audioManager) Scripts::audioManager->StopAllAudio();
  gameObject()->world()->LoadScene(scene);
}

}  // namespace gorsan
