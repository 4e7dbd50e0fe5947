/*
 * Loads the globals and shared texts into two dictionaries and mirrors the globals in typed static
 * members. Initialize must come first, because both copy functions work on Data::Globals. Changes
 * made to the members reach the dictionary only through CopyFromDataToGlobals. Both copy
 * directions end by handing over to GameData, which moves its own part of the same dictionary.
 */
#include "game/data/Data.h"

#include <unistd.h>

#include "engine/core/Application.h"
#include "game/data/GameData.h"
#include "game/data/GlobalsKeys.h"

namespace gorsan {

namespace {

// Short readers over whatever Data::Globals holds at the moment of the call.
bool B(std::string_view k) { return globals_keys::B(Data::Globals, k); }
int I(std::string_view k) { return globals_keys::I(Data::Globals, k); }
float F(std::string_view k) { return globals_keys::F(Data::Globals, k); }
std::string S(std::string_view k) { return globals_keys::S(Data::Globals, k); }
DicList& L(std::string_view k) { return globals_keys::L(Data::Globals, k); }

// Uses Linux's /proc link to the running program. readlink adds no terminating zero, so the string
// is built from the returned length. "/opt/game/run" gives "/opt/game/" with the slash kept, and a
// failed read gives an empty string.
std::string RunningBuildFolder() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0) return "";
  std::string path(buf, size_t(n));
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(0, slash + 1);
}

}  // namespace

void Data::Initialize(const std::string& globalsText, const std::string& sharedText) {
  Initialize(NamedText{"Globals", globalsText}, {NamedText{"Shared", sharedText}});
}

void Data::Initialize(const NamedText& globals, const std::vector<NamedText>& sharedParts) {
  // Fresh dictionaries, so nothing from an earlier load lingers.
  Globals = DicDictionary::Make();
  Shared = DicDictionary::Make();
  TextLoader::LoadText(globals.text, Globals, globals.name);
  for (const NamedText& part : sharedParts) TextLoader::LoadText(part.text, Shared, part.name);
  // A "BasePath" that is not a string counts as absent and the program's folder is used.
  if (const DicEntry* bp = Globals->Get("BasePath"); bp && bp->Is(DicEntry::EntryType::STRING))
    basePath = bp->s();
  else
    basePath = RunningBuildFolder();
  // A browser starts at the level its cameras use there; a saved choice still wins.
  if (engine::Application::isWebPlatform && Globals->Get("Quality")) (*Globals)["Quality"].s("Fastest");
  GameData::Init();
  CopyFromGlobalsToData();
}

void Data::CopyFromGlobalsToData() {
  scene = S("Scene");
  versionNumber = S("VersionNumber");
  loadUserData = B("LoadUserData");
  // Cleared first so that a repeated copy does not append; elements that are not strings are
  // skipped.
  saveList.clear();
  for (const DicEntry& e : L("SaveList"))
    if (e.Is(DicEntry::EntryType::STRING)) saveList.push_back(e.s());
  sfx = B("SFX");
  music = B("Music");
  sfxVolume = F("SFXVolume");
  musicVolume = F("MusicVolume");
  // Derived from the two switches and not written back by CopyFromDataToGlobals.
  muteAllSound = !sfx && !music;
  quality = S("Quality");
  fullScreenWidth = I("FullScreenWidth");
  fullScreenHeight = I("FullScreenHeight");
  targetFrameRate = I("TargetFrameRate");
  clickLinks = B("ClickLinks");
  branding = S("Branding");
  platform = S("Platform");
  preloader = B("Preloader");
  splash = B("Splash");
  debug = B("Debug");
  cheats = B("Cheats");
  GameData::CopyFromGlobalsToGameData();
}

void Data::CopyFromDataToGlobals() {
  auto& g = *Globals;
  globals_keys::Key(Globals, "Scene");  // fail before writing anything
  g["Scene"].s(scene);
  g["VersionNumber"].s(versionNumber);
  g["LoadUserData"].b(loadUserData);
  // Edits the stored list in place, so every entry sharing that list sees the new names.
  DicList& list = g["SaveList"].l();
  list.clear();
  for (const auto& name : saveList) list.emplace_back(name);
  g["SFX"].b(sfx);
  g["Music"].b(music);
  g["SFXVolume"].f(sfxVolume);
  g["MusicVolume"].f(musicVolume);
  g["Quality"].s(quality);
  g["FullScreenWidth"].i(fullScreenWidth);
  g["FullScreenHeight"].i(fullScreenHeight);
  g["TargetFrameRate"].i(targetFrameRate);
  g["ClickLinks"].b(clickLinks);
  g["Branding"].s(branding);
  g["Platform"].s(platform);
  g["Preloader"].b(preloader);
  g["Splash"].b(splash);
  g["Debug"].b(debug);
  g["Cheats"].b(cheats);
  GameData::CopyFromGameDataToGlobals();
}

// Also null before Initialize and after Reset. The result is borrowed from Shared.
DicDictionary* Data::SharedDict(std::string_view key) {
  return Shared ? Shared->GetDict(key) : nullptr;
}

// The values repeat the initializers in the header, so a changed default has to be changed in both
// places. GameData is not reset here.
void Data::Reset() {
  Globals.reset();
  Shared.reset();
  scene = "Menu";
  versionNumber.clear();
  loadUserData = false;
  saveList.clear();
  sfx = music = true;
  sfxVolume = musicVolume = 1.0f;
  quality = "Simple";
  fullScreenWidth = 800;
  fullScreenHeight = 450;
  targetFrameRate = -1;
  basePath.clear();
  clickLinks = true;
  branding = "None";
  platform = "PC";
  preloader = splash = debug = cheats = false;
  controllerUseDetected = false;
  firstRun = true;
  skipToMission = skipToShop = false;
  muteAllSound = false;
  pause = false;
  pausingAllowed = true;
  retried = false;
  raceInProgress = true;
}

}  // namespace gorsan
