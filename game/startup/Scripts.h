#pragma once
// The registry of the game's global services and the hero.
#include "engine/core/Object.h"

class InputManager;
class AudioManager;
class CheatManager;
class MedalsBaseManager;
class LevelScript;
class InterfaceScript;
class AdvertisingSample;
class Gorsan;
class Map;

class Scripts {
 public:
  // Plain service objects, owned here (created by Initialize, freed by Reset).
  static inline InputManager* inputManager = nullptr;
  static inline AudioManager* audioManager = nullptr;
  static inline CheatManager* cheatManager = nullptr;
  static inline MedalsBaseManager* medalsManager = nullptr;
  // Scene components; read as null once their object is gone.
  static inline engine::Ref<LevelScript> levelScript;
  static inline engine::Ref<InterfaceScript> interfaceScript;
  static inline engine::Ref<AdvertisingSample> advertising;
  static inline engine::Ref<Gorsan> gorsan;
  static inline engine::Ref<Map> map;

  static void Initialize();
  static void SetMedalsManager(MedalsBaseManager* manager);
  // Frees the services and clears every reference (tests, and the end of the process).
  static void Reset();
};
