/*
 * Moves game progress and switches between typed static fields and the globals dictionary. Init
 * comes first, because it supplies the dictionary both copy methods work on. Game code then
 * changes the fields, and the dictionary sees those changes only when CopyFromGameDataToGlobals
 * runs. A new persistent field needs a line in both copy methods and in Reset.
 */
#include "game/data/GameData.h"
#include "game/data/GlobalsKeys.h"

#include "engine/core/Layers.h"
#include "game/data/Data.h"

namespace gorsan {

namespace {

bool B(std::string_view k) { return globals_keys::B(GameData::Globals, k); }
int I(std::string_view k) { return globals_keys::I(GameData::Globals, k); }
float F(std::string_view k) { return globals_keys::F(GameData::Globals, k); }
std::string S(std::string_view k) { return globals_keys::S(GameData::Globals, k); }
DicList& L(std::string_view k) { return globals_keys::L(GameData::Globals, k); }

}  // namespace

void GameData::Init() {
  // This shares the dictionary and does not duplicate it, so the later copy back is visible to
  // every holder of the same object.
  Globals = Data::Globals;
  using engine::Layers;
  defaultLayer = Layers::NameToLayer("Default");
  interfaceLayer = Layers::NameToLayer("Interface");
  skyboxLayer = Layers::NameToLayer("Skybox");
  playerLayer = Layers::NameToLayer("Player");
  destructiblesLayer = Layers::NameToLayer("Destructibles");
}

// Overwrites the fields with what the dictionary holds, so changes not yet copied back are lost.
void GameData::CopyFromGlobalsToGameData() {
  cash = I("Cash");
  invertMouse = B("InvertMouse");
  mouseSensitivity = F("MouseSensitivity");
  mission = I("Mission");
  missionProgress = S("MissionProgress");
  missionEnds = B("MissionEnds");
  unlockedMissions = I("UnlockedMissions");
  loopMissionsAt = I("LoopMissionsAt");
  skipMissionSelect = B("SkipMissionSelect");
  // Copying in runs twice at start-up (data, then the save): start from an empty list so
  // bought items are not doubled, nor the saved list grown with every launch.
  boughtShopItems.clear();
  // An element that is not a STRING raises from s(). The fields above then already have their new
  // values, while those below keep the old ones.
  for (const DicEntry& e :
       L("BoughtShopItems"))
    boughtShopItems.push_back(e.s());
  godMode = B("GodMode");
  cheatText = S("CheatText");
  highscore = I("Highscore");
  buildAI = B("BuildAI");
  AIController = B("AIController");
  createDestructibles = B("CreateDestructibles");
  createVehicles = B("CreateVehicles");
  skipGetReady = B("SkipGetReady");
}

void GameData::CopyFromGameDataToGlobals() {
  auto& g = *Globals;
  globals_keys::Key(Globals, "Cash");
  // The setters store a value but leave the entry's type alone, and operator[] never inserts. Each
  // key must therefore already exist with the right type: an absent one raises here, and a wrongly
  // typed one would raise at the next typed read.
  g["Cash"].i(cash);
  g["InvertMouse"].b(invertMouse);
  g["MouseSensitivity"].f(mouseSensitivity);
  g["Mission"].i(mission);
  g["MissionProgress"].s(missionProgress);
  g["MissionEnds"].b(missionEnds);
  g["UnlockedMissions"].i(unlockedMissions);
  g["LoopMissionsAt"].i(loopMissionsAt);
  g["SkipMissionSelect"].b(skipMissionSelect);
  // The reference reaches the shared list itself, so it is emptied and refilled in place and other
  // holders see the new items. Without the clear, each copy back would append all the items again.
  DicList& items = g["BoughtShopItems"].l();
  items.clear();
  for (const auto& name : boughtShopItems) items.emplace_back(name);
  g["GodMode"].b(godMode);
  g["CheatText"].s(cheatText);
  g["Highscore"].i(highscore);
  g["BuildAI"].b(buildAI);
  g["AIController"].b(AIController);
  g["CreateDestructibles"].b(createDestructibles);
  g["CreateVehicles"].b(createVehicles);
  g["SkipGetReady"].b(skipGetReady);
}

// Puts every field back to its initial value in the class. Dropping the pointers leaves the
// dictionaries alive for anyone else who holds them.
void GameData::Reset() {
  Globals.reset();
  medalProgression.reset();
  cash = 0;
  currentObjectUnderMouse.reset();
  defaultLayer = interfaceLayer = skyboxLayer = playerLayer = destructiblesLayer = 0;
  testWebGL = false;
  buildAI = AIActive = createDestructibles = createVehicles = true;
  soundDebug = skipGetReady = false;
  AIController = true;
  invertMouse = false;
  mouseSensitivity = 1.0f;
  disableInput = false;
  mission = 1;
  missionProgress.clear();
  missionEnds = true;
  unlockedMissions = loopMissionsAt = 1;
  skipMissionSelect = skipMenuPanelSequence = skipToEndGame = false;
  boughtShopItems.clear();
  highscore = 0;
  godMode = false;
  cheatText.clear();
  mobile = false;
}

}  // namespace gorsan
