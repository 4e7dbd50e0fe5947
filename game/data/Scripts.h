#pragma once
// The registry of the game's global services and the hero. It sits in the foundation so every
// subsystem can reach the services; it knows their classes only by name, and each owned service
// carries the deleter of the place that created it.
#include <memory>

#include "engine/core/Object.h"

namespace gorsan {

class InputManager;
class AudioManager;
class CheatManager;
class MedalsBaseManager;
class LevelScript;
class InterfaceScript;
class AdvertisingSample;
class Gorsan;
class Map;

template <class T>
using ServicePtr = std::unique_ptr<T, void (*)(T*)>;

class Scripts {
 public:
  // Plain service objects, owned here (created by Initialize, freed by Reset).
  static inline ServicePtr<InputManager> inputManager{nullptr, nullptr};
  static inline ServicePtr<AudioManager> audioManager{nullptr, nullptr};
  static inline ServicePtr<CheatManager> cheatManager{nullptr, nullptr};
  static inline ServicePtr<MedalsBaseManager> medalsManager{nullptr, nullptr};
  // Scene components; read as null once their object is gone.
  static inline engine::Ref<LevelScript> levelScript;
  static inline engine::Ref<InterfaceScript> interfaceScript;
  static inline engine::Ref<AdvertisingSample> advertising;
  static inline engine::Ref<Gorsan> gorsan;
  static inline engine::Ref<Map> map;

  // Creates the audio, input and cheat services; defined with the start-up, which knows them.
  static void Initialize();
  template <class T>
  static void SetMedalsManager(std::unique_ptr<T> manager) {
    medalsManager = Own<MedalsBaseManager>(std::move(manager));
  }
  // Frees the services and clears every reference (tests, and the end of the process).
  static void Reset();

  // Binds the deleter where T is complete, so the registry needs no more than a declaration.
  template <class Base, class T>
  static ServicePtr<Base> Own(std::unique_ptr<T> service) {
    return ServicePtr<Base>(service.release(), [](Base* b) { delete static_cast<T*>(b); });
  }
};

}  // namespace gorsan
