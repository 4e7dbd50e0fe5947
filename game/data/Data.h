#pragma once
// Application settings copied out of the globals dictionary after loading and back before saving.
#include <string>
#include <vector>

#include "game/data/DataTypes.h"

namespace gorsan {

class Data {
 public:
  static inline DicDictionaryPtr Globals;
  static inline DicDictionaryPtr Shared;

  static inline std::string scene = "Menu";
  static inline std::string versionNumber;
  static inline bool loadUserData = false;
  static inline std::vector<std::string> saveList;
  static inline bool sfx = true;
  static inline bool music = true;
  static inline float sfxVolume = 1.0f;
  static inline float musicVolume = 1.0f;
  static inline std::string quality = "Simple";
  static inline int fullScreenWidth = 800;
  static inline int fullScreenHeight = 450;
  static inline int targetFrameRate = -1;
  static inline std::string basePath;
  static inline bool clickLinks = true;
  static inline std::string branding = "None";
  static inline std::string platform = "PC";
  static inline bool preloader = false;
  static inline bool splash = false;
  static inline bool debug = false;
  static inline bool cheats = false;
  static inline bool controllerUseDetected = false;
  static inline bool firstRun = true;
  static inline bool skipToMission = false;
  static inline bool skipToShop = false;
  static inline bool muteAllSound = false;
  static inline bool pause = false;
  static inline bool pausingAllowed = true;
  static inline bool retried = false;
  static inline bool raceInProgress = true;

  struct NamedText {
    std::string name;  // where it came from, for error messages
    std::string text;
  };
  // Parses both texts and copies the settings out.
  static void Initialize(const std::string& globalsText, const std::string& sharedText);
  // The same with named texts; the shared text may come in parts, read in order into the one
  // shared dictionary.
  static void Initialize(const NamedText& globals, const std::vector<NamedText>& sharedParts);
  static DicDictionaryPtr GetGlobals() { return Globals; }
  static void CopyFromGlobalsToData();
  static void CopyFromDataToGlobals();
  // Back to the defaults above (tests start from here).
  static void Reset();
  // The shared dictionary entry `Shared[key]` as a dictionary, or null.
  static DicDictionary* SharedDict(std::string_view key);
};

}  // namespace gorsan
