/*
 * Keeps one process-wide set of game state in static fields, reachable without an instance. Only
 * part of it is mirrored in the dictionary: fields such as AIActive, soundDebug, disableInput and
 * mobile live in memory alone and are lost when the process ends.
 */
#pragma once
// Game progress and game switches, copied from and to the globals dictionary.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/data/DataTypes.h"

namespace engine {
class GameObject;
}

namespace gorsan {

class GameData {
 public:
  // Null until Init and again after Reset; the copy methods need it set.
  static inline DicDictionaryPtr Globals;
  static inline DicDictionaryPtr medalProgression;
  static inline int cash = 0;
  // What the hero's aim ray ends on; null once that object is destroyed.
  static inline engine::Ref<engine::GameObject> currentObjectUnderMouse;
  // The layer numbers stay 0 until Init looks them up by name, so they must not be used for layer
  // tests before that.
  static inline int defaultLayer = 0;
  static inline int interfaceLayer = 0;
  static inline int skyboxLayer = 0;
  static inline int playerLayer = 0;
  static inline int destructiblesLayer = 0;
  static inline bool testWebGL = false;
  // The initial values here are repeated in Reset; change both together, or a reset game will
  // differ from a freshly started one.
  static inline bool buildAI = true;
  static inline bool AIActive = true;
  static inline bool createDestructibles = true;
  static inline bool createVehicles = true;
  static inline bool soundDebug = false;
  static inline bool skipGetReady = false;
  static inline bool AIController = true;
  static inline bool invertMouse = false;
  static inline float mouseSensitivity = 1.0f;
  static inline bool disableInput = false;
  static inline int mission = 1;
  static inline std::string missionProgress;
  static inline bool missionEnds = true;
  static inline int unlockedMissions = 1;
  static inline int loopMissionsAt = 1;
  static inline bool skipMissionSelect = false;
  static inline bool skipMenuPanelSequence = false;
  static inline bool skipToEndGame = false;
  static inline std::vector<std::string> boughtShopItems;
  static inline int highscore = 0;
  static inline bool godMode = false;
  static inline std::string cheatText;
  static inline bool mobile = false;

  // Call this before either copy method, and again after Reset.
  static void Init();
  static void CopyFromGlobalsToGameData();
  static void CopyFromGameDataToGlobals();
  static void Reset();
};

}  // namespace gorsan
